#pragma once

#include <vector>

#include "modules/task/model/TaskListVO.h"
#include "runtime/core/Value.h"
#include "ui/custom/BaseWin.h"

namespace kesra {
class Button;
class ListPanel;
class ListPanelItem;
class TextField;
class ToggleButton;
}  // namespace kesra

namespace kesra::warcraft {

/// The mission-chain guide: every mission of the chain with its state, the chosen one's target and rewards, and the
/// claim of the current one.
class WarcraftWin : public BaseWin {
 public:
  static constexpr char kLayout[] = "com.quorin.swc.PirateWay";
  static constexpr int kShownRows = 5, kRewardSlots = 3;

  WarcraftWin() : BaseWin(kLayout) {}

  void init() override;
  void showModel(const task::TaskList& list);
  void closeModel() { setVisible(false); }
  void setVisible(bool visible) override;

  /// The guide's current mission, the last of each non-empty list.
  rt::Ref<task::TaskListVO> currentWarcraftData;

 private:
  struct RewardSlot {
    rt::Ref<Graph> icon;
    rt::Ref<TextField> num;
  };
  enum class Place { Before, Current, After };

  void buildList();
  void drawRow(const rt::Ref<ListPanelItem>& cell);
  void selectMission(int missionId);
  void fillSlot(const RewardSlot& slot, const std::string& entry);
  Place placeOf(int missionId) const;
  int currentId() const;
  void onClaim();

  rt::Ref<ListPanel> list_;
  rt::Ref<rt::Node> template_;
  std::vector<rt::Weak<ListPanelItem>> drawn_;
  std::vector<RewardSlot> slots_;
  std::vector<rt::Value> chain_;
  rt::Ref<ToggleButton> tab_;
  rt::Ref<Button> claim_;
  rt::Ref<TextField> target_;
  rt::Rect area_;
  int chosen_ = 0;
};

}  // namespace kesra::warcraft
