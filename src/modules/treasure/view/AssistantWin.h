#pragma once

#include <array>
#include <string>
#include <vector>

#include "data/model/goods/GoodDataVO.h"
#include "data/model/partner/ExItemBaseVO.h"
#include "runtime/display/InputEvents.h"
#include "ui/custom/BaseWin.h"

namespace kesra {
class Button;
class CompanionVO;
class ListPanel;
class ListPanelItem;
class MovieClip;
class StateImage;
class TextField;
class ToggleButton;
}  // namespace kesra

namespace kesra::treasure {

struct CompoundRow;
struct Msg20305;
struct TreasureEvent;

/// The treasure workshop: a partner's worn treasures or the bag's, and three tabs that raise a treasure a star,
/// convert an unlevelled one into another, or advance it to the next tier. Every improvement is one compound request.
class AssistantWin : public BaseWin {
 public:
  static constexpr char kLayout[] = "com.quorin.swc.Lvweapon";
  static constexpr int kLevelUp = 1, kConvert = 2, kAdvance = 3;
  static constexpr int companionPageSize = 7, treasurePageSize = 4;

  AssistantWin() : BaseWin("AssistantWin") {}

  void init() override;
  void setVisible(bool visible) override;
  void dispose() override;

  /// Opens on a tab with that partner picked; -1 picks the first entry.
  void showModel(int type, int companionID = -1);
  /// Frees the lock, goes back to the first pages and the bag, and hides the window.
  void closeModel();
  /// A compound succeeded: the clip plays, and the window shows the improved treasure after it.
  void updataAssistantWin(const rt::Ref<CompanionVO>& partner, const rt::Ref<Msg20305>& reply);

  /// The click lock; the module frees it on a failed reply.
  bool isClick = false;

  // What journeys and tests look at.
  int currentCompanionID() const { return currentCompanionID_; }
  const rt::Ref<GoodDataVO>& currentTreasureVO() const { return currentTreasureVO_; }
  int tab() const { return tab_; }
  int treasureCurrentPage() const { return treasureCurrentPage_; }
  int companionCurrentPage() const { return companionCurrentPage_; }

 private:
  /// A place that shows an item: icon, name, star number and ring.
  struct Place {
    rt::Ref<Graph> root, icon;
    rt::Ref<TextField> name, star;
    rt::Ref<rt::Node> ring;
    rt::Ref<ToggleButton> toggle;
    rt::Ref<MovieClip> highlight;
    rt::Ref<GoodDataVO> item;
    int target = 0;
    rt::Ref<rt::Node> nameBack;  ///< The dark plate under the name, shown while the place holds a treasure.
  };
  struct ActionButton {
    rt::Ref<Button> button;
    int vipLv = 0, sendId = 0;
    std::vector<std::string> tips;
    bool tipped = false;
  };
  struct Entry {
    rt::Ref<Graph> root;
    rt::Ref<ToggleButton> name;
    rt::Ref<rt::Node> inBattle;
    rt::Ref<ExItemBaseVO> partner;  ///< None for the bag.
    bool isBag = false;
  };
  struct View {
    rt::Ref<Graph> root;
    rt::Ref<TextField> cost, oldValue, newValue;
    rt::Ref<rt::Node> costBack;  ///< The dark band under the cost, shown while there is one.
    std::vector<Place> places;
    std::array<rt::Ref<MovieClip>, 3> clips;
  };

  // AssistantWin.cpp: the frame
  void takeWidgets();
  Place placeOf(const rt::Ref<LayoutDic>& parts, const rt::Ref<Graph>& root);
  void raise(TreasureEvent& event);
  void fillEntries();
  void pickEntry(const Entry& entry);
  void fillEntryCell(const rt::Ref<ListPanelItem>& cell);
  /// Lights a touch list cell when it is the current partner's, or the bag's while the bag is listed.
  void lightIfCurrent(const rt::Ref<ListPanelItem>& cell);
  void onEntryTap(rt::Event& tap);
  void listTreasures();
  GoodsList bagTreasures() const;
  void fillTreasureCell(const rt::Ref<ListPanelItem>& cell);
  void onTreasureTap(rt::Event& tap);
  void pickTreasure(const rt::Ref<GoodDataVO>& treasure, bool touch);
  void showTab(int tab);
  void turnPartnerPage(int by);
  void turnTreasurePage(int by);
  void onAction(ActionButton& action);
  void onSuccessClipEnd();
  void refreshAfterSuccess();
  void registerAnchors();
  void removeAnchors();
  void hideTip();
  void unselectTreasures();
  View& view(int tab) { return views_.at(tab - 1); }

  // AssistantViews.cpp: what each tab shows, costs and sends
  void applyButtonRow(int key, const rt::Ref<rt::Node>& control, ActionButton* action);
  void showTip(ActionButton& action) const;
  void cutTip(ActionButton& action) const;
  void resetView(int tab);
  void showTreasure(const rt::Ref<GoodDataVO>& treasure);
  void showInPlace(Place& place, const rt::Ref<GoodDataVO>& item);
  void emptyPlace(Place& place);
  void showLevelUp(const rt::Ref<GoodDataVO>& treasure);
  void refreshLevelUp(const rt::Ref<GoodDataVO>& treasure);
  void showConvert(const rt::Ref<GoodDataVO>& treasure);
  void chooseTarget(int target);
  void refreshConvert(int target);
  void showAdvance(const rt::Ref<GoodDataVO>& treasure);
  void refreshAdvance(const rt::Ref<GoodDataVO>& treasure);
  void payWithGold(ActionButton& gold, const CompoundRow& paying, int available, bool spelledCurrency);
  void spread(const View& shown, std::vector<rt::Ref<Button>> buttons);
  void onSourceClick(int tab);
  void onTargetClick(int target);

  rt::Ref<Button> close_, back_, partnerBack_, partnerNext_, treasureBack_, treasureNext_;
  rt::Ref<TextField> partnerPageText_, treasurePageText_;
  rt::Ref<Graph> partnerArea_, treasureArea_;
  rt::Ref<StateImage> partnerDots_, treasureDots_;
  std::array<rt::Ref<ToggleButton>, 3> tabs_;
  std::vector<Entry> entries_;
  std::vector<Place> treasurePlaces_;
  std::array<View, 3> views_;
  ActionButton levelNormal_, levelGold_, convertNormal_, convertGold_, advanceNormal_, advanceGold_;
  rt::Ref<ListPanel> partnerList_, treasureList_;

  int currentCompanionID_ = 0;
  rt::Ref<GoodDataVO> currentTreasureVO_;
  int companionCurrentPage_ = 1, companionTotalPage_ = 1, treasureCurrentPage_ = 1, treasureTotalPage_ = 1;
  int tab_ = 0, chosenTarget_ = 0;
  GoodsList listed_;
  rt::Ref<Msg20305> lastReply_;
  rt::Ref<CompanionVO> lastPartner_;
  rt::Ref<MovieClip> playing_;
  std::array<bool, 3> tabTipped_{};
  rt::Rect stackArea_;
};

}  // namespace kesra::treasure
