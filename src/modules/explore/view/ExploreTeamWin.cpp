/*
 * Draws the team window and turns clicks into changes of the line-ups. A click on a portrait goes
 * from onClick to pickUp, which hands a ghost to DragHelper; putting it down on a slot comes back
 * through onDrop to putPartner. Each such change is written to ExploreData first, then redrawn by
 * updataTeam, then announced with SAVE_EXPLORE_TEAM for the mediator to send. The team cells draw
 * objects shared with ExploreData. Drawing needs partners_ to be current, because drawSlots clears
 * a slot whose member is not found there.
 */
#include "modules/explore/view/ExploreTeamWin.h"

#include <array>
#include <cmath>

#include <fmt/core.h>

#include "data/model/ClientConfigVO.h"
#include "data/model/partner/ExItemBaseVO.h"
#include "data/model/role/CMD_MSG_ROLE_DATA.h"
#include "data/model/story/MyMap.h"
#include "data/model/vo/sheetvo/PartnerSheets.h"
#include "data/model/vo/sheetvo/VipSheets.h"
#include "data/utils/ConfigVO.h"
#include "data/utils/XMLHelper.h"
#include "engine/display/Button.h"
#include "engine/display/Graph.h"
#include "engine/display/Image.h"
#include "engine/display/StateImage.h"
#include "engine/text/TextField.h"
#include "modules/explore/model/ExploreNote.h"
#include "modules/explore/utils/DragHelper.h"
#include "modules/explore/view/ExploreMapWin.h"
#include "runtime/display/InputEvents.h"
#include "runtime/mvc/Notification.h"
#include "runtime/text/Markup.h"
#include "ui/list/ListPanel.h"
#include "ui/mhelper/LayoutDic.h"
#include "ui/utils/DataHelper.h"
#include "ui/utils/InfoText.h"
#include "ui/win/UILayoutKey.h"
#include "ui/win/UILayoutManager.h"

