// The guild window's warehouse: pick a member, pick goods and counts into the slots, and hand them out at once.
#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "data/model/ClientConfigVO.h"
#include "data/model/tips/TipDataVO.h"
#include "data/model/tips/TipsVOType4.h"
#include "data/utils/XMLHelper.h"
#include "engine/display/Button.h"
#include "engine/display/Image.h"
#include "engine/display/ToggleButton.h"
#include "engine/text/TextField.h"
#include "modules/commonmultiuse/model/CommonMultiUseRecords.h"
#include "modules/guild/view/TouchRows.h"
#include "modules/guild/view/UnionItem.h"
#include "modules/guild/view/UnionWin.h"
#include "res/preload/PreloadVO.h"
#include "runtime/display/Shape.h"
#include "runtime/text/Markup.h"
#include "ui/tips/BagTipsWin.h"
#include "ui/tips/TipsVO.h"
#include "ui/utils/DisplayHelper.h"
#include "ui/utils/InfoText.h"

namespace kesra::guild {
namespace {

// Runs the warehouse: it shows members and goods, collects picks into the slots and sends them as
// one list. buildStore gathers the widgets, and the touch grid of buildGoodsScroll relies on the
// boxes it finds. A pick starts in onGoodsCell, which needs a receiver and asks for a count;
// callbackUnionBox takes that count off the cell, and addInOutfit turns the pick into an
// assignment and a slot icon. onAssign dispatches the assignments and clears them. These steps
// share receiver_, pending_, picked_, placed_ and assignments_, which have to stay in step with
// each other.
constexpr char kStoreRows[] = "joinguild.depository.memInfo.memList";
constexpr char kStorage[] = "joinguild.depository.itemstorage";
constexpr char kItemIcons[] = "animation/itemicon/";
constexpr rt::Point kCellOffset{5, 6};
// The two slot counts cap how many picks can wait at once; kGridLine is the number of goods boxes
// in one line of the grid.
constexpr int kWebSlots = 5, kTouchSlots = 7, kGridLine = 4;
constexpr std::size_t kWebCells = 10;

std::string storePath(std::string_view list, int row, std::string_view part) {
  return fmt::format("{}.{}.{}", list, row, part);
}

// May return null, so callers test it before adding or removing a tip.
rt::Ref<BagTipsWin> storeTips() { return TipsVO::getInstance()->bagTipsWin; }

/// Takes the goods cells out of a holder, above its background.
void emptyHolder(const rt::Ref<Graph>& holder) {
  // Counting down keeps the remaining indexes valid as children are removed: with three children,
  // 2 goes, then 1. Child 0 is taken to be the background and stays, so a holder needs one before
  // cells are added.
  for (int i = holder->numChildren() - 1; i >= 1; --i) {
    const auto child = holder->getChildAt(i);
    // The tip is unregistered before the cell leaves the holder, so the tips window is not left
    // with a cell that is no longer shown.
    if (const auto cell = child.as<UnionItem>(); cell && storeTips()) storeTips()->removeTip(cell);
    holder->removeChildAt(i);
  }
}

}  // namespace

// Member rows follow the pattern of buildPeople, with handlers holding a row number because
// storeRows_ may move while it grows.
void UnionWin::buildStore() {
  const auto boxes = widgets<rt::Container>(kStoreRows);
  for (int i = 0; i < static_cast<int>(boxes.size()); ++i) {
    StoreMemberRow row{boxes[i], widget<TextField>(storePath(kStoreRows, i, "duties")),
                       widget<TextField>(storePath(kStoreRows, i, "name")),
                       widget<TextField>(storePath(kStoreRows, i, "alldevote")),
                       widget<ToggleButton>(storePath(kStoreRows, i, "memberChoose"))};
    row.memberChoose->on(rt::Click, {this, [this, i] {
                                       if (storeScroll_ && storeScroll_->dragged()) return;
                                       pickStoreMember(i);
                                     }});
    storeRows_.push_back(row);
  }
  storePager_ = pager("joinguild.depository.memInfo", PageType::WarehouseList);
  goodsPager_ = pager(kStorage, PageType::WarehouseItem);
  for (const auto& box : widgets<rt::Container>(std::string(kStorage) + ".package")) {
    (void)box;
    // The vector's current size serves as the next box number, so the boxes are looked up as 0, 1,
    // 2 and so on.
    goodsBoxes_.push_back(
        widget<Graph>(storePath(std::string(kStorage) + ".package", static_cast<int>(goodsBoxes_.size()), "itemBox")));
  }
  // The mouse build pages ten goods at a time; the touch builds scroll lines of four.
  if (isWebBuild()) {
    // The surplus boxes are hidden before resize drops them from the vector; afterwards nothing
    // here could reach them.
    for (std::size_t k = kWebCells; k < goodsBoxes_.size(); ++k) goodsBoxes_[k]->parent()->setVisible(false);
    if (goodsBoxes_.size() > kWebCells) goodsBoxes_.resize(kWebCells);
  }
  slots_ = widgets<Graph>(std::string(kStorage) + ".outfit");
  // Sized after the cut above, because drawGoods indexes cells_ and goodsBoxes_ with the same
  // number.
  cells_.resize(goodsBoxes_.size());
  assign_ = widget<Button>(std::string(kStorage) + ".assign");
  cancel_ = widget<Button>(std::string(kStorage) + ".cancel");
  nameTarget_ = widget<TextField>(std::string(kStorage) + ".nameTarget");
  assign_->on(rt::Click, {this, &UnionWin::onAssign});
  cancel_->on(rt::Click, {this, &UnionWin::onCancel});
}

// Turns the fixed boxes into a window over a longer list. The boxes themselves never travel
// further than one line; onGoodsScroll shifts them by the remainder and redraws their contents.
// buildStore must have filled goodsBoxes_ before this runs.
void UnionWin::buildGoodsScroll() {
  // The line pitch is measured from box 4, the first of the second line, so a grid of one line or
  // less cannot scroll.
  if (goodsBoxes_.size() <= kGridLine) return;
  const auto grid = widget<rt::Container>(std::string(kStorage) + ".package")->parent();
  const auto& first = goodsBoxes_.front()->parent();
  goodsTop_ = first->y();
  goodsPitch_ = goodsBoxes_[kGridLine]->parent()->y() - goodsTop_;
  const double lines = std::ceil(static_cast<double>(goodsBoxes_.size()) / kGridLine);
  // The visible area is one line shorter than the grid. With 16 boxes and a pitch of 70, four
  // lines exist but the area is 3 * 70 = 210 high; the fourth line is what slides into view during
  // a scroll.
  const rt::Rect area{first->x(), goodsTop_, kGridLine * (goodsBoxes_[1]->parent()->x() - first->x()),
                      (lines - 1) * goodsPitch_};
  const auto inner = rt::make<rt::Container>();
  // The boxes move into a container of their own so that the mask clips them and nothing else in
  // the grid.
  for (const auto& box : goodsBoxes_) inner->addChild(box->parent());
  const auto mask = rt::make<rt::Shape>();
  mask->graphics().beginFill(0x000000);
  mask->graphics().drawRect(area.x, area.y, area.width, area.height);
  mask->graphics().endFill();
  grid->addChild(inner);
  grid->addChild(mask);
  inner->setMask(mask);
  goodsScroll_ = rt::make<MouseScrollbar>(
      grid,
      MouseScrollbarOptions{.area = area,
                            .maxPixel = 0,
                            .moveAccelerate = 10,
                            .onValueChange = {this, [this](const rt::Ref<MouseScrollbar>&) { onGoodsScroll(); }}});
}

void UnionWin::onGoodsScroll() {
  // A pitch of 0 would make the division below meaningless, so nothing moves until
  // buildGoodsScroll has measured one.
  if (!goodsScroll_ || goodsPitch_ <= 0) return;
  const int value = goodsScroll_->value();
  // Splits the scroll value into whole lines and a remainder. At value 150 with pitch 70, two
  // lines have passed, so the first entry is 2 * 4 = 8, and all boxes sit 10 pixels higher.
  const int first = static_cast<int>(std::floor(value / goodsPitch_)) * kGridLine;
  const double offset = std::fmod(value, goodsPitch_);
  for (std::size_t k = 0; k < goodsBoxes_.size(); ++k) {
    goodsBoxes_[k]->parent()->setY(goodsTop_ + static_cast<double>(k / kGridLine) * goodsPitch_ - offset);
  }
  // Cells are rebuilt only when the first entry changes. Movement within a line just shifts the
  // boxes, which avoids recreating icons and tips at each step.
  if (first == goodsFirst_ || !goods_) return;
  drawGoods(goods_, first);
}

// Opening and the member list

void UnionWin::openWarehouseWin() {
  if (!isInit()) return;
  switchView(depository_, tabs_.size() > 2 ? tabs_[2] : nullptr);
  if (isTouchBuild()) leftListInfo_->setVisible(false);
  nameTarget_->setText("");
  for (const StoreMemberRow& row : storeRows_) row.box->setVisible(false);
  storePager_.text->setText("1/1");
}

// Here page comes before pages. As with the member tab, the list is complete and the page is cut
// out of it by index.
void UnionWin::initWarehouseList(int page, int pages, const MemberRows& members) {
  if (!isInit()) return;
  setPage(storePager_, page, pages);
  for (StoreMemberRow& row : storeRows_) {
    for (const auto& text : {row.duties, row.name, row.alldevote}) text->setText("");
    row.box->setVisible(false);
    // A cleared row must forget its member, or pickStoreMember could still make that member the
    // receiver.
    row.member = nullptr;
  }
  storeMembers_ = members;
  storePage_ = page;
  if (storeScroll_) return storeScroll_->setCount(static_cast<int>(members.size()));
  const int rows = static_cast<int>(storeRows_.size());
  for (int k = 0; k < rows; ++k) {
    const int index = (page - 1) * rows + k;
    if (index >= 0 && index < static_cast<int>(members.size())) fillStoreMember(k, index);
  }
}

void UnionWin::fillStoreMember(int rowIndex, int item) {
  StoreMemberRow& row = storeRows_.at(rowIndex);
  const auto& member = storeMembers_.at(item);
  // The colour is written to the shared member entry because pickStoreMember reads it for the
  // target name, so a member has to be filled into a row before it is picked.
  member->color = XMLHelper::getColorByQualityByPartner(member->baseCharacter.quality);
  row.duties->setText(member->position);
  row.name->setHtmlText(rt::inColor(member->color, rt::escapeMarkup(member->name)));
  row.alldevote->setText(fmt::format("{}", static_cast<long long>(member->contribution)));
  row.member = member;
  // The mark follows the playerID, so it returns to the right member after paging or scrolling.
  // The test against 0 keeps it off while no receiver is chosen.
  member->playerID == receiver_&& receiver_ != 0 ? row.memberChoose->select() : row.memberChoose->unselect();
  row.box->setVisible(true);
}

void UnionWin::pickStoreMember(int rowIndex) {
  for (const StoreMemberRow& row : storeRows_) row.memberChoose->unselect();
  StoreMemberRow& row = storeRows_.at(rowIndex);
  row.memberChoose->select();
  // Recording the press here lets the cancel button work again, since onCancel ignores a press
  // that directly follows its own.
  lastTouched_ = row.memberChoose;
  if (!row.member) return;
  receiver_ = row.member->playerID;
  nameTarget_->setHtmlText(rt::inColor(row.member->color, rt::escapeMarkup(row.member->name)));
}

// Goods

void UnionWin::flipUnionGoodsInfo(int page, int pages, const rt::Ref<BattleResultStoreHouseUnionVO>& goods) {
  if (!isInit()) return;
  goodsPage_ = page;
  goods_ = goods;
  // No real first entry is -1, so the comparison in onGoodsScroll cannot mistake the new list for
  // the one already drawn.
  goodsFirst_ = -1;
  goodsPager_.text->setText("1/1");
  if (goodsScroll_) {
    // The touch grid holds every entry; it scrolls by whole lines.
    const int count = goods ? static_cast<int>(goods->arr.size()) : 0;
    // Part lines count as whole ones: 18 entries need ceil(18 / 4) = 5 lines, which is 350 pixels
    // at a pitch of 70.
    goodsScroll_->setMaxPixel(static_cast<int>(std::ceil(count / static_cast<double>(kGridLine)) * goodsPitch_));
    goodsScroll_->setValue(0);
    drawGoods(goods, 0);
    // The cells are already drawn from entry 0, so this call only puts the boxes back at zero
    // offset.
    onGoodsScroll();
  } else {
    // Without the scroller the page picks the start: page 2 with 10 boxes begins at entry 10.
    drawGoods(goods, (page - 1) * static_cast<int>(goodsBoxes_.size()));
  }
  setPage(goodsPager_, page, pages);
}

void UnionWin::initUnionGoodsInfo(int page, int pages, const rt::Ref<BattleResultStoreHouseUnionVO>& goods) {
  if (!isInit()) return;
  flipUnionGoodsInfo(page, pages, goods);
  clearOutfit();
}

// All holders are emptied first, even when goods is null, so boxes past the end of the list show
// only their background. Filling reads goods_, so the argument has to be the same list.
void UnionWin::drawGoods(const rt::Ref<BattleResultStoreHouseUnionVO>& goods, int first) {
  goodsFirst_ = first;
  for (std::size_t k = 0; k < goodsBoxes_.size(); ++k) {
    emptyHolder(goodsBoxes_[k]);
    cells_[k] = nullptr;
  }
  if (!goods) return;
  for (int k = 0; k < static_cast<int>(goodsBoxes_.size()); ++k) {
    const int entry = first + k;
    if (entry >= 0 && entry < static_cast<int>(goods->arr.size())) fillGoodsCell(k, entry);
  }
}

void UnionWin::fillGoodsCell(int cellIndex, int entryIndex) {
  const MSG_UNION_STOREHOUSE& entry = goods_->arr.at(entryIndex);
  const rt::Value item = XMLHelper::findData("ItemSystem_Item", entry.itemID);
  if (!item.isMap()) return;  // An item the table lacks leaves its cell empty.
  const auto cell = rt::make<UnionItem>();
  cell->setPosition(kCellOffset);
  cell->remaining = entry.num;
  cell->taken = 0;
  // The entry number leads back from a cell to its record in goods_, where addInOutfit finds the
  // storehouse id and writes the new count.
  cell->entry = entryIndex;
  goodsBoxes_[cellIndex]->addChild(cell);
  cells_[cellIndex] = cell;
  const std::string name =
      fmt::format("<font color='#{:06x}'>{}</font>", XMLHelper::getColorByQuality(rt::toInt(item["Item_Quality"])),
                  rt::escapeMarkup(rt::toText(item["Item_Name"])));
  cell->setObj(rt::make<TipDataVO>(
      TipKind::kGuild,
      rt::make<TipsVOType4>(name, rt::inColor(0xFFFFFF, rt::escapeMarkup(rt::toText(item["Item_Desc"]))))));
  if (const auto tips = storeTips()) tips->showTip(cell);
  cell->on(rt::Click, {this, [this, cell] { onGoodsCell(cell); }});
  // The count shown is what is left when the icon comes: the player may have taken some meanwhile.
  DisplayHelper::setPreLoad(PreloadVO::createVO(cell->iconHolder(), kItemIcons + rt::toText(item["Item_Icon"]),
                                                PreloadVO::kImage, {this, [cell](const rt::Ref<PreloadVO>& loaded) {
                                                                      cell->setIcon(loaded->component);
                                                                      cell->setCount(cell->remaining);
                                                                    }}));
}

void UnionWin::onGoodsCell(const rt::Ref<UnionItem>& cell) {
  if (goodsScroll_ && goodsScroll_->bMovingLastClick()) return;
  lastTouched_ = cell;
  pending_ = cell;
  const int limit = isWebBuild() ? kWebSlots : kTouchSlots;
  // Asks the player to choose a member first: each assignment line is created with a receiver, and
  // addInOutfit stops without one.
  if (receiver_ == 0) return void(DisplayHelper::showInfoTxt("请先选择您要嘉奖的公会成员!"));
  if (static_cast<int>(picked_.size()) >= limit) return void(DisplayHelper::showInfoTxt("宝箱分配栏已满!"));
  auto ask = rt::make<commonmultiuse::CommonMultiUseShowVo>();
  ask->itemName = "宝箱分配";
  ask->noteName = "UnionBox";
  // The dialog's upper limit is what the cell has left, not the original count, so goods already
  // picked are not offered twice.
  ask->useMax = cell->remaining;
  if (sendUnionBox_) sendUnionBox_("CommonMultiUseShow", ask);
}

// Applies the chosen count to pending_, the cell last pressed. The slot limit is checked again and
// also held to the number of slots the layout has.
void UnionWin::callbackUnionBox(int count) {
  if (!isInit() || !pending_ || pending_->remaining <= 0) return;
  const int limit = std::min<int>(isWebBuild() ? kWebSlots : kTouchSlots, static_cast<int>(slots_.size()));
  if (static_cast<int>(picked_.size()) >= limit) return;
  // Keeps the count within the stock: asking for 10 of 8 takes 8. The check above ensures that
  // remaining is positive, so clamp gets a valid range.
  const int taken = std::clamp(count, 0, pending_->remaining);
  pending_->remaining -= taken;
  pending_->taken = taken;
  pending_->setCount(pending_->remaining);
  // The same cell may be picked again: taking 3 and then 2 from 8 leaves 3 and makes two picks,
  // each with its own slot and assignment.
  picked_.push_back(pending_);
  addInOutfit();
}

void UnionWin::addInOutfit() {
  // placed_ counts the picks already turned into assignments, so each call handles only the new
  // ones. An early return leaves it unchanged, and that pick is tried again on the next call.
  for (; placed_ < static_cast<int>(picked_.size()); ++placed_) {
    const auto& cell = picked_[placed_];
    if (receiver_ == 0 || picked_.empty()) return void(DisplayHelper::showInfoTxt("宝箱分配的对象缺失!"));
    MSG_UNION_STOREHOUSE& entry = goods_->arr.at(cell->entry);
    assignments_.push_back({receiver_, entry.storehouseID, cell->taken});
    const auto shown = rt::make<UnionItem>();
    shown->setPosition(kCellOffset);
    // The copy in the slot is only for show and takes no presses.
    shown->setMouseEnabled(false);
    if (placed_ < static_cast<int>(slots_.size())) slots_[placed_]->addChild(shown);
    // Copied by value for the icon callback, because a later pick from the same cell overwrites
    // cell->taken.
    const int taken = cell->taken;
    const rt::Value item = XMLHelper::findData("ItemSystem_Item", entry.itemID);
    DisplayHelper::setPreLoad(PreloadVO::createVO(shown->iconHolder(), kItemIcons + rt::toText(item["Item_Icon"]),
                                                  PreloadVO::kImage,
                                                  {this, [shown, taken](const rt::Ref<PreloadVO>& loaded) {
                                                     shown->setIcon(loaded->component);
                                                     shown->setCount(taken);
                                                   }}));
    // Written back to the list because cells are discarded on paging and scrolling; a cell rebuilt
    // for this entry then starts from the reduced count.
    entry.num = cell->remaining;
  }
}

void UnionWin::onAssign() {
  // All lines go to the member chosen now. If goods were picked for member 7 and member 9 was
  // chosen afterwards, everything goes to 9.
  for (AssignedItem& line : assignments_) line.receiverID = receiver_;
  if (assignments_.empty()) return;
  // The event carries a pointer to this local copy, so the list stays intact even if a listener
  // causes clearOutfit to empty assignments_. The pointer ends with this call; a listener that
  // needs the lines later must copy them.
  const std::vector<AssignedItem> lines = assignments_;
  UnionEvent::dispatchOn(*this, UnionEvent::UPDATA, UnionEvent::ASSIGN_WAREHOUSE, 0, &lines);
  clearOutfit();
}

// Resets the picks, the count of placed ones and the assignments together; clearing picked_ but
// not placed_ would make addInOutfit skip the next picks. Counts already taken off the goods
// entries are not given back here.
void UnionWin::clearOutfit() {
  for (const auto& slot : slots_) emptyHolder(slot);
  placed_ = 0;
  picked_.clear();
  assignments_.clear();
  receiver_ = 0;
  for (const StoreMemberRow& row : storeRows_) row.memberChoose->unselect();
}

void UnionWin::onCancel() {
  // A second cancel with nothing pressed between is ignored.
  if (lastTouched_.lock() == cancel_) return;
  // Choosing a member or a goods cell replaces this mark, after which cancel raises its event
  // again.
  lastTouched_ = cancel_;
  raise(UnionEvent::CANCEL_WAREHOUSE);
}

// Goes back to the warehouse by raising its menu action, with the tabs unselected first, and
// leaves the slots themselves untouched.
void UnionWin::cancelAssignStoreBox() {
  if (!isInit()) return;
  unselectTabs();
  raise(UnionEvent::MENU_ACTION, UnionMenu::WAREHOUSE);
}

// Raises the same event as onCancel but without the check for a repeated press.
void UnionWin::onWarehouseCancel() {
  if (!isInit()) return;
  raise(UnionEvent::CANCEL_WAREHOUSE);
}

}  // namespace kesra::guild
