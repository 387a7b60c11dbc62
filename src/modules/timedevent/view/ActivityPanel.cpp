/*
 * Makes an event window when one is asked for, passes its actions on to the panel's own listeners,
 * and on closing forgets and detaches it. Both boss events share one slot, so their two types lead
 * to the same window in closeInterface. The built accessors go through ifBuilt and never create
 * anything.
 */
#include "modules/timedevent/view/ActivityPanel.h"

#include "modules/timedevent/model/TimedEventNote.h"
#include "modules/timedevent/view/ActivityEvent.h"
#include "modules/timedevent/view/BossWin.h"
#include "modules/timedevent/view/IslandWin.h"
#include "modules/timedevent/view/SiegeWin.h"
#include "ui/custom/WinSlots.h"

namespace kesra::timedevent {

template <class Window>
rt::Ref<Window> ActivityPanel::made(rt::Ref<Window>& window) {
  return madeOnce(window, *this, [this](Window& fresh) {
    fresh.on(ActivityEvent::ACTIVITY_EVENT, {this, &ActivityPanel::passOn});
    fresh.setCallBack({this, [](const rt::Value&) {}});
  });
}

rt::Ref<BossWin> ActivityPanel::bossWin() { return made(bossWin_); }
rt::Ref<SiegeWin> ActivityPanel::siegeWin() { return made(siegeWin_); }
rt::Ref<IslandWin> ActivityPanel::islandWin() { return made(islandWin_); }
rt::Ref<BossWin> ActivityPanel::builtBossWin() const { return ifBuilt(bossWin_); }
rt::Ref<SiegeWin> ActivityPanel::builtSiegeWin() const { return ifBuilt(siegeWin_); }
rt::Ref<IslandWin> ActivityPanel::builtIslandWin() const { return ifBuilt(islandWin_); }

// The four fields are copied into a new event, so a field added to ActivityEvent reaches the
// panel's listeners only if it is passed here too.
void ActivityPanel::passOn(ActivityEvent& event) {
  dispatch(ActivityEvent(event.actionType, event.sType, event.monsterID, event.fightObj));
}

void ActivityPanel::closeInterface(int type) {
  const auto forget = [this](auto& window, auto close) {
    if (!window) return;
    // The member is emptied before closing starts, so code running during the close no longer
    // finds the old window; the local reference keeps it alive until it has been removed.
    const auto closing = std::exchange(window, nullptr);
    closing->off(ActivityEvent::ACTIVITY_EVENT, {this, &ActivityPanel::passOn});
    close(*closing);
    if (closing->parent()) removeChild(closing);
  };
  switch (type) {
    case kWorldBoss:
    case kGuildBoss:
      return forget(bossWin_, [type](BossWin& window) { window.closeInterface(type); });
    case kSiege:
      return forget(siegeWin_, [](SiegeWin& window) { window.closeInterface(); });
    case kIslandWar:
      return forget(islandWin_, [](IslandWin& window) { window.closeInterface(); });
    default:
      return;
  }
}

}  // namespace kesra::timedevent
