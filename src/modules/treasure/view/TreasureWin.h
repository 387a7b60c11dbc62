#pragma once

#include <array>
#include <string>
#include <vector>

#include "data/model/goods/GoodDataVO.h"
#include "data/model/partner/ExItemBaseVO.h"
#include "data/utils/XMLHelper.h"
#include "runtime/display/InputEvents.h"
#include "ui/custom/BaseWin.h"

namespace kesra {
class Button;
class CompanionVO;
class ListPanel;
class ListPanelItem;
class MovieClip;
class StateImage;
class TextColorChange;
class TextField;
class ToggleButton;
}  // namespace kesra

namespace kesra::treasure {

struct TreasureEvent;

/// The treasures of the partners: the partner list on the left, the chosen partner's figure with its four treasure
/// slots and bonuses in the middle, the bag's treasures with their filters and the ways to the workshop on the right.
/// Another player's partners are shown the same way, without the bag, and nothing can be changed.
class TreasureWin : public BaseWin {
 public:
  static constexpr char kLayout[] = "com.quorin.swc.Weapon";
  static constexpr int kPartnersPerPage = 8, kBagPerPage = 16, kSlots = 4;

  TreasureWin() : BaseWin("TreasureWin") {}

  void init() override;
  void setVisible(bool visible) override;
  void dispose() override;

  /// Shows the window at that partner record, or at the first for -1.
  void showModel(int companionID = -1);
  /// Closes the window, frees the lock and sends "OpenRank".
  void closeModel();
  /// After a treasure was put on or taken off: the bag, and that partner's slots and bonuses.
  void updataTreasureWin(const rt::Ref<CompanionVO>& partner);
  /// The other player's partner has been computed: it shows, and the window takes input again.
  void updataOtherTreasure();
  /// A stat record, a partner record id of the list (nothing for another), or -1 for the first partner.
  void showCompanionData(const rt::Value& partner);

  /// The click lock of the put-on and take-off clicks.
  bool isClick = false;

  // What journeys and tests look at.
  bool isOtherView() const;
  int partnerPage() const { return partnerPage_; }
  int bagPage() const { return bagPage_; }
  int typeFilter() const { return typeFilter_; }
  int rankFilter() const { return rankFilter_; }
  GoodsList bagShown() const;

 private:
  struct Label {
    rt::Ref<Graph> root;
    rt::Ref<ToggleButton> name;
    rt::Ref<rt::Node> inBattle;
    rt::Ref<ExItemBaseVO> partner;
  };
  struct Slot {
    rt::Ref<Graph> root, icon;
    rt::Ref<TextField> name, level;
    rt::Ref<rt::Node> ring;
    rt::Ref<MovieClip> effect;
    rt::Point home;
    double speed = 0, amplitude = 0;
    rt::Ref<GoodDataVO> treasure;
  };
  struct BagCell {
    rt::Ref<Graph> root, icon;
    rt::Ref<rt::Node> package, ring;
    rt::Ref<TextField> level;
    rt::Ref<GoodDataVO> treasure;
  };

  // TreasureWin.cpp: the frame, the partners, the slots
  void takeWidgets();
  void raise(TreasureEvent& event);
  PartnerList shownPartners() const;
  std::string nameOf(const ExItemBaseVO& partner, bool touchCell) const;
  void fillLabels(int companionID);
  void selectLabel(const Label& label);
  void choosePartner(const rt::Ref<ExItemBaseVO>& partner);
  void fillPartnerCell(const rt::Ref<ListPanelItem>& cell);
  void onPartnerTap(rt::Event& tap);
  /// Whether everything but the close button answers the pointer.
  void takeInput(bool taken);
  void showPartner(const rt::Ref<CompanionVO>& partner);
  void resetSlots();
  void fillSlots(const CompanionVO& partner);
  void showBonuses(const CompanionVO& partner);
  void flashBonuses(const CompanionVO& partner);
  void onSlotClick(int slot);
  void turnPartnerPage(int by);
  void onFrame();
  void registerAnchors();
  void removeAnchors();
  void hideTip();

  // TreasureWinBag.cpp: the bag, its filters and the ways to the workshop
  void setUpBag();
  void fillBag();
  void fillBagCell(const rt::Ref<Graph>& holder, const rt::Ref<TextField>& level, const rt::Ref<rt::Node>& ring,
                   const rt::Ref<GoodDataVO>& treasure);
  void fillBagListCell(const rt::Ref<ListPanelItem>& cell);
  void onBagCellClick(rt::Event& click);
  void onBagTap(rt::Event& tap);
  void putOn(const rt::Ref<GoodDataVO>& treasure);
  void turnBagPage(int by);
  void openFilter(bool typeList, rt::Event& click);
  void onFilterEntry(rt::Event& click);
  void closeFilter();
  void setJumpButtons();
  void onJump(int action, const rt::Ref<Button>& button);

  rt::Ref<Button> close_, partnerBack_, partnerNext_, bagBack_, bagNext_, levelupBtn_, zhuanHuanBtn_, shengjieBtn_;
  rt::Ref<Button> typeButton_, rankButton_;
  rt::Ref<TextField> partnerPageText_, bagPageText_, typeText_, rankText_;
  rt::Ref<TextField> llValue_, lqValue_, mjValue_, smValue_;
  rt::Ref<Graph> mycompanion_, roleLocation_, rightBF_, comboBox_, entries_;
  rt::Ref<Button> entryTemplate_, downArrow_;
  rt::Ref<rt::Node> listBackground_, verticalLine_;
  rt::Ref<MovieClip> roleffect_;
  rt::Ref<StateImage> partnerDots_, bagDots_;
  std::vector<Label> labels_;
  std::array<Slot, kSlots> slots_;
  std::vector<BagCell> bagCells_;
  rt::Ref<ListPanel> partnerList_, bagList_;
  std::array<rt::Ref<TextColorChange>, 4> flashes_;

  PartnerList companionList_;
  rt::Ref<ExItemBaseVO> selected_;
  int partnerPage_ = 1, partnerPages_ = 1, bagPage_ = 1, bagPages_ = 1;
  int typeFilter_ = -1, rankFilter_ = -1;
  std::vector<XMLHelper::FilterEntry> typeList_, rankList_;
  bool filterShowsTypes_ = true;
  std::vector<rt::Ref<rt::Node>> filterEntries_;
  std::array<bool, 3> tipped_{};
  double rightWidth_ = 0;
  rt::Rect stackArea_;
};

}  // namespace kesra::treasure
