/*
 * Builds the bag window from its layout and draws the current tab, as fixed page cells on the web
 * build or as a scrolling list on the touch builds. Opening, changing tab and turning a page share
 * one path: page() settles the page number and cuts out its records, then redraw() passes them to
 * drawWebCells() or has lpInit() refill the list. Each icon's tip data carries its cell number,
 * which the click code hands back to highlight(). init() has to come first, since the other
 * methods use the widgets it takes.
 */
#include "modules/bag/view/BagWin.h"

#include <algorithm>

#include "data/model/ClientConfigVO.h"
#include "data/model/goods/GoodsVO.h"
#include "data/model/role/CMD_MSG_ROLE_DATA.h"
#include "data/model/story/MyMap.h"
#include "data/model/tips/TipDataVO.h"
#include "engine/display/Button.h"
#include "engine/display/StateImage.h"
#include "engine/display/ToggleButton.h"
#include "engine/text/TextField.h"
#include "modules/bag/model/BagStore.h"
#include "modules/bag/view/BagEvent.h"
#include "ui/icon/AddGoodsIconHelper.h"
#include "ui/list/ListPanel.h"
#include "ui/tips/AddTipsHelp.h"
#include "ui/tips/BagTipsWin.h"
#include "ui/tips/TipsVO.h"
#include "ui/utils/DisplayHelper.h"
#include "ui/win/UILayoutKey.h"

