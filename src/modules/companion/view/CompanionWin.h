#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "data/model/equip/EquipVO.h"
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
struct CommonPartner;
struct CompanionEvent;
}  // namespace kesra

namespace kesra::bag {
struct UseReply;
}

namespace kesra::companion {

/// A partner detail of another player, as the roster reads it from the server, with the talent from the template.
struct OtherPartnerDetail : rt::Object {
  int playerSerialNum = 0;
  int roleID = 0;  ///< The owner the reply names.
  int result = 0;
  rt::Ref<CommonPartner> record;
  std::string talent, talent_desc;
};

/// The partner roster: the player's own partners or another player's, one chosen partner's detail, its experience
/// items, walking image, dismissal and the ways to other windows. It sends nothing: every request is a
/// CompanionEvent for its mediator.
class CompanionWin : public BasePopWin {
 public:
  static constexpr int kPartnersPerPage = 8, kWebItemPage = 15, kTouchItemPage = 12, kSlots = 6;

  CompanionWin() : BasePopWin("CompanionWin") {}

  void init() override;
  void setVisible(bool visible) override;
  void dispose() override;

  // ---- Modes, list and choice
  /// Own mode: type 0 opens at the first partner, 1 keeps the chosen one; a `pId` also redraws its equipment.
  void myCompanion(int type = 0, int pId = 0);
  void otherCompanion();
  void personPageTextFun(const PartnerList& list, int type = -1);
  void personArrFun(const PartnerList& list, const std::string* name = nullptr, bool keep = false, int type = -1);
  void pDel();
  void closeCom();
  void unSelect();
  void inBattleInit();
  void outPersonFun();
  void showThisFromZero() { fadeIn(); }
  /// The shown name of a listed record.
  std::string idChangeName(const ExItemBaseVO& partner) const;

  // ---- The detail
  void personChoice1(int index);
  void personChoice(int index);
  void upBtnObj(const EquipList& pieces);
  void unPosition();

  // ---- Items and actions
  /// The bag's materials that are used on a partner.
  static GoodsList experienceItems();
  void showGoodsIcon(const GoodsList& items);
  void noGoodsIcon();
  void page(const GoodsList& items);
  void goodsUseFun(const bag::UseReply& reply);
  void updataReItemBtn();
  void personDisEvent(int personID = 0);

  bool isMy = true, isVis = false;
  PartnerList personArr;
  int personNum = 0, personCurrentPage = 1, personTotalPage = 1;
  std::string currentName;
  int generalID = 0;
  std::string personName;
  bool clickBoolean = false;
  /// A CompanionVO for the player's own partners, an OtherPartnerDetail for another player's.
  rt::Value currentObj;
  bool isLvstage = false, isChangeSkill = false;
  int currentPage = 1, totalPage = 1, pageSize = kWebItemPage;
  EquipList equipDataArr;
  GoodsList goodsArr;

 private:
  struct Label {
    rt::Ref<ToggleButton> button;
    rt::Ref<TextField> name;
    rt::Ref<rt::Node> mark;
  };
  struct ItemSlot {
    rt::Ref<Graph> holder, icon;
    rt::Ref<TextField> count;
  };

  // CompanionWinList.cpp
  void takeWidgets();
  void onClick(rt::PointerEvent& event);
  void showPersonLabel(const PartnerList& shown, bool keep, int type);
  void choosePersonLabel(int index);
  void turnPersonPage(int by);
  void changePerson();
  void rebuildPersonList();
  void fillPersonCell(const rt::Ref<ListPanelItem>& cell);
  void onPersonCell(const rt::Ref<ListPanelItem>& cell);
  void rightLabelChange(bool itemsTab);
  void visibleRightNum(bool shown);
  /// The buttons under the partner that show stand side by side from the row's left end, in their order, so that a
  /// hidden one leaves no gap among the others.
  void packButtonRow();
  void registerAnchors();
  void removeAnchors();
  rt::Ref<ExItemBaseVO> chosen() const;
  void raise(CompanionEvent& event);
  void raise(int action);