namespace kesra::explore {
namespace {

constexpr char kHeadbox[] = "teamSetting.headbox";
constexpr char kControls[] = "teamSetting.rightInfo.rightInfo";
/// What the touch builds show beside the VIP level, by level.
constexpr std::array<int, 13> kTouchVipNumbers = {1, 2, 2, 3, 3, 4, 4, 5, 5, 5, 5, 5, 5};

// Collects the direct children in child order. That order matters: drawCell and drawSlots take
// index + 1 as the slot ID. A null parent gives an empty list.
std::vector<rt::Ref<rt::Container>> childrenNamed(const rt::Ref<rt::Container>& parent, std::string_view name) {
  std::vector<rt::Ref<rt::Container>> found;
  if (!parent) return found;
  for (int i = 0; i < parent->numChildren(); ++i) {
    const auto child = parent->getChildAt(i);
    if (child->name() == name) found.push_back(child.cast<rt::Container>());
  }
  return found;
}

rt::Ref<rt::Container> childOf(const rt::Ref<rt::Container>& parent, std::string_view name) {
  return parent->getChildByName(name).cast<rt::Container>();
}

rt::Ref<TextField> textIn(const rt::Ref<rt::Container>& parent, std::string_view name) {
  return parent->getChildByName(name).cast<TextField>();
}

/// A mark in white lettering, 已入队 or 队长, lies on the portrait's corner: its dark plate, shown with it, keeps it
/// readable over a light one.
void showMark(const rt::Ref<rt::Container>& holder, const std::string& mark, bool shown) {
  holder->getChildByName(mark)->setVisible(shown);
  if (const auto plate = holder->getChildByName(mark + "Back")) plate->setVisible(shown);
}

/// A member's name, in the colour of the partner's quality, stands on a dark plate of its own, which an empty seat
/// does not show.
void nameSeat(const rt::Ref<rt::Container>& seat, const std::string& markup) {
  textIn(seat, "nameTxt")->setHtmlText(markup);
  if (const auto plate = seat->getChildByName("nameBack")) plate->setVisible(!markup.empty());
}

/// Loads the partner's portrait unless the container carries that partner already, shown or still on its way: the
/// window redraws after every change, and a portrait that is loading is not asked for again.
void showPortrait(const rt::Ref<rt::Container>& holder, const rt::Ref<ExItemBaseVO>& partner) {
  const auto sprite = holder.as<Sprite>();
  if (!partner) return showIcon(holder, "", {});
  if (sprite && sprite->data().as<ExItemBaseVO>() == partner) return;
  const auto temp = XMLHelper::getRoleImg(partner->itemid);
  showIcon(holder, temp ? ConfigVO::getIcon64Path() + temp->Partner_Icon64 : "", partner);
}

/// The slot box and the slot that a drop area names.
struct SlotArea {
  rt::Ref<rt::Container> box;
  rt::Ref<ExploreSlotVO> slot;
};

std::optional<SlotArea> slotAreaOf(const rt::Ref<rt::Node>& node) {
  // No value comes back when the node lies in no registered area or the area carries no slot.
  const auto* area = DragHelper::getInstance()->judgeRegistArea(node);
  if (!area) return std::nullopt;
  const auto slot = area->data.as<ExploreSlotVO>();
  if (!slot) return std::nullopt;
  return SlotArea{area->area.lock(), slot};
}

}  // namespace

std::string partnerName(const ExItemBaseVO& partner) {
  // Callers set the result as HTML text, so the name is escaped to keep characters such as angle
  // brackets from being read as tags.
  return fmt::format("<font color='#{:x}'>{}</font>", XMLHelper::getColorByQualityByPartner(partner.quality),
                     rt::escapeMarkup(partner.personName));
}

int ExploreTeamWin::touchVipNumber(int vipLevel) {
  // Level 3 gives 3 and level 12, the last entry, gives 5; -1 or 13 falls outside and gives 0.
  return vipLevel >= 0 && vipLevel < static_cast<int>(kTouchVipNumbers.size()) ? kTouchVipNumbers[vipLevel] : 0;
}

void ExploreTeamWin::init() {
  BasePopWin::init();
  setMode(true);
  rect_ = {0, 0, width(), height()};
  headbox_ = widget<rt::Container>(kHeadbox);
  rightInfo_ = widget<rt::Container>("teamSetting.rightInfo");
  on(rt::Click, {this, &ExploreTeamWin::onClick});
  role()->displayList->put("3807", widget(std::string(kControls) + ".retrun"));
  role()->displayList->put("3808", widget(std::string(kControls) + ".xiaoGuo"));
  if (isTouchBuild()) {
    widget<TextField>(std::string(kControls) + ".textNum")
        ->setText(std::to_string(touchVipNumber(XMLHelper::getRoleVIPlevel())));
    widget<Button>(std::string(kControls) + ".stimulate")
        ->on(rt::Click, {this, [] { DataHelper::getInstance()->enterPaymentToAccount(); }});
  }
  // The list covers the column of cells: with the first at y 10 and the last at y 465 and 60 high,
  // h is 465 + 60 - 10 = 515. The layout must have at least one cell, as front() and back() need
  // one.
  const auto cells = widgets<rt::Container>(std::string(kHeadbox) + ".alonehead");
  const auto& first = cells.front();
  partnerList_ =
      rt::make<ListPanel>(first, ListPanelOptions{.onItemInitCall = {this, &ExploreTeamWin::onTouchPartner},
                                                  .w = first->width(),
                                                  .h = cells.back()->y() + cells.back()->height() - first->y(),
                                                  .xgap = 5,
                                                  .ygap = 5,
                                                  .xNum = 1});
  partnerList_->setPosition(first->x(), first->y());
  partnerList_->setScrollBarType(1);
  first->parent()->addChild(partnerList_);
  // partnerList_ has to exist before this call, since drawPage fills it on touch builds. teamList_
  // is still null here, so the updataTeam inside show() does nothing, and init calls it again at
  // its end.
  show();

  teamList_ = ListPanel::bind(widgets<rt::Node>("teamSetting.rightInfo.everyTeam"),
                              ListPanelOptions{.onItemInitCall = {this, &ExploreTeamWin::onTeamCell}});
  teams_.clear();
  rt::ValueList placeholders;
  // Placeholder teams 1 to 5 let the cells draw before the server's list arrives. teams_ is filled
  // before setData because drawing a cell looks its team up there.
  for (int id = 1; id <= teamCount; ++id) {
    auto team = rt::make<ExploreTeamInfo>();
    team->teamID = id;
    teams_.push_back(team);
    placeholders.push_back(team);
  }
  teamList_->setData(rt::Value(std::move(placeholders)));
  teamList_->topPage();
  updataTeam();
}

void ExploreTeamWin::show() {
  updataVip();
  // Has to come before the teams are drawn: drawSlots looks members up in partners_, and an
  // outdated list would make it remove a partner it cannot find.
  getRoleListWithOutSelf();
  drawPage();
  updataTeam();
  UILayoutManager::getInstance()->addItem(this, UILayoutKey::EXPLORE_TEAM_KEY, rect_);
  setVisible(true);
}

void ExploreTeamWin::hide() {
  UILayoutManager::getInstance()->removeItem(UILayoutKey::EXPLORE_TEAM_KEY);
  setVisible(false);
}

void ExploreTeamWin::updataVip() {
  if (!dic) return;
  const int level = XMLHelper::getRoleVIPlevel();
  widget<StateImage>(std::string(kControls) + ".vLevelImg")->selectState(std::to_string(std::max(level, 0)));
}

void ExploreTeamWin::getRoleListWithOutSelf() {
  partners_.clear();
  for (const auto& partner : CompanionData::exItemBaseVOList()) {
    if (partner && partner->id != role()->generalID()) partners_.push_back(partner);
  }
  currentPage_ = 1;
  const int count = static_cast<int>(partners_.size());
  // Rounds up in whole numbers: 8 partners give 7 / 8 + 1 = 1 page, 9 give 8 / 8 + 1 = 2, and none
  // give 0.
  pageCount_ = count == 0 ? 0 : (count - 1) / pageMaxRole + 1;
}

rt::Ref<ExItemBaseVO> ExploreTeamWin::partnerOf(int recordID) const {
  // Slots hold marks such as kOpenSlot and kLockedSlot besides partner IDs; zero and negative
  // values never count as a partner.
  if (recordID <= 0) return nullptr;
  for (const auto& partner : partners_) {
    if (partner->id == recordID) return partner;
  }
  return nullptr;
}

void ExploreTeamWin::drawPage() {
  if (!dic) return;
  widget<TextField>(std::string(kHeadbox) + ".pageBox.spotpage")
      ->setText(std::to_string(currentPage_) + "/" + std::to_string(pageCount_));
  widget(std::string(kHeadbox) + ".pageBox.backPage")->setVisible(currentPage_ > 1);
  widget(std::string(kHeadbox) + ".pageBox.nextPage")->setVisible(currentPage_ < pageCount_);
  const auto cells = widgets<rt::Container>(std::string(kHeadbox) + ".alonehead");
  // Touch builds scroll through partnerList_ instead of paging. The paged cells after the first
  // turn transparent, and onTouchPartner makes the list's own cells opaque.
  if (isTouchBuild()) {
    for (std::size_t j = 1; j < cells.size(); ++j) cells[j]->setAlpha(0);
    if (partnerList_) partnerList_->setData(partners_);
    return;
  }
  const auto anchors = role()->displayList;
  if (currentPage_ == 1) {
    anchors->put("3801", cells.at(0));
    anchors->put("3802", cells.at(1));
  } else {
    anchors->remove("3801");
    anchors->remove("3802");
  }
  for (std::size_t j = 0; j < cells.size(); ++j) {
    // Cells count from 0 and pages from 1: cell 3 of page 2 is partner (2 - 1) * 8 + 3 = 11. With
    // 10 partners that page fills cells 0 and 1 and blanks the rest. The layout needs pageMaxRole
    // cells, or partners would be skipped between pages.
    const std::size_t index = static_cast<std::size_t>(currentPage_ - 1) * pageMaxRole + j;
    if (index >= partners_.size()) {
      cells[j]->setVisible(false);
      showPortrait(childOf(cells[j], "headImage"), nullptr);
      textIn(cells[j], "name")->setText("");
      continue;
    }
    cells[j]->setVisible(true);
    fillPartnerCell(cells[j], partners_[index]);
  }
}

void ExploreTeamWin::fillPartnerCell(const rt::Ref<rt::Container>& cell, const rt::Ref<ExItemBaseVO>& partner) {
  showPortrait(childOf(cell, "headImage"), partner);
  textIn(cell, "name")->setHtmlText(partnerName(*partner));
  // The mark shows when some team holds the partner, which is why updataTeam redraws the partner
  // page as well.
  showMark(cell, "inBattle", bool(ExploreData::getEtiByPartnerID(partner->id)));
}

void ExploreTeamWin::onTouchPartner(const rt::Ref<ListPanelItem>& cell) {
  cell->ui()->setAlpha(1);
  cell->ui()->setVisible(true);
  if (const auto partner = cell->getData().as<ExItemBaseVO>()) fillPartnerCell(cell->ui<rt::Container>(), partner);
}

void ExploreTeamWin::updataTeam() {
  const auto& list = ExploreData::etiList();
  if (!list || list->empty() || !teamList_) return;
  // Teams are shared by reference, so later changes in ExploreData show at the next redraw.
  // Surplus teams are ignored, and a shorter list leaves the remaining entries as they were.
  for (std::size_t i = 0; i < list->size() && i < teams_.size(); ++i) teams_[i] = (*list)[i];
  for (const auto& cell : teamList_->getAllItem()) {
    if (cell->ui()) drawCell(cell);
  }
  drawPage();
}

void ExploreTeamWin::onTeamCell(const rt::Ref<ListPanelItem>& cell) {
  cell->ui()->setVisible(true);
  drawCell(cell);
}

void ExploreTeamWin::drawCell(const rt::Ref<ListPanelItem>& cell) {
  const auto& cells = teamList_->getAllItem();
  const auto at = std::ranges::find(cells, cell);
  if (at == cells.end()) return;
  const auto& team = teams_.at(static_cast<std::size_t>(at - cells.begin()));
  const auto open = cell->part<rt::Container>("openTeam");
  const auto locked = cell->part<rt::Container>("closeTeam");
  const auto boxes = childrenNamed(open, "headTeamer");
  const auto anchors = role()->displayList;
  for (const auto& [teamID, first, second] : {std::tuple{1, "3803", "3804"}, std::tuple{2, "3805", "3806"}}) {
    if (team->teamID == teamID && boxes.size() >= 2) {
      anchors->put(first, boxes[0]);
      anchors->put(second, boxes[1]);
    } else {
      anchors->remove(first);
      anchors->remove(second);
    }
  }
  open->getChildByName("teamNumber").cast<StateImage>()->selectState(std::to_string(team->teamID));
  const int vip = ExploreData::vipForTeams(team->teamID);
  textIn(locked, "spotpage")->setText("VIP:" + std::to_string(vip) + "级开启");
  // A locked team shows only the level it needs: at VIP 2, a team requiring 3 keeps its slots and
  // buffs undrawn.
  const bool opened = XMLHelper::getRoleVIPlevel() >= vip;
  locked->setVisible(!opened);
  open->setVisible(opened);
  if (opened) {
    // The slots come first because drawSlots may remove members, and the buffs are then worked out
    // from what is left.
    drawSlots(boxes, *team);
    drawBuffs(childrenNamed(open, "buffRec"), *team);
  }
  for (std::size_t i = 0; i < boxes.size(); ++i) {
    // The slot travels with the area, and slotAreaOf and onDrop read it back. Slot IDs start at 1,
    // so box 0 is slot 1.
    DragHelper::getInstance()->registerArea(boxes[i], {this, &ExploreTeamWin::onDrop},
                                            rt::make<ExploreSlotVO>(team->teamID, static_cast<int>(i) + 1));
  }
}

void ExploreTeamWin::drawSlots(const std::vector<rt::Ref<rt::Container>>& boxes, const ExploreTeamInfo& team) {
  // This pass resets each box and its buy button, which is visible only on a locked slot. The next
  // pass and putPartner read that visibility to tell whether a slot may be filled.
  for (std::size_t i = 0; i < boxes.size(); ++i) {
    const auto& box = boxes[i];
    showMark(box, "iconDZ", i == 0);
    nameSeat(box, "");
    const auto buy = box->getChildByName("addPeople").cast<Button>();
    buy->setData(rt::make<ExploreSlotVO>(team.teamID, static_cast<int>(i) + 1));
    buy->setVisible(i < team.slotList.size() && team.slotList[i] == ExploreTeamInfo::kLockedSlot);
  }
  for (std::size_t i = 0; i < boxes.size(); ++i) {
    const auto& box = boxes[i];
    const auto sprite = box.cast<Sprite>();
    const auto partner = i < team.slotList.size() ? partnerOf(team.slotList[i]) : nullptr;
    if (partner) {
      if (box->getChildByName("addPeople")->visible()) continue;
      sprite->setData(partner);
      showPortrait(childOf(box, "iconHead"), partner);
      nameSeat(box, partnerName(*partner));
      continue;
    }
    showPortrait(childOf(box, "iconHead"), nullptr);
    nameSeat(box, "");
    sprite->setData({});
    // The value matched no listed partner, so the slot is cleared in ExploreData as well. With 57
    // in the first slot and no partner 57 in partners_, box 0 is emptied and slot 1 removed.
    if (i < team.slotList.size()) ExploreData::removePartnerBySlot(team.teamID, static_cast<int>(i) + 1);
  }
}

void ExploreTeamWin::drawBuffs(const std::vector<rt::Ref<rt::Container>>& boxes, const ExploreTeamInfo& team) {
  // The buffs are worked out anew at each draw and replace the list on the held team, so a change
  // of members refreshes them.
  const auto earned = ExploreData::checkBuff(team.teamID);
  if (const auto held = ExploreData::getEtiByTeamID(team.teamID)) {
    held->buffList = earned;
    held->buffCount = static_cast<int>(earned.size());
  }
  for (std::size_t i = 0; i < boxes.size(); ++i) {
    const auto box = boxes[i].cast<Graph>();
    const auto icon = childOf(box, "iconBuff");
    // Zero, an ID without a record and a box beyond the list all count as no buff.
    const auto buff = i < earned.size() && earned[i] != 0 ? ExploreData::getBuffVOByID(earned[i]) : nullptr;
    if (!buff) {
      box->setVisible(false);
      box->setData({});
      showIcon(icon, "", {});
      ExploreData::delTip(box);
      continue;
    }
    box->setVisible(true);
    box->setData(buff);
    showIcon(icon, ConfigVO::getExploreBuffPath() + buff->buffIcon, buff->id);
    ExploreData::addTip(box, {buff->buffName, buff->buffDesc});
  }
}

void ExploreTeamWin::pickUp(const rt::Ref<rt::Node>& portrait) {
  const auto picture = portrait.as<Image>();
  const auto partner = picture ? picture->data().as<ExItemBaseVO>() : nullptr;
  if (!partner) return;
  const auto team = ExploreData::getEtiByPartnerID(partner->id);
  if (team && team->isOut()) return (void)DisplayHelper::showInfoTxt("您的队伍正在探宝");
  const bool fromSlot = rightInfo_->contains(portrait) && !headbox_->contains(portrait);
  auto ghost = rt::make<Graph>();
  // The copy is taken before the slot is emptied, which clears the portrait. With the mouse off,
  // the ghost does not catch the click meant for the slot beneath it, and its data tells onDrop
  // who is carried.
  const auto copy = rt::make<Image>(picture->texture());
  copy->setAlpha(0.5);
  ghost->addChild(copy);
  ghost->setMouseEnabled(false);
  ghost->setMouseChildren(false);
  ghost->setData(partner);
  DragHelper::getInstance()->setDragArea(ghost);
  // Taking a partner from the list changes no team until the drop. Taking one from a slot empties
  // and saves it at once, so a drop outside the slots leaves the partner without a team.
  if (!fromSlot) return;
  const auto area = slotAreaOf(portrait);
  if (!area) return;
  if (const auto held = ExploreData::getEtiByTeamID(area->slot->teamID))
    emptySlot(area->box, *held, area->slot->slotID);
}

void ExploreTeamWin::onDrop(const DropVO& drop) {
  const auto slot = drop.data.as<ExploreSlotVO>();
  const auto ghost = drop.content.as<Graph>();
  if (!slot || !ghost) return;
  const auto team = ExploreData::getEtiByTeamID(slot->teamID);
  if (!team) return;
  if (team->isOut()) return (void)DisplayHelper::showInfoTxt("您的队伍正在探宝");
  if (const auto partner = ghost->data().as<ExItemBaseVO>()) putPartner(drop.comp, *team, slot->slotID, partner);
}

void ExploreTeamWin::putPartner(const rt::Ref<rt::Container>& box, ExploreTeamInfo& team, int slotID,
                                const rt::Ref<ExItemBaseVO>& partner) {
  if (box->getChildByName("addPeople")->visible()) return;
  box.cast<Sprite>()->setData(partner);
  showPortrait(childOf(box, "iconHead"), partner);
  nameSeat(box, partnerName(*partner));
  // The partner leaves the old place before taking the new one; the other way round, the removal
  // could clear the slot just filled. Both steps precede updataTeam, which draws from ExploreData.
  ExploreData::removePartnerFromTeam(partner->id);
  ExploreData::setPartnerToSlot(team.teamID, slotID, partner->id);
  updataTeam();
  rt::sendNotification(ExploreNote::SAVE_EXPLORE_TEAM, rt::Ref<ExploreTeamInfo>(&team));
}

void ExploreTeamWin::emptySlot(const rt::Ref<rt::Container>& box, ExploreTeamInfo& team, int slotID) {
  showPortrait(childOf(box, "iconHead"), nullptr);
  nameSeat(box, "");
  box.cast<Sprite>()->setData({});
  // Must precede updataTeam, or the redraw would put the partner back into the box.
  ExploreData::removePartnerBySlot(team.teamID, slotID);
  updataTeam();
  rt::sendNotification(ExploreNote::SAVE_EXPLORE_TEAM, rt::Ref<ExploreTeamInfo>(&team));
}

void ExploreTeamWin::onBuySlot(int answer, const rt::Value& slot) {
  // Answer 1 confirms; any other leaves the slot unbought. The slot is the value that drawSlots
  // stored on the buy button.
  if (answer == 1) rt::sendNotification(ExploreNote::BUY_EXPLORE_SLOT, slot);
}

void ExploreTeamWin::onClick(rt::PointerEvent& event) {
  // The walk starts at the innermost node, so a click on a picture inside a button still finds the
  // button's name. The nearest known name wins, and reaching the window without one does nothing.
  for (auto node = event.target().as<rt::Node>(); node && node != this; node = node->parent()) {
    const std::string& name = node->name();
    if (name == "close") return hide();
    if (name == "retrun") {
      hide();
      return rt::sendNotification(ExploreNote::SHOW_EXPLORE_MAP);
    }
    if (name == "xiaoGuo") return rt::sendNotification(ExploreNote::SHOW_EXPLORE_BUFF);
    if (name == "icon") return pickUp(node);
    if (name == "addPeople") {
      const auto button = node.as<Button>();
      if (!button) return;
      return ExploreData::showALert(ExploreData::BUY_EXPLORE_TEAM_SLOT, {this, &ExploreTeamWin::onBuySlot},
                                    button->data());
    }
    if (name == "backPage" || name == "nextPage") {
      const int step = name == "backPage" ? -1 : 1;
      const int page = currentPage_ + step;
      // Drops a step past either end: back from page 1 gives 0, and forward from page 2 of 2 gives
      // 3.
      if (page < 1 || page > pageCount_) return;
      currentPage_ = page;
      return drawPage();
    }
  }
}

}  // namespace kesra::explore