namespace kesra::bag {
namespace {

constexpr int kTabs = 5;
constexpr char kSellTip[] = "单击打开出售列表,单击要出售的道具添加到出售列表";
/// The touch list: six columns of four in view.
constexpr int kListColumns = 6, kListRows = 4;
constexpr double kListX = 15;
constexpr char kCellContent[] = "bagCell";

// Pads to the two digits used in the layout's names: 1 gives "01" and 12 gives "12".
std::string twoDigits(int n) { return (n < 10 ? "0" : "") + std::to_string(n); }

}  // namespace

void BagWin::init() {
  BaseWin::init();
  setMode(true);
  rect_ = {0, 0, width(), height()};
  takeWidgets();
  pageSize_ = isWebBuild() ? kWebPageSize : kTouchPageSize;
  if (isTouchBuild()) {
    // The laid-out boxes only give way to the list here; lpInit() still uses the first one as its
    // cell template.
    for (int i = 0; i < kTouchPageSize && i < std::ssize(bagbox_); ++i) bagbox_[i]->setVisible(false);
    // The list draws its own highlights; the treasure badges are the pages'.
    for (const auto& light : mouseover_) light->setVisible(false);
  } else {
    pagePoint_->setVisible(false);
  }
  sellState_.fill(0);
  // Kept from here on, because openSellPanel() places the sell panel at this x.
  contentWidth_ = contentWidth();
  setVisible(false);
  if (isWebBuild()) itemsell_->setVisible(false);
  AddTipsHelp::getInstance()->addTips(sellBtn_, {kSellTip});
  for (const auto& badge : xiaoQuanr_) {
    badge->setMouseEnabled(false);
    badge->setVisible(false);
  }
  for (const auto& level : numstar_) {
    level->setMouseEnabled(false);
    level->setVisible(false);
  }
  spotpage_->setAutoSize(rt::AutoSize::Center);
  if (isWebBuild()) makeWebCells();
  for (int slot = 0; slot < kSellSlots; ++slot) writeSlot(slot, nullptr);
  on(rt::Click, {this, &BagWin::onClick});
  raise(BagEvent::kBuilt);
  // If a listener of kBuilt has shown the window by now, the anchors are put here, because
  // setVisible() leaves them out until isInit() holds.
  if (visible()) registerAnchors();
}

void BagWin::takeWidgets() {
  const auto body = dic->sub("mybag");
  close_ = body->get<Button>("close_1");
  sellBtn_ = body->get<Button>("normalbtn");
  tabs_ = body->all<ToggleButton>("baglabel.labelbtn");
  backPage_ = body->get<Button>("pageBox.backPage");
  nextPage_ = body->get<Button>("pageBox.nextPage");
  spotpage_ = body->get<TextField>("pageBox.spotpage");
  bagbox_ = body->all<Graph>("gezi.bagbox");
  mouseover_ = body->all("gezi.mouseover");
  xiaoQuanr_ = body->all("gezi.xiaoQuanr");
  numstar_ = body->all<TextField>("gezi.numstar");
  gezi_ = body->get<Graph>("gezi");
  pagePoint_ = body->get<StateImage>("pagePoint");
  itemsell_ = body->get<Graph>("itemsell");
  sellAllBtn_ = body->get<Button>("itemsell.normalbtn");
  cancelBtn_ = body->get<Button>("itemsell.cancel");
  sellCloseBtn_ = body->get<Button>("itemsell.close");
  // The touch builds' sell panel stays open.
  if (isTouchBuild()) sellCloseBtn_->setVisible(false);
  for (int slot = 0; slot < kSellSlots; ++slot) {
    slotNames_[slot] = body->get<TextField>("itemsell.yaoji_" + twoDigits(slot + 1));
    // The fixed 0 fits nine slots, shuliang_01 to shuliang_09; a tenth would ask for shuliang_010.
    slotCounts_[slot] = body->get<TextField>("itemsell.shuliang_0" + std::to_string(slot + 1));
  }
}

// Attaches only the holders; drawWebCells() adds icon and count on each draw. The layout must
// supply at least 20 boxes, because at() throws on a missing one.
void BagWin::makeWebCells() {
  cells_.clear();
  cellSize_ = {bagbox_.at(0)->width(), bagbox_.at(0)->height()};
  for (int i = 0; i < kWebPageSize; ++i) {
    Cell cell{rt::make<Graph>(), rt::make<Graph>(), countText(0)};
    cell.holder->setMouseEnabled(false);
    cell.icon->setMouseChildren(false);
    bagbox_.at(i)->addChild(cell.holder);
    cells_.push_back(cell);
  }
}

rt::Ref<TextField> BagWin::countText(int count) const {
  const auto text = rt::make<TextField>();
  text->setAutoSize(rt::AutoSize::Left);
  // The count is added above the icon, so it must not take the click meant for the stack.
  text->setMouseEnabled(false);
  text->setSelectable(false);
  DisplayHelper::setTxtStyle(text);
  text->setText(std::to_string(count));
  return text;
}

void BagWin::raise(int action, const rt::Ref<GoodDataVO>& goods) {
  BagEvent event(action);
  if (goods) event.useGoods = goods;
  dispatch(event);
}

void BagWin::setVisible(bool visible) {
  BaseWin::setVisible(visible);
  // rect_ and the widgets that registerAnchors() reads are set by init(), so before it only the
  // base state changes.
  if (!isInit()) return;
  followStack(UILayoutKey::BAG_WIN_KEY, isWebBuild() ? std::nullopt : std::optional(rect_));
  if (visible) registerAnchors();
}

// Each showing puts the first box under "1702" again. A later draw puts the first cell's icon
// there on the web build and removes the key on the touch builds. at(3) needs a layout with four
// tabs or more.
void BagWin::registerAnchors() {
  const auto& anchors = role()->displayList;
  anchors->put("1701", tabs_.at(3));
  anchors->put("1702", bagbox_.at(0));
  anchors->put("1703", close_);
}

void BagWin::dispose() {
  if (list_) list_->dispose();
  // With list_ null, a later lpInit() makes a new list instead of refilling the disposed one.
  list_ = nullptr;
  listHighlights_.clear();
  cells_.clear();
  BaseWin::dispose();
}

// ---- Opening, tabs and pages

void BagWin::initialization() {
  unChoose();
  for (int i = 0; i < std::ssize(tabs_); ++i) i == 0 ? tabs_[i]->select() : tabs_[i]->unselect();
  if (isWebBuild()) {
    initWinXY();
  } else {
    setTouchSellMode(false);
  }
  // initWinXY() returns early while the sell panel is hidden, so the sell list is emptied here for
  // either build.
  bagSellinit();
  paixu();
  goodsType_ = 1;
  // currentPage_ is not reset: a window left on page 3 opens on page 3 of the first tab, or on its
  // last page if it has fewer. Sorting comes before this, as page() cuts from the list's present
  // order.
  page(BagStore::tabList(goodsType_));
  redraw();
}

// Asks each control whether it contains the event's target, so a click on a button's child counts
// too, and the first match ends the search. Clicks on stacks don't arrive here, since iconClick()
// stops them.
void BagWin::onClick(rt::PointerEvent& event) {
  const auto target = event.target();
  for (int i = 0; i < std::ssize(tabs_) && i < kTabs; ++i) {
    if (tabs_[i]->contains(target.as<rt::Node>())) return selectTab(i);
  }
  const auto hit = [&](const rt::Ref<Button>& button) { return button && button->contains(target.as<rt::Node>()); };
  if (hit(backPage_)) return turnPage(-1);
  if (hit(nextPage_)) return turnPage(+1);
  if (hit(close_)) return raise(BagEvent::kClose);
  if (hit(sellBtn_)) return switchSellMode();
  if (hit(sellCloseBtn_) && itemsell_->visible()) return initWinXY();
  if (hit(cancelBtn_)) {
    if (isWebBuild() && itemsell_->visible()) return initWinXY();
    // The comma makes both calls run: sell mode ends, then the sell list is emptied.
    if (isTouchBuild() && !cancelBtn_->disabled()) return setTouchSellMode(false), bagSellinit();
    return;
  }
  if (hit(sellAllBtn_)) {
    // The event goes out even with no stack marked. Its list is then empty and sellTotalNum_ is 0,
    // which redraw() takes as no batch.
    BagEvent sale(BagEvent::kSellAll);
    sale.sellGoodsId = sellGoods();
    dispatch(sale);
  }
}

void BagWin::selectTab(int index) {
  for (const auto& tab : tabs_) tab->unselect();
  tabs_.at(index)->select();
  // Tabs count from 0 and goodsType_ from 1, so index 2 means type 3. A click on the current tab
  // only sets the buttons again and keeps the page.
  if (goodsType_ == index + 1) return;
  unChoose();
  goodsType_ = index + 1;
  currentPage_ = 1;
  page(BagStore::tabList(goodsType_));
  redraw();
}

void BagWin::turnPage(int by) {
  const GoodsList& list = BagStore::tabList(goodsType_);
  // Recounts totalPage_ first, because the list may have changed length since the last draw and
  // the test below relies on it.
  if (by > 0) page(list);
  if ((by < 0 && currentPage_ <= 1) || (by > 0 && currentPage_ >= totalPage_)) return;
  unChoose();
  currentPage_ += by;
  page(list);
  redraw();
}

void BagWin::page(const GoodsList& list) {
  // Rounds up: at 20 per page, 41 stacks give (41 + 19) / 20 = 3 pages and 40 give 2. An empty
  // list still counts as one page, which keeps the clamp's bounds in order and shows "1/1".
  totalPage_ = std::max(1, static_cast<int>((list.size() + pageSize_ - 1) / pageSize_));
  currentPage_ = std::clamp(currentPage_, 1, totalPage_);
  spotpage_->setText(std::to_string(currentPage_) + "/" + std::to_string(totalPage_));
  currentGoodsArr_ = GoodsVO::backCurrentGoodsArr(list, currentPage_, pageSize_);
}

void BagWin::redraw() {
  // A batch sale on the touch builds rebuilds the list at its last reply only.
  if (isTouchBuild() && sellTotalNum_ != 0 && sellCurrentNum_ != sellTotalNum_) {
    // sellGoods() starts the count at 1. With three entries the first two replies raise it to 2
    // and 3 and return; the third finds 3 equal to 3 and draws.
    ++sellCurrentNum_;
    return;
  }
  sellTotalNum_ = sellCurrentNum_ = 0;
  infoEvent(currentGoodsArr_);
}

// The touch list scrolls through the whole tab, so the page in records matters to the web cells
// only.
void BagWin::infoEvent(const GoodsList& records) {
  if (isWebBuild()) return drawWebCells(records);
  lpInit(BagStore::tabList(goodsType_));
}

// ---- Drawing

void BagWin::drawWebCells(const GoodsList& records) {
  if (const auto tips = TipsVO::getInstance()->bagTipsWin) tips->unShowTip();
  // The first pass clears every cell, so a shorter page leaves nothing behind from the last draw.
  // Click handlers come off here and go back on filled cells only.
  for (int i = 0; i < std::ssize(cells_); ++i) {
    const Cell& cell = cells_[i];
    cell.icon->setVisible(false);
    cell.holder->removeChildren();
    cell.icon->removeChildren();
    cell.icon->off(rt::Click, {this, &BagWin::iconClick});
    cell.holder->addChild(cell.icon);
    cell.holder->addChild(cell.count);
    cell.count->setVisible(false);
    if (i < std::ssize(xiaoQuanr_)) xiaoQuanr_[i]->setVisible(false);
    if (i < std::ssize(numstar_)) numstar_[i]->setVisible(false);
  }
  if (!cells_.empty()) role()->displayList->put("1702", cells_.front().icon);
  for (int i = 0; i < std::ssize(records) && i < std::ssize(cells_); ++i) {
    const auto& goods = records[i];
    const Cell& cell = cells_[i];
    cell.count->setText(std::to_string(goods->maxNum));
    cell.count->setVisible(true);
    AddGoodsIconHelper::getInstance()->addGoodsIcon(cell.icon, goods, {}, true);
    placeInCell(cell.icon, cellSize_.width);
    // The bound is tested on numstar_ alone, so the layout must give at least as many xiaoQuanr_
    // badges.
    if (goods->type == ItemType::kTreasure && goods->shell_LV > 0 && i < std::ssize(numstar_)) {
      xiaoQuanr_.at(i)->setVisible(true);
      numstar_[i]->setText(std::to_string(goods->shell_LV));
      numstar_[i]->setVisible(true);
    }
    // Here gzNum is the place within the page, while lpBack() stores the place within the whole
    // tab. highlight() expects the one that belongs to its build.
    if (const auto tip = cell.icon->obj().as<TipDataVO>()) tip->gzNum = i;
    cell.icon->setMouseEnabled(true);
    cell.icon->on(rt::Click, {this, &BagWin::iconClick});
    cell.icon->setVisible(true);
    // The sale mark lives on the record, so the light returns after a page or tab change although
    // unChoose() has put it out.
    if (goods->sellWhere != 0) highlight(i, true);
  }
}

void BagWin::lpInit(const GoodsList& records) {
  if (!list_) {
    const auto& cellTemplate = bagbox_.at(0);
    cellSize_ = {cellTemplate->width(), cellTemplate->height()};
    list_ = rt::make<ListPanel>(cellTemplate, ListPanelOptions{.onItemInitCall = {this, &BagWin::lpBack},
                                                               .onItemCreateCall = {this, &BagWin::sizeCell},
                                                               .type = ScrollView::kHorizontal,
                                                               .w = cellSize_.width * kListColumns,
                                                               .h = cellSize_.height * kListRows,
                                                               .xgap = 0,
                                                               .ygap = 0,
                                                               .yNum = kListRows});
    list_->setX(kListX);
    list_->setScrollBarType(1);
    gezi_->addChild(list_);
    list_->showPagePoint(pagePoint_);
    list_->setIsShowPagePoint(true);
  } else {
    for (const auto& cell : list_->getAllItem()) emptyCell(cell);
  }
  // The old lights left with the cells' contents; lpBack() enters new ones as it draws.
  listHighlights_.clear();
  // Must be set before setData(), as lpBack() looks its records up here.
  listRecords_ = records;
  role()->displayList->remove("1702");
  // Fills whole columns of four, with at least 24 cells: 10 records give 24 cells, and 25 give 28,
  // the last three empty.
  const int cells =
      std::max(kTouchPageSize, static_cast<int>((records.size() + kListRows - 1) / kListRows) * kListRows);
  rt::ValueList numbers;
  for (int k = 0; k < cells; ++k) numbers.emplace_back(k);
  list_->setData(rt::Value(std::move(numbers)));
}

void BagWin::sizeCell(const rt::Ref<ListPanelItem>& cell) {
  cell->setWidth(cellSize_.width);
  cell->setHeight(cellSize_.height);
}

/// What a drawing put into a cell stands in one holder above the cell's frame.
void BagWin::emptyCell(const rt::Ref<ListPanelItem>& cell) {
  const auto ui = cell->ui().as<rt::Container>();
  if (!ui) return;
  if (const auto drawn = ui->getChildByName(kCellContent)) ui->removeChild(drawn);
}

// Draws one cell, whose data is just its number k into listRecords_. It is emptied first in case
// it was drawn before, and cells past the last record stay empty.
void BagWin::lpBack(const rt::Ref<ListPanelItem>& cell) {
  emptyCell(cell);
  const int k = rt::toInt(cell->getData());
  const auto ui = cell->ui().as<rt::Container>();
  if (!ui || k >= std::ssize(listRecords_)) return;
  const auto& goods = listRecords_[k];
  const auto content = rt::make<Graph>();
  content->setName(kCellContent);
  ui->addChild(content);
  const auto light = DisplayHelper::clone(mouseover_.at(0));
  light->setName("gezi");
  light->setPosition(0, 0);
  light->setVisible(false);
  light->setMouseEnabled(false);
  content->addChild(light);
  listHighlights_[k] = light;
  const auto icon = rt::make<Graph>();
  icon->setMouseChildren(false);
  content->addChild(icon);
  AddGoodsIconHelper::getInstance()->addGoodsIcon(icon, goods, {}, true);
  placeInCell(icon, cellSize_.width);
  if (const auto tip = icon->obj().as<TipDataVO>()) tip->gzNum = k;
  icon->setMouseEnabled(true);
  icon->on(rt::Click, {this, &BagWin::iconClick});
  content->addChild(countText(goods->maxNum));
}

// A cell without a light is passed over; on the touch builds only cells drawn by lpBack() have
// one.
void BagWin::highlight(int cell, bool shown) {
  rt::Ref<rt::Node> light;
  if (isWebBuild()) {
    if (cell < std::ssize(mouseover_)) light = mouseover_[cell];
  } else if (const auto found = listHighlights_.find(cell); found != listHighlights_.end()) {
    light = found->second;
  }
  if (light) light->setVisible(shown);
}

// Puts out the lights only. Stacks marked for sale keep their marks until drop() or bagSellinit().
void BagWin::unChoose() {
  if (isWebBuild()) {
    for (const auto& light : mouseover_) {
      light->setVisible(false);
      light->setMouseEnabled(false);
    }
    return;
  }
  for (const auto& [cell, light] : listHighlights_) light->setVisible(false);
}

}  // namespace kesra::bag
