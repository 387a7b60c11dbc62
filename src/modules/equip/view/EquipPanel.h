#pragma once

#include "engine/display/Graph.h"

namespace kesra::equip {

class BatchSucciWin;
class ETelmWin;
struct EquipEvent;
class EquiptSteWin;
class UpEquipLevelWin;

/// Holds the workshop's windows, each made on first use and stacked in the order of first use. A window object may
/// stand unbuilt: its `dic` tells.
class EquipPanel : public Graph {
 public:
  rt::Ref<UpEquipLevelWin> upEquipLevelWin();
  rt::Ref<EquiptSteWin> equipWin();
  rt::Ref<BatchSucciWin> batchWin();
  rt::Ref<ETelmWin> telmWin();

  /// Each, only when it is built.
  rt::Ref<UpEquipLevelWin> builtUpEquipLevelWin() const;
  rt::Ref<EquiptSteWin> builtEquipWin() const;
  rt::Ref<BatchSucciWin> builtBatchWin() const;
  rt::Ref<ETelmWin> builtTelmWin() const;

  /// Lets go of every window.
  void dispose() override;

 private:
  template <class Window>
  rt::Ref<Window> reach(rt::Ref<Window>& slot);
  template <class Window>
  void release(rt::Ref<Window>& slot);
  void onEquipEvent(EquipEvent& event);

  rt::Ref<UpEquipLevelWin> upEquipLevelWin_;
  rt::Ref<EquiptSteWin> equipWin_;
  rt::Ref<BatchSucciWin> batchWin_;
  rt::Ref<ETelmWin> telmWin_;
};

}  // namespace kesra::equip
