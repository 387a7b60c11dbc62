#pragma once

#include <vector>

#include "data/model/equip/EquipVO.h"
#include "data/model/partner/ExItemBaseVO.h"
#include "modules/equip/model/EquipMessages.h"
#include "ui/custom/BaseWin.h"

namespace kesra {
class ListPanel;
class ListPanelItem;
class ToggleButton;
struct TimeVO;
}  // namespace kesra

namespace kesra::equip {

struct EquipActionVO;
struct MessageVO20189;
class InheritTab;
class PartnerStrip;
class RefineTab;
class StrengthenTab;

/// The workshop: a partner, the six pieces that it wears and three tabs to work on the chosen piece, strengthening,
/// inheritance and refining. It sends nothing itself; it hands actions to its module and is called back with replies.
class EquiptSteWin : public BaseWin {
 public:
  static constexpr rt::EventType<> GET_DOUBLE_BACK{"GET_DOUBLE_BACK"};
  enum Tab : int { kStrengthen = 0, kInherit = 1, kRefine = 2 };

  EquiptSteWin() : BaseWin("EquiptSteWin") {}

  /// The tab that the next `show` opens; every `show` sets it back to 0.
  int indexTab = kStrengthen;
  /// The refine kind of the last single result.
  int currentSucType = 1;
  /// The chosen partner's pieces as the equipment store holds them.
  EquipList equipVOList;

  void init() override;
  void show();
  void showEquipList(const EquipList& pieces);
  void dispose() override;

  // Strengthening
  void updateDoubleTxt(const MessageVO20189& times);
  void showCountDown(const TimeVO& cooldown);
  void getDetailEquipVO(const rt::Ref<EquipVO>& strengthened);
  void showStrongEffectHandler();
  void toggleStrongBtn(int listening);

  // Inheritance and refining
  void inheritSuccess(const rt::Ref<EquipVO>& first, const rt::Ref<EquipVO>& second);
  void showNewInfo(const Properties& rolled);
  void showNewInfo(const rt::Value& skillRow, int kind);
  void switchShowSuccincBtn(int pending);
  void updateAttr(int skillId);
  void updateNewAttraAfterReplace(const Properties& replaced);

  // For the tabs
  const rt::Ref<EquipVO>& currentEquipVO() const { return currentEquipVO_; }
  const rt::Ref<ExItemBaseVO>& currentPartObj() const { return currentPartObj_; }
  int currentTab() const { return currentTab_; }
  /// The icon box of the slot that shows a piece of that type.
  rt::Ref<Graph> slotIconOf(int equipmentType) const;
  void raise(const rt::Ref<EquipActionVO>& action) { func_(action); }
  void redrawSlot(int index);

 private:
  void takeWidgets();
  void listen();
  void registerAnchors();
  void showPartnerList();
  void onPartnerPicked(const rt::Ref<ExItemBaseVO>& partner);
  void choosePartner(const rt::Ref<ExItemBaseVO>& partner);
  void onPage(rt::Event& event);
  void drawPage();
  void drawSlot(int index, const rt::Ref<EquipVO>& piece);
  void onSlotClick(rt::Event& event);
  void showOnTab(const rt::Ref<EquipVO>& piece);
  void onTabClick(rt::Event& event);
  void switchTab(int tab);
  void resetDisplays(bool dropPiece);
  void unselectSlots();
  void onClose();
  void hide();

  int currentTab_ = -1;
  rt::Ref<ExItemBaseVO> currentPartObj_;
  rt::Ref<EquipVO> currentEquipVO_;
  int page_ = 1, pageCount_ = 1;
  static constexpr int kPageSize = 10;

  rt::Ref<StrengthenTab> strengthen_;
  rt::Ref<InheritTab> inherit_;
  rt::Ref<RefineTab> refine_;
  std::vector<rt::Ref<ToggleButton>> tabs_;
  std::vector<rt::Ref<Graph>> panels_;
  std::vector<rt::Ref<Graph>> partnerSlots_, equipSlots_;
  rt::Ref<PartnerStrip> partners_;
};

}  // namespace kesra::equip
