/*
 * Lays out four quick entries from one table that gives each its part, its column in the scene's
 * row and its menu name. The layout runs again with each scene, and entries that stay visible
 * close up without gaps. The texts and the prices of the cool-downs come from the executor made in
 * onMade(), to which the two cost getters forward.
 */
#include "modules/newmainmenu/view/mainmenuleft/NewMainMenuLeftWnd.h"

#include "data/model/ClientConfigVO.h"
#include "data/model/vo/sheetvo/MenuSheets.h"
#include "modules/newmainmenu/view/ButtonGate.h"
#include "modules/newmainmenu/view/mainmenuleft/NewMainMenuLeftWndUpdateNotification.h"

namespace kesra::newmainmenu {
namespace {

struct QuickEntry {
  std::string_view key;
  int SceneButtonVO::*column;
  std::string_view menuName;
};

/// From top to bottom.
constexpr QuickEntry kQuickEntries[] = {
    {"intensifySp", &SceneButtonVO::Button37, "装备强化"},
    {"athleticsSp", &SceneButtonVO::Button38, "竞技场"},
    {"scrambleSp", &SceneButtonVO::Button39, "伙伴争夺"},
    {"cateMachineSp", &SceneButtonVO::Button40, "食物"},
};
// Indexed by the place among the visible entries, not by the entry itself.
constexpr double kEntryHeights[std::size(kQuickEntries)] = {82, 117, 150, 185};

}  // namespace

void NewMainMenuLeftWnd::onMade() {
  MenuWindow::onMade();
  on(NewMainMenuEvent::EVENT_WNDLOAD_OK, {this, &NewMainMenuLeftWnd::onLoadWndOK});
  // The cost getters dereference status_ unchecked, so they may be called only after this.
  status_ = addExecutor<NewMainMenuLeftWndUpdateNotification>(this);
}

void NewMainMenuLeftWnd::onLoadWndOK() {
  if (isWebBuild()) {
    setGuideAnchor("0600", "cateMachineSp");
    setGuideAnchor("1200", "scrambleSp");
    setGuideAnchor("1400", "athleticsSp");
    for (const QuickEntry& entry : kQuickEntries) requiredPart<Graph>(entry.key)->setButtonMode(true);
  }
  announceInitialised();
}

void NewMainMenuLeftWnd::updateCurrFlagDisplay(const rt::Ref<SceneButtonVO>& scene, int /*flag*/) {
  int rank = 0;
  for (const auto& [key, column, menuName] : kQuickEntries) {
    const auto entry = part(key);
    if (!entry) continue;
    ButtonGate{.column = column, .menuName = menuName, .webOnly = true}.apply(entry, scene);
    // The rank advances only for a visible entry. With scrambleSp hidden, cateMachineSp takes rank
    // 2 and moves up from 185 to 150.
    if (entry->visible()) entry->setY(kEntryHeights[rank++]);
  }
}

int NewMainMenuLeftWnd::getPVPSkipCDTimeCost() const { return status_->getPVPSkipCDTimeCost(); }

int NewMainMenuLeftWnd::getEquipSkipCDTimeCost() const { return status_->getEquipSkipCDTimeCost(); }

}  // namespace kesra::newmainmenu