  // CompanionWinDetail.cpp
  void registerTips();
  void emptyFigureTips();
  void setTip(const rt::Ref<rt::Node>& widget, std::vector<std::string> lines);
  void showExp(int level, double within, double span, bool top);
  void showEquip(int index);
  void showEquipIcon();
  void putPiece(int slot, const rt::Ref<EquipVO>& piece);
  void personSkill(int index);
  void exAndLvShow(const ExItemBaseVO& entry);
  void powerTips(const CommonPartner& detail, int templateID);
  void positionIcon(std::vector<std::string> types);
  void treasureTip(const ExItemBaseVO& entry);
  void portrait(int imageID, int templateID);
  void rankUpRule(int templateID, int quality, int level);
  void stopReadiness();
  void txtMouseOver();
  void txtMouseOut();

  // CompanionWinActions.cpp
  void infoEvent();
  GoodsList currentPageArr() const;
  void drawWebItems();
  void lpInit1();
  void fillItemCell(const rt::Ref<ListPanelItem>& cell);
  void iconClick(rt::PointerEvent& event);
  void goodsUse(const rt::Ref<GoodDataVO>& goods);
  void turnItemPage(int by);
  void changeIdEvent();
  void changeImageID();
  void callbackFun(int answer);
  void jieguClick();
  void equipShowEvent(const rt::Ref<EquipVO>& piece);
  /// The size by which the window stack centres the roster, if not its own.
  std::optional<rt::Rect> stackSize() const;

  // Widgets
  rt::Ref<Graph> baGround_, myxinfobg_, otherPLBG_, labelHolder_, pageBox_, infopartner_, itembox_, aniGraph_;
  rt::Ref<Button> myClose_, otherClose_, backPage_, nextPage_, leftarrow_, rightarrow_;
  rt::Ref<Button> changePartner_, layoff_, lvstage_, inheritance_, replskill_, iconWeapon_;
  /// The row under the partner: its buttons in their order, and the places that the layout gives them.
  std::vector<rt::Ref<Button>> buttonRow_;
  std::vector<double> buttonRowPlaces_;
  rt::Ref<ToggleButton> toolsBtn_, comDataBtn_;
  rt::Ref<TextField> spotpage_, itemPageText_, level_, exptxt_, fightcapacity_, nameskill_;
  rt::Ref<TextField> life_, agile_, strength_, skill_, talent_, speed_;
  rt::Ref<MovieClip> expBar_, compLevelup_;
  rt::Ref<StateImage> pagePoint_;
  std::array<rt::Ref<StateImage>, 4> positionArr_;
  std::vector<Label> labels_;
  std::vector<rt::Ref<Graph>> itemPackages_, equipGraphArr_;
  std::vector<rt::Ref<Button>> greenUpArr_, redUpArr_;
  std::vector<rt::Ref<rt::Node>> figureWidgets_;
  std::array<rt::Ref<Graph>, 8> graphTextArr_;
  std::vector<ItemSlot> itemSlots_;
  rt::Ref<ListPanel> personList_, itemList_;
  rt::Ref<TextField> hoverText_;
  rt::Rect rect_;

  // Detail state
  /// Experience within the level and the level's span, for the bar's hover text.
  double nowExp_ = 0, nextExp_ = 0;
  std::vector<std::pair<int, double>> exLvArr_;
  int personOutAllowLevel_ = 0, treasureOpenLevel_ = 0;
  std::vector<rt::Ref<rt::Node>> personCells_;

  // Action state
  GoodsList comGoodArr_;
  /// What the walking image costs, how much of its currency the character holds, and the currency's name.
  int walkingCost_ = 0;
  double huobiNum_ = 0;
  std::string huobiStr_;
  bool isChangeImage_ = false;
  int goodsYinbi_ = 0, goodsJinyan_ = 0;
};

}  // namespace kesra::companion
