/*
 * Lists the stacks in GoodsVO's baoshiArr for two tabs, narrowed by type and level, and hands
 * clicked stacks to the window. The build step filters them into stoneList and counts the pages,
 * so it must come before showStonesImgAndInfo draws. The web build draws one page into fixed
 * cells, while touch builds put the whole list into a scrolling panel; on both, drawStack adds the
 * icon, count and tip. A drop-down shared by both tabs sets the filters or passes a merge level to
 * the window. Tab index 0 means the inlay tab and any other the merge tab, asked of the window at
 * each use.
 */
#include "modules/equip/view/ShellList.h"

#include <algorithm>

#include "data/model/ClientConfigVO.h"
#include "data/model/goods/GoodsVO.h"
#include "data/model/tips/TipDataVO.h"
#include "data/utils/ConfigVO.h"
#include "engine/FZObj.h"
#include "engine/display/Button.h"
#include "engine/display/Image.h"
#include "engine/display/ScaleBitmap.h"
#include "engine/display/StateImage.h"
#include "engine/text/TextField.h"
#include "engine/utils/Util.h"
#include "engine/utils/ValtekDebug.h"
#include "modules/equip/view/ETelmWin.h"
#include "modules/equip/view/WorkshopLook.h"
#include "res/preload/PreloadVO.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/Stage.h"
#include "ui/icon/QualityImage.h"
#include "ui/list/ListPanel.h"
#include "ui/overlay/LetterPlate.h"
#include "ui/tips/BagTipsWin.h"
#include "ui/utils/DisplayHelper.h"
#include "ui/utils/ScreenClass.h"

