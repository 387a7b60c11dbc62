// The treasure window's bag: the treasures with their filters and pages, the put-on, and the ways to the workshop.

#include <algorithm>

#include "data/model/ClientConfigVO.h"
#include "data/model/goods/GoodsVO.h"
#include "data/model/role/CMD_MSG_ROLE_DATA.h"
#include "engine/FZObj.h"
#include "engine/display/Button.h"
#include "engine/display/StateImage.h"
#include "engine/text/TextField.h"
#include "modules/treasure/model/ActivityWindow.h"
#include "modules/treasure/model/TreasureEvent.h"
#include "modules/treasure/view/TreasureHelpers.h"
#include "modules/treasure/view/TreasureWin.h"
#include "runtime/display/Stage.h"
#include "ui/icon/AddGoodsIconHelper.h"
#include "ui/list/ListPanel.h"
#include "ui/motion/LocalAndGlobal.h"
#include "ui/tips/TipsHelper.h"

namespace kesra::treasure {
namespace {

// Sheet whose rows for Area 1 tell setJumpButtons which of the three workshop buttons are locked
// and what their tips say.
constexpr char kJumpButtonSheet[] = "ItemSystem_ChallengeButtonConfig";
// Offset of a treasure's icon from the corner of its package picture, used by both ways of drawing
// a cell.
constexpr rt::Point kIconInset{5, 5};

}  // namespace

// ---- The bag

void TreasureWin::setUpBag() {
  // The web build draws the page into the layout's own cells. Other builds hide those cells, and
  // fillBag later puts a list in their place.
  const auto right = dic->sub("rightBF");
  const auto cells = right->all<Graph>("itemBox");
  bagCells_.clear();
  for (std::size_t i = 0; i < cells.size(); ++i) {
    const auto parts = right->sub("itemBox", static_cast<int>(i));
    // The ring is looked up with find and may be null, so each use of it is checked. The package
    // and level parts are taken as present.
    BagCell cell{cells[i], nullptr, parts->get("package"), parts->find("quan"), parts->get<TextField>("spotpage"),
                 nullptr};
    cell.level->setMouseEnabled(false);
    if (cell.ring) cell.ring->setMouseEnabled(false);
    if (isWebBuild()) {
      cell.icon = rt::make<Graph>();
      cell.icon->setPosition(cell.package->position() + kIconInset);
      // One place above the package, so the icon covers the package while parts that already lay
      // higher, such as the level text, stay on top.
      cell.root->addChildAt(cell.icon, cell.root->getChildIndex(cell.package) + 1);
      cell.root->on(rt::Click, {this, &TreasureWin::onBagCellClick});
    } else {
      cell.root->setVisible(false);
    }
    // Hidden cells are kept too, because fillBag takes the place and size of its list from the
    // first one.
    bagCells_.push_back(cell);
  }
  typeText_->setText("全部");
  rankText_->setText("全部");
  bagBack_->on(rt::Click, {this, [this] { turnBagPage(-1); }});
  bagNext_->on(rt::Click, {this, [this] { turnBagPage(1); }});
  typeButton_->on(rt::Click, {this, [this](rt::Event& click) { openFilter(true, click); }});
  rankButton_->on(rt::Click, {this, [this](rt::Event& click) { openFilter(false, click); }});
  entryTemplate_->setVisible(false);
  comboBox_->setVisible(false);
  // Measured once here; setJumpButtons divides this width among the visible buttons.
  rightWidth_ = rightBF_->width();
  for (const auto& [button, action] :
       {std::pair{levelupBtn_, TreasureEvent::kLevelUpJump}, std::pair{zhuanHuanBtn_, TreasureEvent::kConvertJump},
        std::pair{shengjieBtn_, TreasureEvent::kAdvanceJump}}) {
    button->on(rt::Click, {this, [this, action, button] { onJump(action, button); }});
  }
}

// A filter of -1 lets everything through; otherwise a treasure must match both the type and the
// rank. The result is a new list, so filtering removes nothing from the role's own bag.
GoodsList TreasureWin::bagShown() const {
  auto& treasures = GoodsVO::getInstance()->baowuArr;
  // The bag's own list is sorted in place, as the treasure window leaves it.
  sortTreasures(treasures);
  GoodsList shown;
  for (const auto& treasure : treasures) {
    if (typeFilter_ != -1 && treasure->subType != typeFilter_) continue;
    if (rankFilter_ != -1 && treasure->treasureRank != rankFilter_) continue;
    shown.push_back(treasure);
  }
  return shown;
}

// Redraws the current page after a page turn or a filter change. Another player's view gets an
// empty list and the page text 1/1.
void TreasureWin::fillBag() {
  const bool other = isOtherView();
  const GoodsList all = other ? GoodsList{} : bagShown();
  bagPages_ = other ? 1 : pagesOf(all.size(), kBagPerPage);
  // A filter can shorten the list under the current page: on page 3 with two pages left, page 2 is
  // shown. The clamp must come before the page is cut out below.
  bagPage_ = other ? 1 : std::min(bagPage_, bagPages_);
  bagPageText_->setText(std::to_string(bagPage_) + "/" + std::to_string(bagPages_));
  const GoodsList page = GoodsVO::backCurrentGoodsArr(all, bagPage_, kBagPerPage);
  if (isWebBuild()) {
    // Each cell is emptied before it is filled, so cells past the end of a short page keep no old
    // icon, and their null treasure makes a click on them do nothing.
    for (std::size_t i = 0; i < bagCells_.size(); ++i) {
      auto& cell = bagCells_[i];
      cell.icon->removeChildren();
      cell.treasure = nullptr;
      cell.level->setVisible(false);
      if (cell.ring) cell.ring->setVisible(false);
      if (other || i >= page.size()) continue;
      fillBagCell(cell.icon, cell.level, cell.ring, page[i]);
      cell.treasure = page[i];
    }
    bagNext_->setDisabled(bagPage_ >= bagPages_);
    bagBack_->setDisabled(bagPage_ <= 1);
    return;
  }
  // Built at the first fill and kept. It is four cells wide and two high, measured on the first
  // layout cell, so setUpBag has to run first.
  if (!bagList_ && !bagCells_.empty()) {
    const auto& cell = bagCells_.front().root;
    bagList_ = listInPlaceOf(cell, *rightBF_, bagDots_,
                             {.onItemInitCall = {this, &TreasureWin::fillBagListCell},
                              .w = cell->width() * 4,
                              .h = cell->height() * 2,
                              .xgap = 0,
                              .ygap = 0,
                              .yNum = 2});
  }
  if (bagList_) bagList_->setData(page);
}

// Shared by the web cells and the list cells. Level and ring are set visible or hidden on every
// call, because a reused cell may still show those of the treasure before; a shell_LV of 0 hides
// both.
void TreasureWin::fillBagCell(const rt::Ref<Graph>& holder, const rt::Ref<TextField>& level,
                              const rt::Ref<rt::Node>& ring, const rt::Ref<GoodDataVO>& treasure) {
  AddGoodsIconHelper::getInstance()->addGoodsIcon(holder, treasure, {}, true, true);
  const bool starred = treasure->shell_LV > 0;
  level->setVisible(starred);
  if (ring) ring->setVisible(starred);
  if (starred) level->setText(std::to_string(treasure->shell_LV));
}

void TreasureWin::fillBagListCell(const rt::Ref<ListPanelItem>& cell) {
  const auto treasure = cell->getData().as<GoodDataVO>();
  if (!treasure) return;
  const auto root = cell->ui<rt::Container>();
  // A list cell can be filled again with other data, so the icon holder of the last fill is found
  // by its name and removed, or the icons would pile up.
  if (const auto earlier = root->getChildByName("treasureIcon")) root->removeChild(earlier);
  const auto package = cell->part("package");
  const auto holder = rt::make<Graph>();
  holder->setName("treasureIcon");
  holder->setPosition(package->position() + kIconInset);
  root->addChildAt(holder, root->getChildIndex(package) + 1);
  const auto ring = root->getChildByName("quan");
  fillBagCell(holder, cell->part<TextField>("spotpage"), ring, treasure);
  cell->ui()->on(rt::Click, {this, &TreasureWin::onBagTap});
}

// Compares the current target, the node that carries the listener, so a click on the icon inside a
// cell still finds the cell. Empty cells are passed over.
void TreasureWin::onBagCellClick(rt::Event& click) {
  const auto target = click.currentTarget().as<rt::Node>();
  for (const auto& cell : bagCells_) {
    if (cell.root == target && cell.treasure) return putOn(cell.treasure);
  }
}

void TreasureWin::onBagTap(rt::Event& tap) {
  const auto target = tap.currentTarget().as<rt::Node>();
  if (!bagList_) return;
  for (const auto& cell : bagList_->getAllItem()) {
    if (cell->ui() && cell->ui() == target) return putOn(cell->getData().as<GoodDataVO>());
  }
}

// isClick is raised before the event goes out, and while it is set further clicks are dropped, so
// a double click asks for one put-on. Without a selected person, or in another player's view,
// nothing is sent.
void TreasureWin::putOn(const rt::Ref<GoodDataVO>& treasure) {
  if (isClick || !treasure || !selected_ || isOtherView()) return;
  isClick = true;
  TreasureEvent putting(TreasureEvent::kPutOn);
  putting.treasureVO = treasure;
  putting.personID = selected_->id;
  raise(putting);
}

// A step outside the pages is ignored: from page 1, -1 gives 0 and nothing is redrawn.
void TreasureWin::turnBagPage(int by) {
  const int page = bagPage_ + by;
  if (page < 1 || page > bagPages_) return;
  bagPage_ = page;
  fillBag();
}

// ---- The filters

void TreasureWin::openFilter(bool typeList, rt::Event& click) {
  // Keeps the opening click from travelling on to listeners higher up.
  click.stopPropagation();
  // Remembered for onFilterEntry, since the type list and the rank list share one drop-down.
  filterShowsTypes_ = typeList;
  const auto& list = typeList ? typeList_ : rankList_;
  const auto& button = typeList ? typeButton_ : rankButton_;
  const auto stage = FZObj::getInstance()->nativeStage;
  // The box hangs on the stage while open, so it is placed below in global coordinates;
  // closeFilter takes it off again.
  stage->addChild(comboBox_);
  comboBox_->setVisible(true);
  entries_->removeChildren();
  filterEntries_.clear();
  const double rowHeight = entryTemplate_->height();
  // Entries are made in list order, so an entry's index in filterEntries_ is also its index in the
  // list. onFilterEntry depends on that.
  for (std::size_t i = 0; i < list.size(); ++i) {
    const auto entry = entryTemplate_->clone();
    entry->setText(list[i].label);
    entry->setName(entryTemplate_->name());
    entry->setPosition(0, rowHeight * static_cast<double>(i));
    entry->setVisible(true);
    entry->on(rt::Click, {this, &TreasureWin::onFilterEntry});
    entries_->addChild(entry);
    filterEntries_.push_back(entry);
  }
  const double height = rowHeight * static_cast<double>(list.size());
  listBackground_->setHeight(height + 3);
  verticalLine_->setHeight(height + 2);
  downArrow_->setY(height - downArrow_->height() + 2);

  rt::Point at = button->localToGlobal({0, 0});
  if (isTouchBuild()) at = LocalAndGlobal::localToGlobal(button);
  double top = at.y + button->height() + (isWebBuild() ? 12 : 0);
  // The web build flips the box above the button when it would run off the stage. With a button at
  // y 500 and 20 high, a box of 100 and a stage of 600, top is 532, the box would end at 632, so
  // it moves to 390.
  if (isWebBuild() && top + comboBox_->height() > FZObj::getInstance()->stageHeight) {
    top = at.y - comboBox_->height() - 10;
  }
  // Puts the box's right edge 5 past the button's right edge, and never above the top of the
  // stage.
  comboBox_->setPosition(at.x - comboBox_->width() + button->width() + 5, std::max(0.0, top));
}

void TreasureWin::onFilterEntry(rt::Event& click) {
  click.stopPropagation();
  const auto entry = click.currentTarget().as<rt::Node>();
  const auto& list = filterShowsTypes_ ? typeList_ : rankList_;
  // An entry that is not found gives the end index, which equals the list's size, so the test
  // below rejects it.
  const auto index = static_cast<std::size_t>(std::ranges::find(filterEntries_, entry) - filterEntries_.begin());
  if (index < list.size()) {
    int& filter = filterShowsTypes_ ? typeFilter_ : rankFilter_;
    // Choosing the value already in force only closes the box. A new value keeps the page number,
    // which fillBag then clamps.
    if (list[index].data != filter) {
      filter = list[index].data;
      (filterShowsTypes_ ? typeText_ : rankText_)->setText(list[index].label);
      fillBag();
    }
  }
  closeFilter();
}

// Does nothing when the box is already closed or was never set.
void TreasureWin::closeFilter() {
  if (!comboBox_ || !comboBox_->visible()) return;
  comboBox_->setVisible(false);
  comboBox_->detach();
}

// ---- The ways to the workshop

void TreasureWin::setJumpButtons() {
  // The order is fixed: ButtonType 1, 2 and 3 in the sheet pick these buttons by index, and
  // tipped_ runs in the same order.
  const std::array buttons{levelupBtn_, zhuanHuanBtn_, shengjieBtn_};
  if (isOtherView()) {
    for (const auto& button : buttons) button->setVisible(false);
    return;
  }
  // Every button starts visible and enabled, so a lock that no longer applies does not linger from
  // the last call.
  for (const auto& button : buttons) {
    button->setVisible(true);
    button->setDisabled(false);
  }
  for (const rt::Value& row : XMLHelper::getDataByKey(kJumpButtonSheet, {"Area"}, {1})) {
    const int type = rt::toInt(row["ButtonType"]);
    if (type < 1 || type > 3) continue;
    const auto& button = buttons[type - 1];
    if (const RowTip tip = rowTip(row); !tip.lines.empty()) {
      if (tip.locked) button->setDisabled(true);
      setTipOnce(button, tipped_[type - 1], tip.lines);
    }
    followActivity(row, button);
  }
  // Gathered after the rows have been applied, so only buttons still visible share the width.
  std::vector<rt::Ref<Button>> shown;
  for (const auto& button : buttons) {
    if (button->visible()) shown.push_back(button);
  }
  const double width = levelupBtn_->width(), count = static_cast<double>(shown.size());
  // Equal gaps between the buttons and at both ends. With a width of 300 and two buttons of 60,
  // the gap is 60 and they stand at 60 and 180. With none shown the loop places nothing.
  const double gap = (rightWidth_ - count * width) / (count + 1);
  for (std::size_t i = 0; i < shown.size(); ++i) {
    shown[i]->setX(gap * static_cast<double>(i + 1) + shown[i]->width() * static_cast<double>(i));
  }
}

// The event carries the selected person's id and is raised before the window closes.
void TreasureWin::onJump(int action, const rt::Ref<Button>& button) {
  if (button->disabled() || !selected_) return;
  TreasureEvent jump(action);
  jump.personID = selected_->id;
  raise(jump);
  closeModel();
}

}  // namespace kesra::treasure
