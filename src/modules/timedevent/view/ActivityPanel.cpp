#include "modules/timedevent/view/ActivityPanel.h"

#include "modules/timedevent/model/TimedEventNote.h"
#include "modules/timedevent/view/ActivityEvent.h"
#include "modules/timedevent/view/BossWin.h"
#include "modules/timedevent/view/IslandWin.h"
#include "modules/timedevent/view/SiegeWin.h"

namespace kesra::timedevent {
namespace {

template <class Window>
rt::Ref<Window> ifBuilt(const rt::Ref<Window>& window) {
  return window && window->dic ? window : nullptr;
}

}  // namespace

template <class Window>
rt::Ref<Window> ActivityPanel::made(rt::Ref<Window>& window) {
  if (!window) {
    window = rt::make<Window>();
    window->on(ActivityEvent::ACTIVITY_EVENT, {this, &ActivityPanel::passOn});
    window->setCallBack({this, [](const rt::Value&) {}});
    addChild(window);
  }
  return window;
}

rt::Ref<BossWin> ActivityPanel::bossWin() { return made(bossWin_); }
rt::Ref<SiegeWin> ActivityPanel::siegeWin() { return made(siegeWin_); }
rt::Ref<IslandWin> ActivityPanel::islandWin() { return made(islandWin_); }
rt::Ref<BossWin> ActivityPanel::builtBossWin() const { return ifBuilt(bossWin_); }
rt::Ref<SiegeWin> ActivityPanel::builtSiegeWin() const { return ifBuilt(siegeWin_); }
rt::Ref<IslandWin> ActivityPanel::builtIslandWin() const { return ifBuilt(islandWin_); }

void ActivityPanel::passOn(ActivityEvent& event) {
  dispatch(ActivityEvent(event.actionType, event.sType, event.monsterID, event.fightObj));
}

void ActivityPanel::closeInterface(int type) {
  const auto forget = [this](auto& window, auto close) {
    if (!window) return;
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
