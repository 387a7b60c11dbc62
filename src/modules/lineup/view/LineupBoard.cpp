// The board of the formation window: the eight places, the figures on them, the carried partner and the highlight.

#include <algorithm>
#include <cmath>

#include "data/model/ClientConfigVO.h"
#include "data/model/partner/CompanionData.h"
#include "data/model/partner/CompanionVO.h"
#include "data/model/role/CMD_MSG_ROLE_DATA.h"
#include "data/model/vo/sheetvo/PartnerSheets.h"
#include "data/utils/ConfigVO.h"
#include "data/utils/XMLHelper.h"
#include "engine/display/StateImage.h"
#include "engine/display/ToggleButton.h"
#include "engine/text/TextField.h"
#include "modules/lineup/view/LineupWin.h"
#include "res/preload/PreloadVO.h"
#include "runtime/display/Stage.h"
#include "ui/list/ListPanel.h"
#include "ui/tips/AddTipsHelp.h"
#include "ui/tips/PersonTips.h"
#include "ui/utils/DisplayHelper.h"
#include "ui/utils/InfoText.h"
#include "world/scene/actor/BaseRole.h"

namespace kesra::lineup {
namespace {

// Shown when a fighting place is picked while the counter is at its limit.
constexpr char kFull[] = "出阵人数已满！";
constexpr double kCarriedAlpha = 0.5, kSmallScale = 0.7;
/// The place's box, for the snap, begins this far in.
constexpr double kSnapLeft = 18, kSnapTop = 2;
constexpr rt::Point kHighlightStart{382, 159};
// Indexed by slot - 1, before iconFight applies the touch shift and the scale.
constexpr std::array<rt::Point, LineupWin::kSlots> kHighlight = {
    {{340, 261}, {270, 186}, {219, 263}, {172, 338}, {154, 183}, {104, 261}, {54, 341}, {-12, 261}}};
/// Later ones are drawn in front.
constexpr std::array<int, LineupWin::kSlots> kDrawingOrder = {8, 5, 2, 6, 3, 1, 7, 4};
// Figures are ordered from this child index up, so the window's first two children stay behind
// them.
constexpr int kFirstFigureIndex = 2;
/// How far a finger moves a figure before it carries it away.
constexpr double kDragStart = 10;

/// 1 front, 2 centre, 3 rear, 4 aid.
int rowType(int slot) {
  // The row number is also the skillType that may stand there: slot 1 gives 1, slot 3 gives 2,
  // slot 7 gives 3 and slot 8 gives 4. A slot has to be at least 1, as 0 would fall in the centre
  // row.
  if (slot == 1) return 1;
  if (slot <= 4) return 2;
  if (slot <= 7) return 3;
  return 4;
}

// The aid place does not count towards the limit of fighters, and neither does 0, which means off
// the board.
bool fights(int slot) { return slot >= 1 && slot < LineupSlot::kAid; }

}  // namespace

// Binds the places in slot order: index 0 is the front, 1 to 3 the centre, 4 to 6 the rear and 7
// the aid, so a slot is always its index plus 1. It must run before fillBoard, which puts the
// figures on the centres worked out here.
void LineupWin::prepareBoard() {
  const auto board = dic->sub("mybag")->sub("centre");
  figures_ = board->get<Graph>("figures");
  places_[0] = board->get<StateImage>("beforeplace");
  for (int k = 0; k < 3; ++k) {
    places_[1 + k] = board->get<StateImage>("centreplace", k);
    places_[4 + k] = board->get<StateImage>("behindplace", k);
  }
  places_[7] = board->get<StateImage>("aidplace");
  const double halfWidth = places_[0]->width() / 2, halfHeight = places_[0]->height() / 2;
  for (int slot = 0; slot < kSlots; ++slot) {
    rt::Point at = places_[slot]->position();
    // Adds up the offsets of the parents, because figures are placed in the window's coordinates.
    // A place at (10, 20) in a parent at (100, 50) lies at (110, 70); with half sizes of 30 and
    // 20, its centre is (140, 90). The first place's size serves for all.
    for (auto parent = places_[slot]->parent(); parent && parent != panelContainer; parent = parent->parent()) {
      at = {at.x + parent->x(), at.y + parent->y()};
    }
    centres_[slot] = {at.x + halfWidth, at.y + halfHeight};
  }
  highlight_ = rt::make<Graph>();
  highlight_->setPosition(kHighlightStart);
  // The highlight takes no mouse input, so clicks reach the places and figures under it.
  highlight_->setMouseEnabled(false);
  highlight_->setMouseChildren(false);
  board_->addChild(highlight_);
  hideHighlight();
  DisplayHelper::setPreLoad(
      PreloadVO::createVO(highlight_, ConfigVO::getMcPath() + "compChoose", PreloadVO::kAnimation));
  const auto tips = AddTipsHelp::getInstance();
  tips->addTips(board->get<Graph>("basebefore"),
                {"最大生命增加60%", "伤害降低40%", "免伤率增加20%", "受到的治疗效果增加40%"});
  tips->addTips(board->get<Graph>("basecentre"), {"伤害增加15%"});
  tips->addTips(board->get<Graph>("basebehind"), {"速度增加15%"});
  tips->addTips(board->get<Graph>("baseaid"), {"我方出手时有20%概率使用援军技能"});
  tips->addTips(board->get<Graph>("warNum"), {"援军不计算出战人数"});
  tips->addTips(board->get<Graph>("textRec"),
                {"悬赏金来源：", "竞技场战斗", "竞技场每日奖励", "遭遇战", "焚城令伤害排名", "深海探宝生涯奖励"});
}

// Puts the partners that already have a slot on the board and counts the fighters. waitIconArr_
// must already be as long as lineupArr_, since both share an index.
void LineupWin::fillBoard() {
  const auto rank = XMLHelper::getMRank(role()->militaryRank());
  // Without a rank row the limit is 0, and clickPlace then refuses any empty place but the aid.
  fightMaxNum_ = rank ? rank->Max_FightPartner : 0;
  fightNum_ = 0;
  showCounter();
  for (int i = 0; i < std::ssize(lineupArr_); ++i) {
    const auto& partner = lineupArr_[i];
    const int slot = partner->lineupLocation;
    // Partners off the board have slot 0 and are passed over.
    if (slot < 1 || slot > kSlots) continue;
    fightBooleanArr_[slot - 1] = true;
    waitIconArr_[i] = slot;
    // A partner without a sheet row keeps the place taken but gets no figure and is not counted.
    if (!XMLHelper::findData(PartnerTempVO::kSheet, partner->itemid)) continue;
    if (fights(slot)) {
      ++fightNum_;
      showCounter();
    }
    const auto figure = makeFigure(*partner);
    figure->setPosition(centres_[slot - 1]);
    figure->on(rt::Click, {this, &LineupWin::onFigureClick});
    addChild(figure);
    whomonsterArr_.push_back({figure, partner->id, slot});
  }
  personCeng();
}

void LineupWin::showCounter() { number_->setText(std::to_string(fightNum_) + "/" + std::to_string(fightMaxNum_)); }

// Uses the partner's own image if there is one, else its template's. On a board scaled to 0.8, the
// small template in a touch build comes out at 0.8 * 0.7 = 0.56.
rt::Ref<BaseRole> LineupWin::makeFigure(const ExItemBaseVO& partner) const {
  const auto figure = rt::make<BaseRole>(partner.imageID ? partner.imageID : partner.itemid);
  // The figures' pictures are drawn for the screen, larger on the large one and smaller on a low one; the layout
  // gives the size at which its board draws them.
  const double onBoard = figures_->scaleX();
  figure->setScale(onBoard * (isTouchBuild() && partner.itemid == kSmallTemplate ? kSmallScale : 1));
  return figure;
}

void LineupWin::allPlaces(const std::string& state, bool clickable) {
  for (const auto& place : places_) {
    place->selectState(state);
    place->setMouseEnabled(clickable);
  }
}

// Opens only the rows the partner has a skill for. A skill of type 2 whose quality does not exceed
// the partner's opens slots 2 to 4; missing skills and types outside 1 to 4 are ignored.
// offeredRows_ keeps the result for the snap in followPointer.
void LineupWin::canFight(const CompanionVO& partner) {
  allPlaces("0", false);
  offeredRows_.fill(false);
  for (const auto& skill : partner.allSkill) {
    if (!skill || skill->skillType < 1 || skill->skillType > 4 || skill->skillQuality > partner.quality) continue;
    offeredRows_[skill->skillType - 1] = true;
    for (int slot = 1; slot <= kSlots; ++slot) {
      if (rowType(slot) != skill->skillType) continue;
      places_[slot - 1]->selectState("1");
      places_[slot - 1]->setMouseEnabled(true);
    }
  }
}

// The index fits lineupArr_, waitIconArr_ and statsOf alike; -1 when no partner has the id.
int LineupWin::indexOfId(int id) const {
  const auto found = std::ranges::find(lineupArr_, id, &ExItemBaseVO::id);
  return found == lineupArr_.end() ? -1 : static_cast<int>(found - lineupArr_.begin());
}

// Only the place node itself counts, not a part inside it; 0 means no place.
int LineupWin::slotOfPlace(const rt::Ref<rt::Node>& target) const {
  for (int slot = 0; slot < kSlots; ++slot) {
    if (target && target == places_[slot]) return slot + 1;
  }
  return 0;
}

rt::Point LineupWin::pointer() const {
  const auto on = stage();
  return on ? panelContainer->globalToLocal(on->pointerPosition()) : rt::Point{};
}

// Figures are switched off during a carry so that a click on an occupied place reaches the place,
// where clickPlace decides about a swap.
void LineupWin::figuresTakeClicks(bool take) {
  for (const Figure& figure : whomonsterArr_) figure.role->setMouseEnabled(take);
}

// ---- Picking up and following

void LineupWin::newPlayerMC(int index) {
  // Starts a carry: the partner's icon is marked, a faded copy follows the pointer and only the
  // places that suit the partner stay open. The carry ends in newPerson or removeCurrentRole.
  const auto& partner = lineupArr_.at(index);
  carrying_ = true;
  canFight(*statsOf(index));
  enabledChoose();
  unChoose();
  partner->whosIcon = 1;
  // 11 marks the partner in hand; 0 means waiting, and other values are the slot on the board.
  waitIconArr_.at(index) = 11;
  carriedId_ = partner->id;
  if (carried_) carried_->detach();
  carried_ = makeFigure(*partner);
  carried_->setAlpha(kCarriedAlpha);
  // The copy lies under the pointer and would otherwise take the click meant for the place.
  carried_->setMouseEnabled(false);
  carried_->setMouseChildren(false);
  // Cleared before the direct followPointer call below, which would otherwise take a raised finger
  // for a drop. onFingerMove sets it again after the pick-up.
  dragging_ = false;
  addChild(carried_);
  figuresTakeClicks(false);
  on(rt::EnterFrame, {this, &LineupWin::followPointer});
  rt::Event frame(rt::EnterFrame.name);
  // Moves the copy to the pointer at once instead of on the next frame.
  followPointer(frame);
}

void LineupWin::followPointer(rt::Event&) {
  if (!carried_) return;
  // A finger that carried the partner away is lifted: over an offered place it puts the partner there, as a tap on
  // that place would; anywhere else it puts the carry down as a tap there would, so that no faded copy of the partner
  // stays over a place she does not stand on.
  if (const auto on = stage(); dragging_ && on && !on->isPointerDown()) {
    // Cleared first, so that one lift is handled once.
    dragging_ = false;
    if (const int slot = slotOfPlace(on->pointerTargetAt(on->pointerPosition())); slot > 0) return clickPlace(slot);
    return removeCurrentRole();
  }
  // A finger that moves carries; it does not hold for the partner's tip, which would lie over the board.
  if (dragging_) PersonTips::getInstance()->setVisible(false);
  const rt::Point at = pointer();
  rt::Point place = at;
  for (int slot = 1; slot <= kSlots; ++slot) {
    // Places of rows that are not offered do not attract the figure.
    if (!offeredRows_[rowType(slot) - 1]) continue;
    const auto& box = places_[slot - 1];
    const rt::Point corner{centres_[slot - 1].x - places_[0]->width() / 2,
                           centres_[slot - 1].y - places_[0]->height() / 2};
    // Inside the box of an offered place the figure jumps to its centre, elsewhere it follows the
    // pointer. With a box 100 wide centred at 300, the corner is at 250 and x from 268 to 350
    // snaps.
    if (at.x >= corner.x + kSnapLeft && at.x <= corner.x + box->width() && at.y >= corner.y + kSnapTop &&
        at.y <= corner.y + box->height()) {
      place = centres_[slot - 1];
    }
  }
  carried_->setPosition(place);
}

// ---- A finger's drag: a press on a portrait that leaves the list, or on a figure that moves, picks the partner up
// as a tap would, and the place where the finger is lifted takes it as a tap there would.

void LineupWin::onFingerDown(rt::PointerEvent& event) {
  pressedIndex_ = pressedFigure_ = -1;
  dragging_ = false;
  if (const auto on = stage()) pressedAt_ = on->pointerPosition();
  for (auto at = event.target().as<rt::Node>(); at && at.get() != this; at = at->parent()) {
    if (const auto figure = std::ranges::find(whomonsterArr_, at.as<BaseRole>(), &Figure::role);
        figure != whomonsterArr_.end()) {
      pressedFigure_ = figure->id;
      return;
    }
    const auto portrait = at.as<Graph>();
    const auto stats =
        portrait && list_ && portrait->name() == "headImage" ? portrait->data().as<CompanionVO>() : nullptr;
    if (stats) {
      // number is used as the partner's index in lineupArr_, and onFingerMove checks its range.
      pressedIndex_ = stats->number;
      return;
    }
  }
}

void LineupWin::onFingerMove(rt::PointerEvent&) {
  const auto on = stage();
  if (!on || !on->isPointerDown() || (pressedIndex_ < 0 && pressedFigure_ < 0)) return;
  const rt::Point at = on->pointerPosition();
  if (pressedIndex_ >= 0) {
    // Within the list a drag scrolls it.
    if (list_->globalBounds().contains(at)) return;
    // Taking the index out makes one press pick up at most one partner.
    const int index = std::exchange(pressedIndex_, -1);
    if (index < 0 || index >= std::ssize(lineupArr_)) return;
    // A partner still in hand from an earlier tap is put back before the next is taken.
    if (carrying_) removeCurrentRole();
    iconClickFun(index);
    lpSelect(index);
  } else {
    // From (100, 100), a move to (106, 107) is about 9.2 and still a tap; (106, 108) is exactly 10
    // and lifts the figure.
    if (std::hypot(at.x - pressedAt_.x, at.y - pressedAt_.y) < kDragStart) return;
    const auto figure = std::ranges::find(whomonsterArr_, std::exchange(pressedFigure_, -1), &Figure::id);
    if (carrying_ || figure == whomonsterArr_.end()) return;
    roleRemove(*figure);
  }
  // Must follow the pick-up, because newPlayerMC clears the flag; it stays false if nothing was
  // picked up.
  dragging_ = carrying_;
}

void LineupWin::onFingerUp(rt::PointerEvent&) { pressedIndex_ = pressedFigure_ = -1; }

// ---- Lifting and dropping

void LineupWin::onFigureClick(rt::PointerEvent& event) {
  event.stopPropagation();
  // During a carry the figure under a click is the place's concern, not something to lift.
  if (carrying_) return;
  const auto found = std::ranges::find(whomonsterArr_, event.currentTarget().as<BaseRole>(), &Figure::role);
  if (found != whomonsterArr_.end()) roleRemove(*found);
}

// Removes a figure and frees its slot in every record that mentions it: the figure list, the
// counter, the taken flags, the icon marks, the partner and its stats. The argument must not be an
// element of whomonsterArr_, since the erase would shift or destroy it in mid-use; callers pass a
// copy.
void LineupWin::takeOff(const Figure& figure) {
  const int index = indexOfId(figure.id);
  figure.role->detach();
  std::erase_if(whomonsterArr_, [&](const Figure& each) { return each.role == figure.role; });
  if (fights(figure.slot)) {
    --fightNum_;
    showCounter();
  }
  fightBooleanArr_.at(figure.slot - 1) = false;
  // The figure and its place are cleared even when the partner is no longer in the list.
  if (index < 0) return;
  showMark(index, false);
  waitIconArr_[index] = 0;
  lineupArr_[index]->lineupLocation = 0;
  lineupArr_[index]->whosIcon = 0;
  statsOf(index)->lineupLocation = 0;
}

void LineupWin::roleRemove(const Figure& lifted) {
  // A copy, because the reference may point into whomonsterArr_, from which takeOff erases.
  const Figure figure = lifted;
  if (figure.id == generalID_) {
    // Remembered before the figure goes, so that a cancelled carry can return the main character
    // to the same spot.
    mainSlot_ = figure.slot;
    mainPos_ = figure.role->position();
    if (isTouchBuild()) {
      for (const auto& box : lp1Boxes_) box->unselect();
      suppressCheck_ = true;
    }
  }
  takeOff(figure);
  const int index = indexOfId(figure.id);
  if (index < 0) return;
  allPlaces("1", true);
  hideHighlight();
  canChoose();
  monsterNum_ = index;
  refreshSkill(index);
  newPlayerMC(index);
}

// Decides what a tap or a drop on a place does with the partner in hand: swap, place or cancel.
// Each outcome ends the carry.
void LineupWin::clickPlace(int slot) {
  if (!carrying_) return;
  const auto occupant = std::ranges::find(whomonsterArr_, slot, &Figure::slot);
  if (occupant != whomonsterArr_.end()) {
    // The main character is never pushed off its place by another partner.
    if (occupant->id == generalID_) return removeCurrentRole();
    const int carried = indexOfId(carriedId_);
    const auto& skills = statsOf(carried)->allSkill;
    const bool fits =
        std::ranges::any_of(skills, [&](const auto& skill) { return skill && skill->skillType == rowType(slot); });
    if (!fits) return removeCurrentRole();
    const Figure replaced = *occupant;
    // The old figure leaves before the new one arrives, so a swap works on a full board: 5 of 5
    // drops to 4 and returns to 5.
    takeOff(replaced);
    return newPerson(slot);
  }
  // The aid place is open even when the fighters are at their limit.
  if (slot == LineupSlot::kAid || fightNum_ < fightMaxNum_) return newPerson(slot);
  DisplayHelper::showInfoTxt(kFull);
  removeCurrentRole();
}

void LineupWin::newPerson(int slot) {
  const int index = indexOfId(carriedId_);
  // A place can be taken without showing a figure, when fillBoard found no sheet row, so the flag
  // is checked here as well.
  if (fightBooleanArr_.at(slot - 1) || index < 0 || !carried_) return removeCurrentRole();
  if (fights(slot)) {
    ++fightNum_;
    showCounter();
  }
  fightBooleanArr_[slot - 1] = true;
  off(rt::EnterFrame, {this, &LineupWin::followPointer});
  // The carried copy itself becomes the figure on the board, so its alpha and mouse input are
  // restored.
  const auto figure = std::exchange(carried_, nullptr);
  figure->setAlpha(1);
  figure->setPosition(centres_[slot - 1]);
  figure->setMouseEnabled(true);
  figure->on(rt::Click, {this, &LineupWin::onFigureClick});
  allPlaces("1", true);
  waitIconArr_[index] = slot;
  showMark(index, true);
  whomonsterArr_.push_back({figure, carriedId_, slot});
  carrying_ = false;
  const auto& partner = lineupArr_[index];
  // Partner and stats each hold the slot; both are written so that they agree.
  partner->lineupLocation = slot;
  statsOf(index)->lineupLocation = slot;
  partner->whosIcon = 0;
  iconFight(slot);
  setFightSkill(index, slot);
  // The new figure was added last and has to be sorted in among the others.
  personCeng();
  figuresTakeClicks(true);
}

// Ends a carry without a new place. It does nothing when no partner is in hand.
void LineupWin::removeCurrentRole() {
  if (!carrying_) return;
  // The main character goes back only to a slot that it left in this opening and that is still free; else it stays
  // out, as any partner would, rather than bouncing between a taken slot and this cancel.
  if (carriedId_ == generalID_ && mainSlot_ > 0 && !fightBooleanArr_.at(mainSlot_ - 1) && carried_) {
    newPerson(mainSlot_);
    const auto main = std::ranges::find(whomonsterArr_, generalID_, &Figure::id);
    // newPerson puts the figure on the place's centre; this restores the exact position it was
    // lifted from.
    if (main != whomonsterArr_.end()) main->role->setPosition(mainPos_);
  } else {
    for (int i = 0; i < std::ssize(waitIconArr_); ++i) {
      if (waitIconArr_[i] == 11) waitIconArr_[i] = 0;
    }
    for (const auto& partner : lineupArr_) partner->whosIcon = 0;
    if (carried_) std::exchange(carried_, nullptr)->detach();
    off(rt::EnterFrame, {this, &LineupWin::followPointer});
    allPlaces("1", true);
    carrying_ = false;
  }
  figuresTakeClicks(true);
}

// Selects the skill that fits the new row. The main character takes the first of that type; others
// take the last one in the list within their quality, so with qualities 1, 2 and 3 a partner of
// quality 2 gets the second. Without a match the old skill stays.
void LineupWin::setFightSkill(int index, int slot) {
  const int type = rowType(slot);
  const auto stats = statsOf(index);
  rt::Ref<SkillVO> chosen;
  for (const auto& skill : stats->allSkill) {
    if (!skill || skill->skillType != type) continue;
    if (isMain(index)) {
      chosen = skill;
      break;
    }
    if (skill->skillQuality <= stats->quality) chosen = skill;
  }
  if (!chosen) return;
  lineupArr_[index]->skillID = chosen->skillID;
  stats->currentSkill = chosen;
  refreshSkill(monsterNum_);
}

// Sorts the figures by depth, skipping empty slots. With slots 1, 2 and 8 filled, 8 gets child
// index 2, 2 gets 3 and 1 gets 4, in front.
void LineupWin::personCeng() {
  int j = 0;
  for (const int slot : kDrawingOrder) {
    const auto figure = std::ranges::find(whomonsterArr_, slot, &Figure::slot);
    if (figure == whomonsterArr_.end()) continue;
    // The cap keeps the index within the existing children.
    setChildIndex(figure->role, std::min(kFirstFigureIndex + j++, numChildren() - 1));
  }
}

void LineupWin::iconFight(int slot) {
  rt::Point at = kHighlight.at(slot - 1);
  // Shifted first, then scaled: slot 1 in a touch build goes from (340, 261) to (344, 203), and a
  // scale of 2 makes that (688, 406).
  if (isTouchBuild()) at = {at.x + 4, at.y - 58};
  at = {at.x * scale(), at.y * scale()};
  highlight_->setPosition(at);
  highlight_->setVisible(true);
}

void LineupWin::hideHighlight() {
  // The highlight is null until prepareBoard has made it.
  if (highlight_) highlight_->setVisible(false);
}

}  // namespace kesra::lineup
