// The frame of the roster: widgets, the two modes, the partner list with its pages and choice, tabs and anchors.

#include <algorithm>

#include "data/model/ClientConfigVO.h"
#include "data/model/equip/EquipData.h"
#include "data/model/event/CompanionEvent.h"
#include "data/model/partner/CompanionData.h"
#include "data/model/partner/CompanionVO.h"
#include "data/model/role/CMD_MSG_ROLE_DATA.h"
#include "data/model/story/MyMap.h"
#include "data/model/vo/sheetvo/PartnerSheets.h"
#include "data/utils/XMLHelper.h"
#include "engine/display/Button.h"
#include "engine/display/MovieClip.h"
#include "engine/display/StateImage.h"
#include "engine/display/ToggleButton.h"
#include "engine/text/TextField.h"
#include "modules/companion/view/CompanionWin.h"
#include "runtime/core/Lookup.h"
#include "runtime/text/Markup.h"
#include "ui/list/ListPanel.h"
#include "ui/utils/DisplayHelper.h"
#include "ui/win/UILayoutKey.h"

namespace kesra::companion {
namespace {

// Name of the content node inside a touch cell. fillPersonCell looks it up to remove the previous
// content before adding new, so a refilled cell does not stack names and marks.
constexpr char kCellContent[] = "personCell";
constexpr rt::Size kCellHit{64, 44};

/// Pages of a list of `length` entries, `perPage` to a page; an empty list has one.
int pagesOf(std::size_t length, int perPage) {
  // The division counts full pages and the added one stands for the remainder, so an exact
  // multiple must give one back. With 5 to a page, 12 entries make 3 pages, 10 make 3 - 1 = 2, and
  // 0 make 1. `perPage` must be above zero.
  const int whole = static_cast<int>(length / perPage) + 1;
  return length != 0 && length % perPage == 0 ? whole - 1 : whole;
}

}  // namespace

// personNum is an index into the whole list, not into the page on show. Callers test the result
// for null, as the list can be empty or the index out of range.
rt::Ref<ExItemBaseVO> CompanionWin::chosen() const { return rt::itemOr(personArr, personNum); }

void CompanionWin::raise(CompanionEvent& event) { dispatch(event); }

void CompanionWin::raise(int action) {
  CompanionEvent event;
  event.actionType = action;
  dispatch(event);
}

// The order matters: takeWidgets fills the members that all later steps use, and generalID has to
// be known before the closing event carries it. The window stays hidden here; it appears once
// showPersonLabel has a list to show.
void CompanionWin::init() {
  BasePopWin::init();
  setMode(true);
  rect_ = {0, 0, width(), height()};
  pageSize = isWebBuild() ? kWebItemPage : kTouchItemPage;
  takeWidgets();
  if (isTouchBuild()) {
    // The grid takes the place of the slots, which only lend it their cell.
    for (const auto& slot : itemPackages_) slot->setVisible(false);
    leftarrow_->setVisible(false);
    rightarrow_->setVisible(false);
    // The icon is optional in the layout, hence the test. Dropping the reference afterwards also
    // keeps the treasure branch of onClick from running on touch builds.
    if (iconWeapon_) iconWeapon_->setVisible(false);
    iconWeapon_ = nullptr;
    toolsBtn_->on(rt::Click, {this, [this] { rightLabelChange(true); }});
    comDataBtn_->on(rt::Click, {this, [this] { rightLabelChange(false); }});
  } else {
    toolsBtn_->setVisible(false);
    comDataBtn_->setVisible(false);
  }
  for (const rt::Value& row : XMLHelper::getRows(UpgradeExpVO::kSheet)) {
    exLvArr_.emplace_back(rt::toInt(row["Level"]), rt::toNumber(row["Exp"]));
  }
  generalID = role()->generalID();
  personName = role()->roleName();
  // The base version is called by name, so that the stack and anchor handling of this class's own
  // setVisible stays out of the start-up.
  BasePopWin::setVisible(false);
  stopReadiness();
  compLevelup_->setMouseEnabled(false);
  myxinfobg_->setVisible(false);
  otherPLBG_->setVisible(true);
  if (isTouchBuild()) pageBox_->setVisible(false);
  registerTips();
  // One handler serves the whole window and finds the pressed widget itself. The touch tabs, the
  // touch cells and layoff_ have handlers of their own.
  on(rt::Click, {this, &CompanionWin::onClick});
  layoff_->on(rt::Click, {this, &CompanionWin::jieguClick});
  CompanionEvent built;
  built.actionType = CompanionEvent::kShowAgain;
  built.personID = generalID;
  raise(built);
  expBar_->on(rt::RollOver, {this, &CompanionWin::txtMouseOver});
  expBar_->on(rt::RollOut, {this, &CompanionWin::txtMouseOut});
  personOutAllowLevel_ = rt::toInt(XMLHelper::getData("MonsterSystem_DismissionOpenLv", 1)["Open_Lv"]);
  treasureOpenLevel_ = rt::toInt(XMLHelper::getData("SceneSystem_SystemOpenLv", 17)["Open_Lv"]);
}

void CompanionWin::takeWidgets() {
  baGround_ = widget<Graph>("baGround");
  myxinfobg_ = widget<Graph>("myxinfobg");
  myClose_ = widget<Button>("myxinfobg.close");
  otherPLBG_ = widget<Graph>("otherPLBG");
  otherClose_ = widget<Button>("otherPLBG.close");
  const auto list = dic->sub("mycompanion.labelpartner");
  labelHolder_ = widget<Graph>("mycompanion.labelpartner");
  // Buttons, marks and name fields are matched by position: index 0 goes with "partner_1", index 1
  // with "partner_2" and so on. The layout must hold kPartnersPerPage of each.
  const auto buttons = list->all<ToggleButton>("package");
  const auto marks = list->all("inBattle");
  for (int i = 0; i < kPartnersPerPage; ++i) {
    labels_.push_back({buttons.at(i), list->get<TextField>("partner_" + std::to_string(i + 1)), marks.at(i)});
    // The line-up mark stands on its label, which takes the press.
    marks.at(i)->setMouseEnabled(false);
  }
  pageBox_ = list->get<Graph>("pageBox");
  backPage_ = list->get<Button>("pageBox.backPage");
  nextPage_ = list->get<Button>("pageBox.nextPage");
  spotpage_ = list->get<TextField>("pageBox.spotpage");
  spotpage_->setAutoSize(rt::AutoSize::Center);

  const auto info = dic->sub("mycompanion.infopartner");
  infopartner_ = widget<Graph>("mycompanion.infopartner");
  level_ = info->get<TextField>("level");
  expBar_ = info->get<MovieClip>("cysExp.personalExpLoad");
  exptxt_ = info->get<TextField>("cysExp.exptxt");
  fightcapacity_ = info->get<TextField>("fightcapacity");
  life_ = info->get<TextField>("life");
  agile_ = info->get<TextField>("agile");
  strength_ = info->get<TextField>("strength");
  skill_ = info->get<TextField>("skill");
  talent_ = info->get<TextField>("talent");
  speed_ = info->get<TextField>("speed");
  nameskill_ = info->get<TextField>("nameskill");
  positionArr_ = {info->get<StateImage>("before"), info->get<StateImage>("centre"), info->get<StateImage>("behind"),
                  info->get<StateImage>("aid")};
  aniGraph_ = info->get<Graph>("aniGraph");
  aniGraph_->setMouseEnabled(false);
  aniGraph_->setMouseChildren(false);
  equipGraphArr_ = info->all<Graph>("package");
  greenUpArr_ = info->all<Button>("greenup");
  redUpArr_ = info->all<Button>("redup");
  lvstage_ = info->get<Button>("lvstage");
  compLevelup_ = info->get<MovieClip>("compLevelup");
  // Looked up with find rather than get because a layout may lack it; every use tests the
  // reference first.
  iconWeapon_ = info->find<Button>("iconWeapon");
  layoff_ = info->get<Button>("layoff");
  inheritance_ = info->get<Button>("inheritance");
  changePartner_ = info->get<Button>("ChangePartner");
  replskill_ = info->get<Button>("replskill");
  // The order here is the order in which packButtonRow fills the row from the left, whatever
  // places the layout gave the buttons.
  buttonRow_ = {lvstage_, changePartner_, replskill_, inheritance_};
  for (const auto& button : buttonRow_) buttonRowPlaces_.push_back(button->x());
  // Sorted so that the places run from left to right apart from their owners: buttons at 300, 100,
  // 400 and 200 give the places 100, 200, 300 and 400.
  std::ranges::sort(buttonRowPlaces_);
  toolsBtn_ = info->get<ToggleButton>("toolsBtn");
  comDataBtn_ = info->get<ToggleButton>("comDataBtn");
  // From here on figureWidgets_ gathers what belongs to the figures tab. visibleRightNum shows and
  // hides the lot together, so a new figure widget has to be added here or it stays visible over
  // the items tab.
  for (const char* key : {"txtlife", "txtstrength", "txtagile", "txtskill", "txtspeed", "txtTalent", "skillocation",
                          "txtLocation", "dataBoxFill", "skillBack"}) {
    figureWidgets_.push_back(info->get(key));
  }
  for (const auto& box : info->all("compInfoBox")) figureWidgets_.push_back(box);
  for (const auto& icon : positionArr_) figureWidgets_.push_back(icon);
  for (const auto& value : {life_, agile_, strength_, skill_, talent_, speed_}) figureWidgets_.push_back(value);
  figureWidgets_.push_back(nameskill_);

  const auto items = dic->sub("myxinfobg.itemTools.itembox");
  itembox_ = widget<Graph>("myxinfobg.itemTools.itembox");
  itemPackages_ = items->all<Graph>("package");
  leftarrow_ = items->get<Button>("leftarrow");
  rightarrow_ = items->get<Button>("rightarrow");
  itemPageText_ = items->get<TextField>("page");
  pagePoint_ = items->get<StateImage>("pagePoint");
}

std::optional<rt::Rect> CompanionWin::stackSize() const {
  // The stack centres a window by its size, which the own mode's frame, hidden in the other mode and wider than the
  // other mode's, would set: another player's roster is centred by the frame it shows.
  if (isMy) return isTouchBuild() ? std::optional(rect_) : std::nullopt;
  return rt::Rect{0, 0, otherPLBG_->width(), otherPLBG_->height()};
}

// isVis tells whether the roster is meant to be open: showPersonLabel sets it and closeCom clears
// it. A request to show the window while the flag is down leaves it hidden, so a window without a
// filled list does not appear.
void CompanionWin::setVisible(bool visible) {
  if (!isInit()) return BasePopWin::setVisible(visible);
  if (visible && !isVis) {
    BasePopWin::setVisible(false);
    if (isTouchBuild()) followStack(UILayoutKey::PARTNER_WIN_KEY, rect_);
    return;
  }
  BasePopWin::setVisible(visible);
  // A request to show with the flag down has already returned above, so this branch is reached
  // only when hiding.
  if (!isVis) {
    // A close clears the flag first: the touch builds leave the stack, the mouse build keeps its entry and anchors.
    if (isTouchBuild()) followStack(UILayoutKey::PARTNER_WIN_KEY, rect_);
    return;
  }
  followStack(UILayoutKey::PARTNER_WIN_KEY, stackSize());
  // Reached on showing, and also on hiding while isVis is still set, that is when something other
  // than closeCom hides the window. In that second case the anchors go.
  visible ? registerAnchors() : removeAnchors();
}

void CompanionWin::registerAnchors() {
  const auto& anchors = role()->displayList;
  anchors->put("0101", lvstage_);
  anchors->put("0108", myClose_);
  if (!greenUpArr_.empty()) anchors->put("0109", greenUpArr_.front());
  // The fixed slots and labels are visible on the mouse build only. On touch builds fillPersonCell
  // puts "0113" and "0112" on areas inside the list's cells instead.
  if (isWebBuild()) {
    anchors->put("0107", itemPackages_.at(0));
    anchors->put("0113", labels_.at(1).button);
    anchors->put("0112", labels_.at(2).button);
  }
}

void CompanionWin::removeAnchors() {
  // The role may be missing when the window is torn down, and without it there is no anchor table
  // to clear. The keys below cover both builds.
  if (!role()) return;
  for (const char* key : {"0101", "0108", "0109", "0107", "0113", "0112"}) role()->displayList->remove(key);
}

void CompanionWin::dispose() {
  // Anchors go first, while the widgets they point to still exist. The tests that follow allow for
  // a window whose widgets or lists were never made.
  removeAnchors();
  if (aniGraph_) aniGraph_->removeChildren();
  if (personList_) personList_->dispose();
  if (itemList_) itemList_->dispose();
  personList_ = itemList_ = nullptr;
  personArr.clear();
  goodsArr.clear();
  comGoodArr_.clear();
  equipDataArr = EquipList();
  currentObj = {};
  labels_.clear();
  personCells_.clear();
  figureWidgets_.clear();
  BasePopWin::dispose();
}

// ---- Modes

void CompanionWin::myCompanion(int type, int pId) {
  // Has to be set before the list is shown, because stackSize, rightLabelChange and
  // visibleRightNum all read it.
  isMy = true;
  changePartner_->setVisible(true);
  replskill_->setVisible(isChangeSkill);
  if (type == 0) {
    layoff_->setVisible(false);
    lvstage_->setVisible(false);
    myxinfobg_->setVisible(true);
    baGround_->setVisible(true);
    otherPLBG_->setVisible(false);
    // Type 0 starts over from the first partner. The index is reset before personPageTextFun,
    // which derives the current page from it.
    personNum = 0;
    personPageTextFun(CompanionData::exItemBaseVOList());
    personArrFun(personArr, &personName);
  } else {
    const PartnerList list = CompanionData::exItemBaseVOList();
    const auto shown = currentObj.as<CompanionVO>();
    if (shown) {
      // The other types refresh the list and keep the companion on show. It is searched by id
      // because its index may have changed; found at index 7 with 5 to a page, it puts the roster
      // on page 7 / 5 + 1 = 2.
      const auto found = std::ranges::find(list, shown->id, &ExItemBaseVO::id);
      if (found != list.end()) {
        personNum = static_cast<int>(found - list.begin());
        personCurrentPage = personNum / kPartnersPerPage + 1;
      }
    }
    personArr = list;
    personTotalPage = pagesOf(list.size(), kPartnersPerPage);
    spotpage_->setText(std::to_string(personCurrentPage) + "/" + std::to_string(personTotalPage));
    // The `keep` flag stops showPersonLabel from jumping to the first entry of the page, which
    // would undo the index found above.
    personArrFun(personArr, nullptr, true);
    if (pId != 0) {
      const EquipList pieces = EquipData::backCompanionEquipVO(pId);
      upBtnObj(pieces);
    }
  }
  if (isTouchBuild()) rightLabelChange(true);
  // rightLabelChange packs the row itself, but it runs on touch builds only; the mouse build needs
  // this call after the visibility changes above.
  packButtonRow();
}

void CompanionWin::otherCompanion() {
  // Set first, because rightLabelChange(true) below chooses by it: for another player it shows the
  // figures and hides the items tab button.
  isMy = false;
  for (const auto& button : {replskill_, layoff_, lvstage_, inheritance_, changePartner_}) button->setVisible(false);
  myxinfobg_->setVisible(false);
  baGround_->setVisible(false);
  otherPLBG_->setVisible(true);
  if (isTouchBuild()) rightLabelChange(true);
  packButtonRow();
}

void CompanionWin::personPageTextFun(const PartnerList& list, int type) {
  personArr = list;
  // With type -1 the list opens on page 1 whatever personNum holds; otherwise it opens on the page
  // that contains personNum, so index 6 with 5 to a page gives page 2.
  personCurrentPage = type != -1 ? personNum / kPartnersPerPage + 1 : 1;
  personTotalPage = pagesOf(list.size(), kPartnersPerPage);
  spotpage_->setText(std::to_string(personCurrentPage) + "/" + std::to_string(personTotalPage));
}

void CompanionWin::personArrFun(const PartnerList& list, const std::string* name, bool keep, int type) {
  PartnerList shown = list;
  // Cuts the list down to the current page, so personCurrentPage must be right before the call. A
  // list that fits on one page is passed on whole.
  if (list.size() > kPartnersPerPage) shown = pageOf(list, personCurrentPage, kPartnersPerPage);
  // Stored before the labels are drawn, since idChangeName reads it. Without a name the previous
  // one stays in force.
  if (name) currentName = *name;
  showPersonLabel(shown, keep, type);
}

std::string CompanionWin::idChangeName(const ExItemBaseVO& partner) const {
  // The player's own general is tested by id first, so it keeps personName even when currentName
  // holds another player's name. Other main characters take currentName, and the rest take the
  // name from their sheet row, or an empty one if there is no row.
  if (partner.id == generalID) return personName;
  if (isMainCharacterTemplate(partner.itemid)) return currentName;
  const auto row = XMLHelper::getRoleImg(partner.itemid);
  return row ? row->Partner_Name : "";
}

// `shown` is the page already cut out and fills the labels of the mouse build. The touch list
// scrolls through all of personArr and ignores it.
void CompanionWin::showPersonLabel(const PartnerList& shown, bool keep, int type) {
  for (const Label& label : labels_) {
    label.name->setText("");
    label.button->setVisible(false);
    label.mark->setVisible(false);
  }
  labels_.at(0).button->select();
  const bool chooseFirst = !keep && type == -1;
  if (isWebBuild()) {
    for (int i = 0; i < std::ssize(shown) && i < kPartnersPerPage; ++i) {
      const auto& partner = *shown[i];
      const Label& label = labels_[i];
      // The name goes in as markup to carry its quality colour, so it is escaped first; otherwise
      // a "<" in a player's name would be read as a tag.
      label.name->setHtmlText(
          rt::inColor(XMLHelper::getColorByQualityByPartner(partner.quality), rt::escapeMarkup(idChangeName(partner))));
      label.button->setVisible(true);
      label.mark->setVisible(partner.lineupLocation > 0);
    }
    unSelect();
    if (chooseFirst) {
      // Turns the page back into an index into the whole list: page 3 with 5 to a page starts at 2
      // * 5 = 10.
      personNum = (personCurrentPage - 1) * kPartnersPerPage;
      labels_.at(0).button->select();
    } else {
      // The reverse step, from the whole list to the label on its page: index 12 with 5 to a page
      // is label 2. It matches only while personCurrentPage is the page of personNum.
      labels_.at(personNum % kPartnersPerPage).button->select();
    }
    if (!personArr.empty()) changePerson();
  } else {
    // Must come before the rebuild, because fillPersonCell compares each index with personNum to
    // decide which cell looks selected.
    if (chooseFirst) personNum = (personCurrentPage - 1) * kPartnersPerPage;
    rebuildPersonList();
    if (!personArr.empty()) changePerson();
  }
  // The flag comes first: setVisible(true) with isVis still down would hide the window.
  isVis = true;
  setVisible(true);
}

void CompanionWin::unSelect() {
  for (const Label& label : labels_) label.button->unselect();
}

void CompanionWin::inBattleInit() {
  for (const Label& label : labels_) label.mark->setVisible(false);
}

void CompanionWin::outPersonFun() { layoff_->setVisible(false); }

void CompanionWin::closeCom() {
  // Cleared before the event goes out, so that a setVisible(false) made in answer to it takes the
  // closing path.
  isVis = false;
  clickBoolean = false;
  unSelect();
  if (!labels_.empty()) labels_.at(0).button->select();
  raise(CompanionEvent::kShow);
}

void CompanionWin::pDel() {
  clickBoolean = false;
  unSelect();
  labels_.at(0).button->select();
  personNum = 0;
  myCompanion(0);
}

// ---- Choosing

void CompanionWin::onClick(rt::PointerEvent& event) {
  const auto target = event.target().as<rt::Node>();
  // A press counts for a widget when its target is the widget itself or something inside it.
  // Missing and hidden widgets never match, so the branches below need no visibility tests of
  // their own.
  const auto hit = [&](const auto& widget) { return widget && widget->visible() && widget->contains(target); };
  if (isWebBuild()) {
    for (int i = 0; i < std::ssize(labels_); ++i) {
      if (hit(labels_[i].button)) return choosePersonLabel(i);
    }
    if (hit(backPage_)) return turnPersonPage(-1);
    if (hit(nextPage_)) return turnPersonPage(+1);
  }
  if (hit(myClose_) || hit(otherClose_)) return closeCom();
  if (hit(replskill_)) {
    clickBoolean = false;
    unSelect();
    labels_.at(0).button->select();
    CompanionEvent lineup;
    lineup.actionType = CompanionEvent::kShowWithLineup;
    lineup.personObj = currentObj;
    return raise(lineup);
  }
  if (hit(lvstage_)) {
    stopReadiness();
    CompanionEvent rankUp;
    rankUp.actionType = CompanionEvent::kOpenSkills;
    rankUp.personID = chosen() ? chosen()->id : 0;
    return raise(rankUp);
  }
  if (hit(inheritance_)) {
    CompanionEvent inherit;
    inherit.actionType = CompanionEvent::kOpenInheritance;
    inherit.personID = chosen() ? chosen()->id : 0;
    return raise(inherit);
  }
  if (isWebBuild() && hit(leftarrow_)) return turnItemPage(-1);
  if (isWebBuild() && hit(rightarrow_)) return turnItemPage(+1);
  for (int i = 0; i < kSlots; ++i) {
    // The arrows come before their slot, so a press that falls within both sends the piece held by
    // the arrow. Arrows keep their piece in obj(), slots in data().
    for (const auto& arrow : {greenUpArr_.at(i), redUpArr_.at(i)}) {
      if (hit(arrow)) return equipShowEvent(arrow->obj().as<EquipVO>());
    }
    if (isTouchBuild() && isMy && hit(equipGraphArr_.at(i))) {
      return equipShowEvent(equipGraphArr_[i]->data().as<EquipVO>());
    }
  }
  if (hit(changePartner_)) return changeIdEvent();
  if (iconWeapon_ && isMy && hit(iconWeapon_)) {
    // Taken before closeCom, whose event may lead listeners to change currentObj; the treasure
    // event still needs the companion that was on show.
    const auto shown = currentObj.as<CompanionVO>();
    closeCom();
    CompanionEvent treasure;
    treasure.actionType = CompanionEvent::kOpenTreasures;
    treasure.personID = shown ? shown->id : 0;
    raise(treasure);
  }
}

void CompanionWin::choosePersonLabel(int index) {
  const auto partner = rt::itemOr(personArr, (personCurrentPage - 1) * kPartnersPerPage + index);
  const auto current = chosen();
  // While clickBoolean is down, a choice is accepted only if the current partner belongs to the
  // player. In another player's roster the labels therefore do nothing until the flag is up.
  if (!partner || (!clickBoolean && (!current || current->personRoleID != role()->roleID()))) return;
  unSelect();
  labels_.at(index).button->select();
  const int picked = (personCurrentPage - 1) * kPartnersPerPage + index;
  // A press on the partner already chosen only restores the look of its label; nothing is loaded
  // or requested again.
  if (picked == personNum) return;
  personNum = picked;
  changePerson();
}

void CompanionWin::turnPersonPage(int by) {
  if ((by < 0 && personCurrentPage <= 1) || (by > 0 && personCurrentPage >= personTotalPage)) return;
  personCurrentPage += by;
  spotpage_->setText(std::to_string(personCurrentPage) + "/" + std::to_string(personTotalPage));
  personArrFun(personArr);
}

void CompanionWin::changePerson() {
  stopReadiness();
  const auto partner = chosen();
  if (!partner) return;
  // The player's own partners are shown at once by index. For anyone else's, an event asks for the
  // details.
  if (partner->personRoleID == role()->roleID()) return personChoice1(personNum);
  CompanionEvent detail;
  detail.actionType = CompanionEvent::kRequestDetail;
  detail.personObj = partner;
  raise(detail);
}

// ---- The touch list

void CompanionWin::rebuildPersonList() {
  // The list is made on first use and kept. It copies the first label's size and place, and its
  // height allows for the gap of 4 under each row: a label 40 high with 5 to a page gives 44 * 5 =
  // 220.
  if (!personList_) {
    const auto& cellTemplate = labels_.at(0).button;
    personList_ =
        rt::make<ListPanel>(cellTemplate, ListPanelOptions{.onItemInitCall = {this, &CompanionWin::fillPersonCell},
                                                           .w = cellTemplate->width(),
                                                           .h = (cellTemplate->height() + 4) * kPartnersPerPage,
                                                           .xgap = 0,
                                                           .ygap = 4,
                                                           .xNum = 1});
    personList_->setPosition(cellTemplate->position());
    personList_->setScrollBarType(1);
    labelHolder_->addChild(personList_);
  }
  // Drops the anchors to the old cells before refilling. fillPersonCell puts them back for entries
  // 1 and 2, so a shorter list leaves none pointing at a discarded area.
  role()->displayList->remove("0113");
  role()->displayList->remove("0112");
  // The cells receive indexes, not partners, and look the partner up in personArr. That list must
  // therefore be set before the rebuild.
  rt::ValueList indexes;
  for (int k = 0; k < std::ssize(personArr); ++k) indexes.emplace_back(k);
  personList_->setData(rt::Value(std::move(indexes)));
}

void CompanionWin::fillPersonCell(const rt::Ref<ListPanelItem>& cell) {
  const auto ui = cell->ui<ToggleButton>();
  const int k = rt::toInt(cell->getData());
  const auto partner = rt::itemOr(personArr, k);
  if (!ui || !partner) return;
  partner->number = k;
  if (const auto old = ui->getChildByName(kCellContent)) ui->removeChild(old);
  const auto content = rt::make<Graph>();
  content->setName(kCellContent);
  content->setMouseChildren(false);
  const auto name = DisplayHelper::clone(labels_.at(0).name).cast<TextField>();
  // The clone still has the place it had beside the label, in the label's parent. Subtracting the
  // button's position makes it relative to the cell: a name at 30 with its button at 10 lands at
  // 20.
  name->setPosition(name->x() - labels_[0].button->x(), name->y() - labels_[0].button->y());
  name->setHtmlText(
      rt::inColor(XMLHelper::getColorByQualityByPartner(partner->quality), rt::escapeMarkup(idChangeName(*partner))));
  content->addChild(name);
  const auto mark = DisplayHelper::clone(labels_.at(0).mark);
  mark->setPosition(mark->x() - labels_[0].button->x(), mark->y() - labels_[0].button->y());
  mark->setVisible(partner->lineupLocation > 0);
  content->addChild(mark);
  ui->addChild(content);
  ui->setVisible(true);
  k == personNum ? ui->select() : ui->unselect();
  // Cells can be filled more than once, so personCells_ remembers which buttons already have a
  // handler; without it, one tap would run onPersonCell several times.
  if (std::ranges::find(personCells_, rt::Ref<rt::Node>(ui)) == personCells_.end()) {
    personCells_.push_back(ui);
    // Held weakly, because the button belongs to the cell and a strong reference in its handler
    // would keep the two alive together. The index is read at the tap, so the handler stays right
    // after a refill.
    ui->on(rt::Click, {this, [this, weak = rt::Weak<ListPanelItem>(cell)] {
                         if (const auto tapped = weak.lock()) onPersonCell(tapped);
                       }});
  }
  // The second and third entries of the whole list carry the anchors. The area is transparent and
  // sits inside the content, so it goes with it at the next refill.
  if (k == 1 || k == 2) {
    const auto hitArea = rt::make<Graph>();
    hitArea->graphics().beginFill(0, 0);
    hitArea->graphics().drawRect(0, 0, kCellHit.width, kCellHit.height);
    content->addChild(hitArea);
    role()->displayList->put(k == 1 ? "0113" : "0112", hitArea);
  }
}

void CompanionWin::onPersonCell(const rt::Ref<ListPanelItem>& cell) {
  personNum = rt::toInt(cell->getData());
  // All cells are gone through, so that the one chosen before loses its selected look.
  for (const auto& each : personList_->getAllItem()) {
    if (const auto button = each->ui<ToggleButton>())
      rt::toInt(each->getData()) == personNum ? button->select() : button->unselect();
  }
  changePerson();
}

// ---- Touch tabs

void CompanionWin::rightLabelChange(bool itemsTab) {
  if (itemsTab) {
    itembox_->setVisible(true);
    // Only the player's own roster has an items tab to switch to. For another player the figures
    // stay up, and the items tab button is hidden.
    if (isMy) {
      visibleRightNum(false);
      toolsBtn_->setVisible(true);
      toolsBtn_->select();
      comDataBtn_->unselect();
    } else {
      visibleRightNum(true);
      toolsBtn_->setVisible(false);
      toolsBtn_->unselect();
      comDataBtn_->select();
    }
    return;
  }
  itembox_->setVisible(false);
  visibleRightNum(true);
  toolsBtn_->unselect();
  comDataBtn_->select();
}

void CompanionWin::visibleRightNum(bool shown) {
  for (const auto& widget : figureWidgets_) widget->setVisible(shown);
  // Set apart from figureWidgets_ because it depends on more than the tab: the roster must be the
  // player's own and skill changing must be allowed. As the button sits in the row, the row is
  // packed again below.
  replskill_->setVisible(isMy && isChangeSkill && shown);
  if (itemList_) itemList_->setIsShowPagePoint(!shown);
  pagePoint_->setVisible(!shown);
  packButtonRow();
}

void CompanionWin::packButtonRow() {
  std::size_t place = 0;
  // Closes the gaps that hidden buttons leave. With places 100, 200, 300 and 400 and the second
  // button hidden, the others move to 100, 200 and 300. A hidden button keeps its old place, so
  // this has to run again after any of them is shown or hidden.
  for (const auto& button : buttonRow_) {
    if (button->visible() && place < buttonRowPlaces_.size()) button->setX(buttonRowPlaces_[place++]);
  }
}

}  // namespace kesra::companion
