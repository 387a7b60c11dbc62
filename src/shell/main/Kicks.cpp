/*
 * Shows an alert for both ways of being kicked, and leads to the operator's page once the player
 * confirms it. Nothing here closes the connection or leaves the game.
 */
#include "shell/main/Kicks.h"

#include <fmt/format.h>

#include "data/model/ClientConfigVO.h"
#include "engine/utils/ValtekDebug.h"
#include "mdata/WireMessage.h"
#include "ui/utils/DisplayHelper.h"
#include "ui/utils/InfoText.h"
#include "ui/win/AlertBox.h"

namespace kesra::main::Kicks {
namespace {

void openOperatorPage(int answer) {
  // An answer other than OK leaves the player where they are.
  if (answer != AlertBoxVO::kOk) return;
  const std::string& page = clientConfig()->qrvUrl;
  // Without a configured page, navigate falls back on its own default.
  page.empty() ? DisplayHelper::navigate() : DisplayHelper::navigate(page);
}

void showKickAlert(const std::string& text) {
  AlertBoxVO alert("重复登陆", text, &openOperatorPage);
  alert.checkBoxFlag = false;
  AlertBox::show(alert);
}

}  // namespace

void onKicked() { showKickAlert("该账号被GM踢下线"); }

void onLoggedInElsewhere(const rt::Notification& note) {
  std::uint32_t serial = 0, id = 0;
  // The two numbers serve the log alone; the text for the player is fixed.
  wire::read(wire::body(note), serial, id);
  ValtekDebug::log(fmt::format("踢掉玩家的序列号为：{}\t\tID为：{}", serial, id));

  constexpr char kText[] = "该账号在异处登录 您已被迫下线";
  DisplayHelper::showInfoTxt(kText);
  showKickAlert(kText);
}

}  // namespace kesra::main::Kicks
