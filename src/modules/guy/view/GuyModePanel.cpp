/*
 * Chooses, makes and addresses the tavern's windows. Showing derives the window from the record's
 * show type, whereas updating goes by the name written in the record. Both then fetch the window
 * through getWin, and initialize builds the one that a CreateWinVo names.
 */
#include "modules/guy/view/GuyModePanel.h"

#include "modules/guy/model/GuyActionVO.h"
#include "modules/guy/model/GuyNote.h"
#include "modules/guy/view/GuyActionWin.h"
#include "modules/guy/view/GuyDetailWin.h"
#include "modules/guy/view/GuyListWin.h"
#include "ui/custom/BaseWin.h"

namespace kesra::guy {
namespace {

std::string_view windowFor(const rt::Ref<GuyActionVO>& show) {
  if (!show) return GuyNote::LIST_WIN;
  if (show->showType == GuyShow::kAction) return GuyNote::ACTION_WIN;
  if (show->showType == GuyShow::kDetail) return GuyNote::DETAIL_WIN;
  // An empty name stands for a show type without a window, such as the shop list request, and
  // showOn stops on it.
  return {};
}

rt::Ref<BaseWin> makeWindow(std::string_view name) {
  if (name == GuyNote::LIST_WIN) return rt::make<GuyListWin>();
  if (name == GuyNote::ACTION_WIN) return rt::make<GuyActionWin>();
  if (name == GuyNote::DETAIL_WIN) return rt::make<GuyDetailWin>();
  return {};
}

}  // namespace

void GuyModePanel::initialize(const rt::Ref<BasicVO>& record) {
  BasicPanel::initialize(record);
  const auto request = record.as<CreateWinVo>();
  if (!request) return;
  if (const auto window = makeWindow(request->winName)) addChild(window);
}

void GuyModePanel::showOn(const rt::Ref<BasicVO>& record) {
  const auto show = record.as<GuyActionVO>();
  // A record of another type also casts to null, and windowFor would take that for the list. Only
  // a truly absent record may open it.
  if (record && !show) return;
  const std::string_view name = windowFor(show);
  if (name.empty()) return;
  const auto window = getWin(name);
  if (!window) return;
  window->showOn(record);
  addChild(window);
}

void GuyModePanel::update(const rt::Ref<BasicVO>& record) {
  const auto action = record.as<GuyActionVO>();
  if (!action || action->winName.empty()) return;
  if (const auto window = getWin(action->winName)) window->update(record);
}

}  // namespace kesra::guy
