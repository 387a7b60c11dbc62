/*
 * Turns table rows, names and pictures into what the war's windows show, and hands out the bracket
 * state and the proxy they share. Texts come from the configuration sheets through XMLHelper, and
 * a finished announcement leaves as a notification. The widget helpers take a plain node and test
 * at run time what it can do.
 */
#include "modules/crossserverwar/model/CrossServerText.h"

#include <fmt/format.h>

#include "data/model/reward/Bonus.h"
#include "data/model/role/CMD_MSG_ROLE_DATA.h"
#include "data/model/vo/sheetvo/MessageSheets.h"
#include "data/utils/ConfigVO.h"
#include "data/utils/XMLHelper.h"
#include "engine/display/IDisplay.h"
#include "modules/crossserverwar/model/BracketState.h"
#include "modules/crossserverwar/model/CrossServerProxy.h"
#include "modules/newmainmenu/model/MenuNote.h"
#include "res/icon/IconHelper.h"
#include "runtime/core/App.h"
#include "runtime/core/Text.h"
#include "runtime/display/Container.h"
#include "runtime/mvc/Facade.h"
#include "runtime/text/Markup.h"

namespace kesra::crossserverwar {
namespace {

constexpr char kBonusSheet[] = "ServersBattle_ServersBattleBonus";
/// A reward text this long or shorter names no reward.
constexpr int kShortestReward = 5;
constexpr char kSkins[] = "MonsterSystem_Partner_Skin";

}  // namespace

// Entries are parted by semicolons, and each is cut at its first colon into a type and a value.
// From "4:12:3;7" the first entry gives type 4 with the value "12:3", and the second is passed
// over for want of a colon.
std::vector<std::string> rewardLines(int placing) {
  std::vector<std::string> lines;
  const std::string bonus = rt::toText(XMLHelper::getData(kBonusSheet, placing)["Bonus"]);
  for (const std::string_view entry : rt::text::split(bonus, ";")) {
    const auto colon = entry.find(':');
    if (colon == std::string_view::npos) continue;
    std::string line = Bonus::readBonus(rt::toInt(entry.substr(0, colon)), entry.substr(colon + 1));
    if (rt::text::length(line) > kShortestReward) lines.push_back(std::move(line));
  }
  return lines;
}

BracketState& bracketState() { return rt::instance<BracketState>(); }

// The fresh proxy is not registered here, so whatever a caller writes to it is lost to later
// callers.
rt::Ref<CrossServerProxy> crossServerProxy() {
  if (const auto proxy = rt::facade().retrieveProxy<CrossServerProxy>()) return proxy;
  return rt::make<CrossServerProxy>();
}

std::string nameInQuality(int quality, std::string_view name) {
  return fmt::format("<font color='#{:x}'>{}</font>", XMLHelper::getColorByQualityByPartner(quality),
                     rt::escapeMarkup(name));
}

std::string broadcastText(int type) {
  const auto row = XMLHelper::getBroadcasting(type);
  return row ? row->EachOther_Msg : "";
}

void announce(std::string_view text) { rt::sendNotification(newmainmenu::MenuNote::BROADCAST, std::string(text)); }

// With sid 12, "abc" becomes "s12.abc" and "s12.abc" stays as it is. The dot belongs to the test,
// so sid 1 does not match "s12.".
std::string prefixedName(int sid, std::string_view name) {
  const std::string prefix = fmt::format("s{}.", sid);
  return name.starts_with(prefix) ? std::string(name) : prefix + std::string(name);
}

bool isOwnName(int sid, std::string_view name) {
  const std::string own = role()->roleName();
  return name == own || name == prefixedName(sid, own);
}

void showPartnerHead(const rt::Ref<rt::Node>& holder, int imageID, int monsterId) {
  if (!holder) return;
  // Cleared before the lookup, so that a picture without a skin row does not leave the former head
  // standing.
  IconHelper::setIcon("", holder);
  const int picture = imageID != 0 ? imageID : monsterId;
  const rt::Value skin = XMLHelper::findDataByKey(kSkins, {"IsSkin_Partner_ID"}, {picture});
  if (skin.isNone()) return;
  IconHelper::setIcon(ConfigVO::getIcon64Path() + rt::toText(skin["IsSkinPartner_Icon64"]) + ".png", holder);
}

rt::Ref<rt::Node> childNamed(const rt::Ref<rt::Node>& node, std::string_view name) {
  const auto container = node.as<rt::Container>();
  return container ? container->getChildByName(name) : nullptr;
}

// A dynamic_cast of a null pointer gives null, so an empty reference yields an empty value as
// well.
rt::Value dataOf(const rt::Ref<rt::Node>& node) {
  const auto* slots = dynamic_cast<const DisplaySlots*>(node.get());
  return slots ? slots->data() : rt::Value();
}

void setDataOf(const rt::Ref<rt::Node>& node, rt::Value data) {
  if (auto* slots = dynamic_cast<DisplaySlots*>(node.get())) slots->setData(std::move(data));
}

}  // namespace kesra::crossserverwar