namespace kesra::equip {
namespace {

constexpr int kInlayPage = 10, kMergePage = 25;
// Four rows of five columns make the twenty cells that the touch merge list shows at the least, so
// these three values belong together.
constexpr int kMergeRows = 4, kMergeColumns = 5, kMergeLeast = 20, kOptionsShown = 6;
constexpr char kCount[] = "txt", kCountPlate[] = "txtPlate", kIcon[] = "icon", kHolder[] = "iconCon", kSlot[] = "slot",
               kCountPlace[] = "count";

// Loops until no child has the name, so that duplicates left by repeated drawing go as well.
void removeNamed(const rt::Ref<rt::Container>& holder, std::string_view name) {
  while (const auto child = holder->getChildByName(name)) holder->removeChild(child);
}

/// A stack's count goes with the plate that it stands on.
void removeCount(const rt::Ref<rt::Container>& holder) {
  removeNamed(holder, kCount);
  removeNamed(holder, kCountPlate);
}

/// The large screen's cells are half as wide again as the small one's: a stack's icon and its frame grow with them,
/// so that the icon fills its cell as it does there, its count at its lower right.
double iconScale() { return isFullHdScreen() ? 1.5 : 1; }

/// Where a cell's slot stands in it: a large screen's merge cell is as wide as its rows' pitch, its slot in its
/// middle; a cell without one, as an icon's holder, is its own slot.
rt::Point slotPlace(const rt::Container& cell) {
  const auto slot = cell.getChildByName(kSlot);
  return slot ? rt::Point{slot->x(), slot->y()} : rt::Point{0, 0};
}

/// Sized rather than scaled, so that centring by its size sees the size drawn.
void centreIcon(const rt::Ref<Image>& icon, const rt::Rect& area) {
  const double k = iconScale();
  if (k != 1) icon->setSize(icon->width() * k, icon->height() * k);
  DisplayHelper::centerGraph(icon, area);
}

}  // namespace

ShellList::ShellList(ETelmWin& window, const LayoutDic& dic) : window_(window) {
  typeList = XMLHelper::getTelmTypeList();
  levelList = XMLHelper::getTelmLevelList();
  stoneLevelList = XMLHelper::getStoneLevelList();
  inlayArea_ = dic.get<Graph>("yingyong.rgpartup.rgboxp");
  mergeArea_ = dic.get<Graph>("hecheng.leftpart.gezi");
  inlayCells_ = dic.all<Graph>("yingyong.rgpartup.rgboxp.bagbox");
  mergeCells_ = dic.all<Graph>("hecheng.leftpart.gezi.bagbox");
  inlayLabels_ = dic.all<TextField>("yingyong.rgpartup.rgbiaoq.allword");
  mergeLabels_ = dic.all<TextField>("hecheng.leftpart.lfbiaoq.allword");
  comboBox_ = dic.get<Graph>("comboBox");
  optionFrame_ = dic.get<Graph>("comboBox.renwuxnk");
  options_ = dic.get<Graph>("comboBox.renwuxnk.tasknew");
  optionTemplate_ = dic.get<Button>("comboBox.renwuxnk.chosBtn");
  downArrow_ = dic.get<Button>("comboBox.renwuxnk.downarrow");
  optionBack_ = dic.get("comboBox.btnlistbg");
  comboBox_->setVisible(false);
  // Reading the places also takes the layout's markers out of the cells, so both tabs must be read
  // before any count is drawn.
  inlayCount_ = readCountPlace(inlayCells_);
  mergeCount_ = readCountPlace(mergeCells_);

  for (const auto& cells : {inlayCells_, mergeCells_}) {
    for (const auto& cell : cells) {
      // The border is set up first because the lookup below needs a child named "borderimg" to
      // scale.
      DisplayHelper::initQualityBorder(cell);
      // The touch builds fit their copies' frames as they draw them.
      if (const auto frame = cell->getChildByName("borderimg"); frame && isWebBuild() && iconScale() != 1) {
        frame->setScale(iconScale());
        DisplayHelper::centerGraph(frame, {0, 0, cell->width(), cell->height()});
      }
      cell->on(rt::Click, {this, &ShellList::onWebCell});
    }
  }
  for (const char* key : {"yingyong.rgpartup.rgup", "hecheng.leftpart.fanyekz"}) {
    const auto arrows = dic.sub(key);
    arrows->get("leftarrow")->on(rt::Click, {this, &ShellList::onPageArrow});
    arrows->get("rightarrow")->on(rt::Click, {this, &ShellList::onPageArrow});
  }
  for (const char* key : {"yingyong.rgpartup.rgbiaoq.sanjiaobtn", "hecheng.leftpart.lfbiaoq.sanjiaobtn"}) {
    const auto buttons = dic.all(key);
    // onFilterButton tells the buttons apart by these names alone. The first button in the layout
    // is for the type, the second for the level.
    buttons.at(0)->setName("selectType");
    buttons.at(1)->setName("levelType");
    for (const auto& button : buttons) button->on(rt::Click, {this, &ShellList::onFilterButton});
  }
  const auto mergeLevel = dic.get("hecheng.rightpart.rightmid.sanjiaobtn");
  mergeLevel->setName("showMergeBtn");
  mergeLevel->on(rt::Click, {this, &ShellList::onFilterButton});
  // Sorts the shared array in GoodsVO itself and not a copy, so its other readers see the new
  // order too.
  order(GoodsVO::getInstance()->baoshiArr);
}

// Takes position, size and letter size from the first marker found, yet removes the marker from
// each cell that has one. If there is no marker, the defaults of CountPlace stand.
ShellList::CountPlace ShellList::readCountPlace(const std::vector<rt::Ref<Graph>>& cells) {
  CountPlace place;
  bool read = false;
  for (const auto& cell : cells) {
    const auto marker = cell->getChildByName(kCountPlace).as<TextField>();
    if (!marker) continue;
    // The exchange returns the old flag, so this branch runs for the first marker only.
    if (!std::exchange(read, true)) {
      place.box = {marker->x(), marker->y(), marker->width(), marker->height()};
      place.size = marker->defaultTextFormat().size.value_or(place.size);
    }
    // The layout only marks the place; the counts are drawn apart, over the icons.
    cell->removeChild(marker);
  }
  return place;
}

// Climbs the parents to the inlay area. A holder that isn't attached yet gives false and is
// treated as a merge cell, so it must be added to its cell before its count is drawn.
bool ShellList::inInlay(const rt::Node& holder) const {
  for (auto node = holder.parent(); node; node = node->parent()) {
    if (node == inlayArea_) return true;
  }
  return false;
}

void ShellList::order(GoodsList& stacks) {
  // Highest item id first. The sort is stable, so stacks with equal ids keep their relative order
  // and don't swap places between redraws.
  std::ranges::stable_sort(stacks, std::greater<>(), [](const auto& stack) { return stack->itemID; });
}

// ---- The list

void ShellList::build() {
  stoneList.clear();
  for (const auto& stack : GoodsVO::getInstance()->baoshiArr) {
    // An unset filter lets everything through. With type 3 chosen and no level, a stack of subtype
    // 3 passes at whatever level it has.
    const bool type = !selectType || stack->subType == selectType->data;
    const bool level = !selectLevel || stack->shell_LV == selectLevel->data;
    // Mode "a" shows every stack without looking at the filters; otherwise both must match. The
    // list holds references to the same stacks as baoshiArr, not copies.
    if (currentShowType == "a" || (type && level)) stoneList.push_back(stack);
  }
  order(stoneList);
  countPages();
}

void ShellList::countPages() {
  pageSize = window_.currentTabIndex() == 0 ? kInlayPage : kMergePage;
  // Rounds up to whole pages: 21 stacks at 10 a page give (21 + 9) / 10 = 3. An empty list would
  // give 0 and is raised to 1, so the text reads "1/1".
  totalPage = std::max<int>(1, (std::ssize(stoneList) + pageSize - 1) / pageSize);
  // When the list has shrunk, the page falls back to the last one that exists.
  currentPage = std::min(currentPage, totalPage);
  pageText()->setText(std::to_string(currentPage) + "/" + std::to_string(totalPage));
}

rt::Ref<TextField> ShellList::pageText() const {
  const auto area = window_.currentTabIndex() == 0 ? inlayArea_ : mergeArea_;
  return window_.widget<TextField>(window_.currentTabIndex() == 0 ? "yingyong.rgpartup.rgup.neiye"
                                                                  : "hecheng.leftpart.fanyekz.neiye");
}

void ShellList::showStonesImgAndInfo() {
  const GoodsList page = GoodsVO::backCurrentGoodsArr(stoneList, currentPage, pageSize);
  if (page.empty()) ValtekDebug::log("背包里没有宝石");
  const bool inlay = window_.currentTabIndex() == 0;
  // Only the web build uses the page slice. The touch list scrolls and draws from all of
  // stoneList.
  if (isWebBuild()) return drawWebCells(inlay ? inlayCells_ : mergeCells_, page);
  drawTouchList(inlay);
}

void ShellList::restart() {
  currentPage = 1;
  // An empty page leaves no stack for any inlay cell, so old icons, counts and tips are gone
  // before the new list is drawn.
  if (isWebBuild()) drawWebCells(inlayCells_, {});
  clearFilters();
  build();
  showStonesImgAndInfo();
}

// The filters are shared by both tabs, so the labels of both are put back. Nothing is redrawn
// here; callers run build and showStonesImgAndInfo afterwards.
void ShellList::clearFilters() {
  selectType.reset();
  selectLevel.reset();
  currentShowType = "a";
  for (const auto& labels : {inlayLabels_, mergeLabels_}) {
    for (const auto& label : labels) label->setText("全部");
  }
}

// ---- Cells

void ShellList::drawWebCells(const std::vector<rt::Ref<Graph>>& cells, const GoodsList& page) {
  if (const auto tips = WorkshopLook::tips()) tips->unShowGoodsTip();
  // Runs over the cells and not the page, so that cells past the last stack are emptied: 7 stacks
  // in 10 cells clear the last 3.
  for (std::size_t i = 0; i < cells.size(); ++i) {
    const auto& cell = cells[i];
    const auto stack = i < page.size() ? page[i] : nullptr;
    // onWebCell reads this data on a click; an empty cell holds null here.
    cell->setData(stack);
    if (const auto tips = WorkshopLook::tips()) tips->removeTip(cell);
    cell->setObj(stack ? rt::Value(stack) : rt::Value());
    // drawStack only adds an icon, so the old one must go first or the two would lie on top of
    // each other.
    removeNamed(cell, kIcon);
    removeCount(cell);
    // Puts the frame back to the lowest quality; drawStack then sets it to the stack's own.
    DisplayHelper::showQualit(cell, 1);
    if (stack) {
      drawStack(cell, stack);
    } else {
      // An empty cell keeps a goods tip without a stack, which shows nothing.
      cell->setObj(rt::make<TipDataVO>(TipKind::kGoods, rt::Value()));
      if (const auto tips = WorkshopLook::tips()) tips->showTip(cell);
    }
  }
}

/// The icon, the count and the tip of a stack in its holder, once the icon is in.
void ShellList::drawStack(const rt::Ref<Graph>& holder, const rt::Ref<GoodDataVO>& stack) {
  // The last step of both icon paths. It captures the holder and stack by value, so their
  // references stay alive until a load ends, which may be long after this method has returned.
  const auto finish = [this, holder, stack] {
    drawCount(holder, *stack);
    holder->setObj(rt::make<TipDataVO>(TipKind::kGoods, stack));
    if (const auto tips = WorkshopLook::tips()) tips->showTip(holder);
  };
  // A mouse cell has its own frame. A touch holder has none, as showTouchFrame puts the frame in
  // the cell around it.
  if (holder->getChildByName("borderimg")) DisplayHelper::showQualit(holder, stack->quality);
  // An icon loaded before is kept in the stack and drawn at once; the load below runs only the
  // first time.
  if (stack->iconBd) {
    const auto icon = rt::make<Image>();
    icon->setBitmapData(stack->iconBd);
    icon->setName(kIcon);
    icon->setMouseEnabled(false);
    // Measured before the icon is added, so the icon's own size can't affect the area it is
    // centred in.
    const rt::Rect area{0, 0, holder->width(), holder->height()};
    holder->addChild(icon);
    centreIcon(icon, area);
    return finish();
  }
  DisplayHelper::setPreLoad(
      PreloadVO::createVO(holder, ConfigVO::getItemIconPath() + stack->itemIcon, PreloadVO::kImage,
                          {this, [stack, finish](const rt::Ref<PreloadVO>& load) {
                             // A failed icon counts as loaded: the stack is drawn bare and can still be used.
                             const auto image = load->component.as<Image>();
                             // The one-pixel bitmap for a failed load also makes iconBd non-null,
                             // so later drawings take the path above and don't load again.
                             stack->iconBd = image ? image->bitmapData() : rt::make<rt::Bitmap>(1, 1);
                             if (image) {
                               image->setMouseEnabled(false);
                               centreIcon(image, {0, 0, load->g->width(), load->g->height()});
                             }
                             finish();
                           }}));
}

void ShellList::drawCount(const rt::Ref<Graph>& holder, const GoodDataVO& stack) const {
  // The old count goes before the check below, so a stack that has dropped to 0 ends up with no
  // number at all.
  removeCount(holder);
  if (stack.maxNum < 1) return;
  const auto count = rt::make<TextField>();
  count->setName(kCount);
  DisplayHelper::setTxtStyle(count);
  // The count's place and letters follow the slot, as the layout gives them for the screen: at its lower right,
  // clear of the shell's middle.
  const CountPlace& place = inInlay(*holder) ? inlayCount_ : mergeCount_;
  rt::TextFormat format = count->defaultTextFormat();
  format.size = place.size;
  count->setDefaultTextFormat(format);
  count->setTextFormat(format);
  count->setWidth(place.box.width);
  count->setHeight(place.box.height);
  // The place is the cell's. A mouse cell is its own holder; a touch holder stands inside its cell's slot, and its
  // count stands as far into it as the mouse build's into its slot.
  const bool touchHolder = holder->name() == kHolder && holder->parent();
  // Turns the cell's place into the holder's own coordinates: with the marker at x 70 and the slot
  // at x 20, a touch count stands at 50 in its holder, while a mouse count stays at 70.
  const rt::Point origin = touchHolder ? slotPlace(*holder->parent()) : rt::Point{0, 0};
  count->setPosition(place.box.x - origin.x, place.box.y - origin.y);
  count->setMouseEnabled(false);
  count->setText(std::to_string(stack.maxNum));
  holder->addChild(count);
  // The count stands on the shell's icon, whose pinks and greens its white letters do not read on alone.
  plateUnder(count);
}

void ShellList::onWebCell(rt::Event& event) {
  const auto cell = event.currentTarget().as<Graph>();
  const auto stack = cell ? cell->data().as<GoodDataVO>() : nullptr;
  // A click on an empty cell is passed on as well, with a null stack.
  window_.onStackClicked(stack);
}

// ---- Touch lists

void ShellList::drawTouchList(bool inlay) {
  auto& list = inlay ? inlayList_ : mergeList_;
  const auto& cells = inlay ? inlayCells_ : mergeCells_;
  // Each tab's list is made on its first showing, from the tab's first cell as the template, and
  // then reused with new data.
  if (!list) {
    const auto& cell = cells.at(0);
    ListPanelOptions options{.onItemInitCall = {this, &ShellList::drawTouchCell},
                             .type = ScrollView::kHorizontal,
                             .w = cell->width() * (inlay ? 4 : kMergeColumns),
                             .h = cell->height() * (inlay ? 1 : kMergeRows),
                             .xgap = 0,
                             .ygap = 0};
    list = rt::make<ListPanel>(cell, options);
    list->setScrollBarType(1);
    (inlay ? inlayArea_ : mergeArea_)->addChild(list);
    if (!inlay) {
      list->setPosition(-3, 10);
      list->showPagePoint(window_.widget<StateImage>("hecheng.leftpart.pagePoint"));
    }
  }
  // Only the current tab's list may be seen; the other is kept, hidden, for its next use.
  if (const auto other = inlay ? mergeList_ : inlayList_) other->setVisible(false);
  if (const auto tips = WorkshopLook::tips()) tips->unShowGoodsTip();
  // A cell drops the stack it drew and keeps its own picture: the slot and the frame that every cell shows.
  for (const auto& item : list->getAllItem()) {
    if (const auto ui = item->ui<rt::Container>()) removeNamed(ui, kHolder);
  }
  list->removeItemByIndex();
  int count = static_cast<int>(stoneList.size());
  // The merge list is filled up to whole groups of four and to at least 20 cells: 22 stacks give 4
  // * ((22 + 3) / 4) = 24, and 5 stacks give 20. The inlay list has just as many cells as stacks.
  if (!inlay) count = std::max(kMergeLeast, kMergeRows * ((count + kMergeRows - 1) / kMergeRows));
  std::vector<int> indexes;
  // The cells carry indexes into stoneList, not stacks. Those past its end are the padding that
  // drawTouchCell leaves empty.
  for (int i = 0; i < count; ++i) indexes.push_back(i);
  list->setData(indexes);
  list->setVisible(true);
}

void ShellList::drawTouchCell(const rt::Ref<ListPanelItem>& cell) {
  const auto ui = cell->ui<rt::Container>();
  const int index = rt::toInt(cell->getData());
  const auto stack = index >= 0 && index < std::ssize(stoneList) ? stoneList[index] : nullptr;
  // The cell's frame shows its stack's quality as the mouse build's does, and an empty cell's the lowest.
  if (ui) showTouchFrame(ui, stack ? stack->quality : 1);
  // An empty cell gets its frame but no holder, so nothing in it reacts to a click.
  if (!stack) return;
  const auto holder = rt::make<Graph>();
  holder->setName(kHolder);
  // The data is what onTouchCell passes on after a click; the object set next is replaced by the
  // tip's data in drawStack.
  holder->setData(stack);
  holder->setObj(stack);
  // The holder spans the cell's slot inside its margin, so that the icon is centred on the slot as in the mouse
  // build's; a large screen's cell is wider than its slot, which stands in its middle.
  const rt::Point slot = slotPlace(*ui);
  // Five units of margin on each side, matched by the 10 taken off the size below: a slot 80 wide
  // gets an area 70 wide.
  holder->setPosition(slot.x + 5, slot.y + 5);
  const rt::Ref<rt::Node> art = ui->getChildByName(kSlot);
  const rt::Size size = art ? rt::Size{art->width(), art->height()} : rt::Size{ui->width(), ui->height()};
  // The fill must come before drawStack, which measures the holder's width and height to centre
  // the icon.
  Util::fillRect(holder->graphics(), {0, 0, size.width - 10, size.height - 10}, 0, 0);
  // Attached before drawStack, because drawCount looks through the holder's parents for the slot's
  // place and the tab.
  ui->addChild(holder);
  drawStack(holder, stack);
  holder->on(rt::Click, {this, &ShellList::onTouchCell});
}

void ShellList::showTouchFrame(const rt::Ref<rt::Container>& cell, int quality) {
  // A cell may be drawn more than once, so the border is set up only if it isn't there yet.
  if (!cell->getChildByName("borderimg")) DisplayHelper::initQualityBorder(cell);
  const auto frame = cell->getChildByName("borderimg");
  // Over the slot's art, and as large as the icon on it.
  cell->addChild(frame);
  frame->setScale(iconScale());
  const rt::Point slot = slotPlace(*cell);
  const rt::Ref<rt::Node> art = cell->getChildByName(kSlot);
  const rt::Size size = art ? rt::Size{art->width(), art->height()} : rt::Size{cell->width(), cell->height()};
  DisplayHelper::centerGraph(frame, {slot.x, slot.y, size.width, size.height});
  DisplayHelper::showQualit(cell, quality);
}

void ShellList::onTouchCell(rt::Event& event) {
  const auto holder = event.currentTarget().as<Graph>();
  window_.onStackClicked(holder ? holder->data().as<GoodDataVO>() : nullptr);
}

// ---- Counts that replies change

void ShellList::updateStoneInfo(const rt::Ref<GoodDataVO>& goods, bool isRefresh) {
  // Stacks are matched by their id, not by their item id, which several stacks may share.
  const auto found = std::ranges::find(stoneList, goods->id, [](const auto& stack) { return stack->id; });
  if (found == stoneList.end()) {
    // An unknown stack goes to the end whatever the filters are; it takes its sorted and filtered
    // place only at the next build.
    stoneList.push_back(goods);
    if (isRefresh) refresh();
    return;
  }
  // Holds its own reference, since the erase below makes the iterator invalid while the stack is
  // still needed to find its cells.
  const auto stack = *found;
  // Only the count is copied. The old object stays, as the cells and their tips point to it and
  // are found by it below.
  stack->maxNum = goods->maxNum;
  if (stack->maxNum <= 0) stoneList.erase(found);
  std::vector<rt::Ref<Graph>> shown;
  if (isWebBuild()) {
    shown = inlayCells_;
  } else if (inlayList_) {
    for (const auto& cell : inlayList_->getAllItem()) {
      if (cell->ui()) {
        if (const auto holder = cell->ui<rt::Container>()->getChildByName(kHolder))
          shown.push_back(holder.cast<Graph>());
      }
    }
  }
  for (const auto& cell : shown) {
    const auto tip = cell->obj().as<TipDataVO>();
    // Compares the object itself. A cell whose icon is still loading has no tip data yet and is
    // passed over; it draws the current count when the load ends.
    if (!tip || tip->data.as<GoodDataVO>() != stack) continue;
    if (stack->maxNum <= 0) {
      removeNamed(cell, kIcon);
      removeCount(cell);
      GoodsVO::getInstance()->removeGoods(stack->id, 0);
    } else {
      drawCount(cell, *stack);
    }
  }
  if (isRefresh) refresh();
}

void ShellList::refresh(int kind) {
  // Zero keeps stoneList as updateStoneInfo left it and only counts and draws again; any other
  // value filters afresh from baoshiArr.
  if (kind != 0) build();
  countPages();
  showStonesImgAndInfo();
}

void ShellList::reloadAllItems() {
  // Unlike restart, this keeps the current page, as far as the unfiltered list reaches that far.
  clearFilters();
  build();
  showStonesImgAndInfo();
}

void ShellList::onPageArrow(rt::Event& event) {
  const auto arrow = event.currentTarget().as<Graph>();
  if (arrow->name() == "rightarrow") {
    // Steps first and then takes it back at the end: on page 3 of 3 the value becomes 4, is set to
    // 3 again, and the method returns without redrawing or blocking the arrow.
    if (++currentPage > totalPage) {
      currentPage = totalPage;
      return;
    }
  } else if (--currentPage < 1) {
    currentPage = 1;
    return;
  }
  // The arrow is off for one second after each turn, so quick clicks can't start several redraws
  // on top of each other.
  DisplayHelper::toggleEnableComponent(arrow, false);
  DisplayHelper::delayCall(
      {arrow,
       [](const rt::Value& button) { DisplayHelper::toggleEnableComponent(button.cast<rt::Container>(), true); }},
      1000ms, arrow);
  showStonesImgAndInfo();
  // The page text is written here because turning a page doesn't go through countPages.
  pageText()->setText(std::to_string(currentPage) + "/" + std::to_string(totalPage));
}

// ---- The drop-down

void ShellList::onFilterButton(rt::Event& event) {
  event.stopPropagation();
  const auto button = event.currentTarget().as<rt::Node>();
  const std::string& name = button->name();
  // The merge button's name matches neither test, so it falls through to the stone levels.
  openDropDown(button, name == "selectType" ? typeList : name == "levelType" ? levelList : stoneLevelList);
}

void ShellList::openDropDown(const rt::Ref<rt::Node>& button, const std::vector<Entry>& entries) {
  // The options carry only an index into this copy, so it must be replaced before they are drawn
  // and stay unchanged while the box is open.
  shownOptions_ = entries;
  // On the stage the box takes global coordinates, which is what localToGlobal gives below.
  rt::stage()->addChild(comboBox_);
  comboBox_->setVisible(true);
  isWebBuild() ? drawWebOptions(entries) : drawTouchOptions(entries);
  const rt::Point at = button->localToGlobal({});
  const double optionHeight = optionTemplate_->height();
  if (isWebBuild()) {
    double y = at.y + button->height() + 12;
    // Read after the options are drawn, as their number decides how tall the box is.
    const double height = comboBox_->height();
    // Opens above the button when there is no room below: with a button 20 high at y 500, a box of
    // 200 and a stage of 600, y is 532 and the end 732, so the box goes to 290. The maximum below
    // keeps its top on the stage.
    if (y + height > rt::stage()->stageHeight()) y = at.y - height - 10;
    comboBox_->setPosition(at.x - comboBox_->width() + button->width() + 5, std::max(y, 0.0));
  } else {
    double y = at.y + button->height();
    // Reckons with six options even if there are fewer, so a short list may open above the button
    // though it would fit below.
    if (y + kOptionsShown * optionHeight > FZObj::getInstance()->stageHeight) y = at.y - kOptionsShown * optionHeight;
    comboBox_->setPosition(at.x, y);
  }
}

void ShellList::drawWebOptions(const std::vector<Entry>& entries) {
  optionTemplate_->setVisible(false);
  // The options are cloned afresh at each opening, so the old ones must go first or the lists
  // would pile up.
  DisplayHelper::clearGraph(options_);
  const double optionHeight = optionTemplate_->height();
  for (std::size_t i = 0; i < entries.size(); ++i) {
    const auto option = optionTemplate_->clone();
    option->setText(entries[i].label);
    option->setObj(static_cast<int>(i));
    option->setPosition(0, double(i) * optionHeight);
    option->on(rt::Click, {this, &ShellList::onOption});
    options_->addChild(option);
  }
  optionBack_->setHeight(options_->height() + 3);
  downArrow_->setY(options_->height() - downArrow_->height() + 2);
}

void ShellList::drawTouchOptions(const std::vector<Entry>& entries) {
  const double optionHeight = optionTemplate_->height();
  // Grows with the entries up to six: at a height of 30, four entries give 123 and ten give 183,
  // where the rest are scrolled to.
  optionBack_->setHeight(optionHeight * std::min<int>(kOptionsShown, std::ssize(entries)) + 3);
  // Made once and kept for every later opening; only the indexes change, and drawTouchOption looks
  // their texts up in shownOptions_.
  if (!optionList_) {
    optionList_ =
        rt::make<ListPanel>(optionTemplate_, ListPanelOptions{.onItemInitCall = {this, &ShellList::drawTouchOption},
                                                              .w = optionTemplate_->width(),
                                                              .h = optionHeight * kOptionsShown,
                                                              .xgap = 0,
                                                              .ygap = 0});
    optionList_->setScrollBarType(1);
    comboBox_->addChild(optionList_);
    optionFrame_->setVisible(false);
  }
  std::vector<int> indexes;
  for (int i = 0; i < std::ssize(entries); ++i) indexes.push_back(i);
  optionList_->setData(indexes);
}

void ShellList::drawTouchOption(const rt::Ref<ListPanelItem>& cell) {
  const int index = rt::toInt(cell->getData());
  const auto option = cell->ui<Button>();
  if (!option || index < 0 || index >= std::ssize(shownOptions_)) return;
  option->setPosition(4, 1);
  option->setText(shownOptions_[index].label);
  option->setObj(index);
  option->on(rt::Click, {this, &ShellList::onOption});
}

void ShellList::onOption(rt::Event& event) {
  event.stopPropagation();
  const int index = rt::toInt(event.currentTarget().as<Graph>()->obj());
  // An index outside the list picks nothing, but the box still closes.
  if (index >= 0 && index < std::ssize(shownOptions_)) pick(shownOptions_[index]);
  hideDropDown();
}

void ShellList::pick(const Entry& entry) {
  // An "ll" entry sets the level for merging in the window; the list's own filters and cells stay
  // as they are.
  if (entry.type == "ll") return window_.setMergeLevel(entry.data, entry.label);
  setFilter(entry);
  build();
  showStonesImgAndInfo();
}

void ShellList::setFilter(const Entry& entry) {
  const bool isType = entry.type == "t";
  auto& filter = isType ? selectType : selectLevel;
  const auto& other = isType ? selectLevel : selectType;
  // A positive value sets the filter; zero or less is the entry for all and removes it.
  if (entry.data > 0) {
    filter = entry;
    currentShowType = "b";
  } else {
    filter.reset();
    // Back to showing everything only when the other filter is unset too. With type 3 and level 5
    // chosen, clearing the type keeps mode "b", so level 5 still narrows the list.
    if (!other) currentShowType = "a";
  }
  // Writes only the label of the tab in view, the first for the type and the second for the level.
  const auto& labels = window_.currentTabIndex() == 0 ? inlayLabels_ : mergeLabels_;
  labels.at(isType ? 0 : 1)->setText(entry.label);
}

void ShellList::hideDropDown() { comboBox_->setVisible(false); }

void ShellList::dispose() {
  for (auto* list : {&inlayList_, &mergeList_, &optionList_}) {
    // The member is set to null before its list is disposed of, so a second call finds nothing
    // left to do.
    if (*list) std::exchange(*list, nullptr)->dispose();
  }
  // openDropDown moved the box to the stage, so it wouldn't go away with the window's own display
  // tree.
  comboBox_->detach();
}

}  // namespace kesra::equip
