#pragma once

#include "modules/worldmap/view/panels/BaseProxy.h"

namespace kesra {
class ListPanel;
class ListPanelItem;
}  // namespace kesra

namespace kesra::worldmap {

class StoryRoomListProxy;

/// A chapter's stage list: a card for each open story stage, then empty slots.
class StoryPanelProxy : public BaseProxy {
 public:
  static rt::Ref<StoryPanelProxy> getInstance();

  /// Has the next `goTo` of a stage never cleared put the guide arrow on its card.
  bool isShowGui = false;

  void setUI(const LayoutDic& dic) override;
  void setVisible(bool visible) override;

  /// Rebuilds the list, and scrolls to the newest stage.
  void updateStoryPanel();
  /// Scrolls the stage's card to the middle, as far as the list allows, and guides to it once if asked.
  void goTo(int stageID);
  /// Puts the guide arrow beside the card of a stage never cleared, and draws that over the cards of lower `rank`.
  void guideTo(int stageID, int rank, int sideType = 0);
  /// Empty for a stage that is not listed.
  rt::Ref<ListPanelItem> getItemByStageID(int stageID) const;
  /// The newest stage that the list shows a card for; 0 while it shows none.
  int newestStageID() const;
  const rt::Ref<ListPanel>& LP() const { return list_; }

 private:
  /// Scrolls the stage's card to the middle, as far as the list allows.
  void scrollTo(int stageID);
  void fillCell(const rt::Ref<ListPanelItem>& cell);
  void onFight(int stageID);
  void onIdleFight(int stageID);

  rt::Ref<rt::Node> fightExt_;
  rt::Ref<ListPanel> list_;
  std::size_t leastCells_ = 0;
  std::vector<rt::Ref<StoryRoomListProxy>> cards_;
};

}  // namespace kesra::worldmap
