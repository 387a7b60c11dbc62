#pragma once

#include <string>
#include <vector>

#include "data/model/equip/EquipVO.h"
#include "data/model/goods/GoodDataVO.h"
#include "data/model/partner/ExItemBaseVO.h"
#include "ui/custom/BaseWin.h"

namespace kesra {
class Button;
class ListPanel;
class ListPanelItem;
class TextField;
class ToggleButton;
}  // namespace kesra

namespace kesra::equip {

class PartnerStrip;
class ShellList;

/// The shell window. Its inlay tab sets the bag's shells into a piece's free slots and takes them out again; its merge
/// tab makes one shell of the next level out of two, or merges all shells up to a level at once.
class ETelmWin : public BaseWin {
 public:
  ETelmWin() : BaseWin("ETelmWin") {}

  /// False while an inlay, or a removal, is on its way.
  bool isAddTelm = true, isRemoveStoneBack = true;

  void init() override;
  void show();
  void dispose() override;
  int currentTabIndex() const { return currentTabIndex_; }

  // The inlay tab
  void showEquipList(const EquipList& pieces);
  void showEquipDetailInfo(const rt::Ref<EquipVO>& piece);
  void refreshEquip(const rt::Ref<EquipVO>& piece);
  void embedStoneSuccess(const rt::Ref<EquipVO>& piece, int goodsId);
  void deleteStoneSuccess(const rt::Ref<EquipVO>& piece);
  void showStonesOnEquip(const std::vector<rt::Ref<EquipInlay>>& inlays);
  void isMouseEnabled(bool enabled);

  // The bag list
  void updateStoneInfo(const rt::Ref<GoodDataVO>& goods, bool isRefresh = false);
  void refresh(int kind = 0);

  // The merge tab
  void loadNewMergeIconImagesBack(const rt::Value& product);
  void mergeSuccess(const rt::Ref<GoodDataVO>& product);
  void mergAllTopLevelSuccess();
  void resetMerge();

  // For the list
  void onStackClicked(const rt::Ref<GoodDataVO>& stack);
  void setMergeLevel(int level, const std::string& label);

 private:
  void listen();
  void registerAnchors();
  void setUpOneKey();
  void switchTab(int tab);
  void onTab(rt::Event& event);
  void showPartnerList();
  void choosePartner(const rt::Ref<ExItemBaseVO>& partner);
  void countPartnerPages();
  void onPartnerPage(rt::Event& event);
  void drawPiece(int index, const rt::Ref<EquipVO>& piece);
  void onPiece(rt::Event& event);
  void drawSlots();
  void onSlot(rt::Event& event);
  void inlay(const rt::Ref<GoodDataVO>& stack);
  void onRemoveAll();
  void onClose();
  void raise(const rt::Ref<struct EquipActionVO>& action) { func_(action); }

  void chooseForMerge(const rt::Ref<GoodDataVO>& stack);
  void drawMergeSlot(const rt::Ref<Graph>& slot, const rt::Ref<GoodDataVO>& goods);
  void emptyMergeSlots();
  void onSourceSlot();
  void onCountEdited();
  void onMax();
  void onMerge();
  void onOneKey();

  int currentTabIndex_ = -1;
  rt::Ref<ExItemBaseVO> currentPartObj;
  PartnerList monsterIdArray;
  EquipList equipVOList;
  rt::Ref<EquipVO> currentEquipVO;
  rt::Ref<EquipInlay> currentSelectEquipInlay;
  rt::Ref<GoodDataVO> currentSelectStone;
  int currentCompanionPage = 1, totalComapnionPage = 1;
  static constexpr int companionPageSize = 10;

  rt::Ref<GoodDataVO> currenSelectForMergeGoodsVO;
  rt::Value merNewItem;
  int currentSelectLevel = 4;
  rt::Ref<Button> upLevelBtn;
  int oneKeyVipLevel_ = 0;

  rt::Ref<ShellList> list_;
  std::vector<rt::Ref<ToggleButton>> tabs_;
  std::vector<rt::Ref<Graph>> partnerSlots_, pieceSlots_, slotCells_, sources_;
  rt::Ref<Graph> pieceHolder_, product_;
  rt::Ref<TextField> pieceName_, recommendation_, productName_, countInput_, levelLabel_;
  rt::Ref<Button> removeAll_;
  rt::Ref<PartnerStrip> partners_;
};

}  // namespace kesra::equip
