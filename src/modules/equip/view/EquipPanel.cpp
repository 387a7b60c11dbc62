/*
 * Keeps one slot for each workshop window, fills it through reach when the window is first asked
 * for, and empties it through release when the window sends an EquipEvent or the panel is
 * disposed. Both helpers handle the same listener, so a window can only ask to be let go while it
 * sits in its slot. After a release the next request makes a new window.
 */
#include "modules/equip/view/EquipPanel.h"

#include "modules/equip/view/BatchSucciWin.h"
#include "modules/equip/view/ETelmWin.h"
#include "modules/equip/view/EquipEvent.h"
#include "modules/equip/view/EquiptSteWin.h"
#include "modules/equip/view/UpEquipLevelWin.h"
#include "ui/custom/WinSlots.h"

namespace kesra::equip {

template <class Window>
rt::Ref<Window> EquipPanel::reach(rt::Ref<Window>& slot) {
  return madeOnce(slot, *this, [this](Window& window) {
    window.on(EquipEvent::EQUIP_EVENT, {this, &EquipPanel::onEquipEvent});
  });
}

template <class Window>
void EquipPanel::release(rt::Ref<Window>& slot) {
  // The slot is emptied before the window is taken apart, so a lookup during its dispose() no
  // longer finds it, and a second release returns at the test below.
  const auto window = std::exchange(slot, nullptr);
  if (!window) return;
  window->off(EquipEvent::EQUIP_EVENT, {this, &EquipPanel::onEquipEvent});
  window->dispose();
  window->detach();
}

rt::Ref<UpEquipLevelWin> EquipPanel::upEquipLevelWin() { return reach(upEquipLevelWin_); }

rt::Ref<UpEquipLevelWin> EquipPanel::builtUpEquipLevelWin() const { return ifBuilt(upEquipLevelWin_); }

rt::Ref<EquiptSteWin> EquipPanel::equipWin() { return reach(equipWin_); }

rt::Ref<EquiptSteWin> EquipPanel::builtEquipWin() const { return ifBuilt(equipWin_); }

rt::Ref<BatchSucciWin> EquipPanel::batchWin() { return reach(batchWin_); }

rt::Ref<BatchSucciWin> EquipPanel::builtBatchWin() const { return ifBuilt(batchWin_); }

rt::Ref<ETelmWin> EquipPanel::telmWin() { return reach(telmWin_); }

rt::Ref<ETelmWin> EquipPanel::builtTelmWin() const { return ifBuilt(telmWin_); }

void EquipPanel::onEquipEvent(EquipEvent& event) {
  switch (event.actionType) {
    case EquipEvent::kQualityUp:
      return release(upEquipLevelWin_);
    case EquipEvent::kBatch:
      return release(batchWin_);
    case EquipEvent::kWorkshop:
      return release(equipWin_);
    case EquipEvent::kShells:
      return release(telmWin_);
    default:
      return;
  }
}

void EquipPanel::dispose() {
  release(upEquipLevelWin_);
  release(equipWin_);
  release(batchWin_);
  release(telmWin_);
  Graph::dispose();
}

}  // namespace kesra::equip
