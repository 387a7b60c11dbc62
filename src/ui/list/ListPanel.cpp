/*
 * Keeps one cell for each data element and attaches to the box only the cells that overlap the
 * view. Data comes in through `setData` or `addData`, which take cells from the template's pool;
 * `draw` then lays them out, sets the content's length and ends in `showCells`, which also runs
 * for each scroll offset. Adding or removing cells alone leaves the other cells' positions stale
 * until `draw`. Removed cells go back to the pool, so lists of the same template can reuse them.
 */
#include "ui/list/ListPanel.h"

#include <algorithm>
#include <cmath>

#include "data/model/ClientConfigVO.h"
#include "engine/display/ScrollBar.h"
#include "engine/utils/Util.h"
#include "runtime/core/Timer.h"
#include "ui/list/CellLayout.h"
#include "ui/list/PagePoint.h"
#include "ui/utils/ScreenClass.h"

namespace kesra {

// The base is built before the members, so `options` is still whole when its type and size are
// read. `pool_` is declared after `ui_` and reads the member, since the parameter has been moved
// from by then.
ListPanel::ListPanel(rt::Ref<rt::Node> ui, ListPanelOptions options)
    : ScrollView(options.type, options.w, options.h),
      ui_(std::move(ui)),
      options_(std::move(options)),
      pool_(ListPanelItem::holdPool(ui_)) {
  // Cuts toward zero, so a gap of -2.5 becomes -2.
  for (double* measure : {&options_.w, &options_.h, &options_.xgap, &options_.ygap}) *measure = std::trunc(*measure);
}

rt::Ref<ListPanel> ListPanel::bind(const std::vector<rt::Ref<rt::Node>>& itemArr, ListPanelOptions options) {
  for (const auto& placeholder : itemArr) placeholder->setVisible(false);
  // Must come before the move below, as it writes the view, gaps and counts into `options`.
  // `itemArr` must not be empty, and the placeholder given back needs a parent.
  const auto start = CellLayout::measureGrid(itemArr, options);
  auto list = rt::make<ListPanel>(itemArr.front(), std::move(options));
  list->setPosition(start->position());
  list->setScrollBarType(1);
  start->parent()->addChild(list);
  return list;
}

void ListPanel::setY(double y) { ScrollView::setY(isLargeScreen() ? y * 2 : y); }

void ListPanel::dispose() {
  // The cells go to the pool first, so that the next line drops them too. That also drops free
  // cells left by other lists of this template, which then make new ones.
  removeItemByIndex();
  ListPanelItem::disposePoolItem(ui_);
  ScrollView::dispose();
}

// Content

void ListPanel::setData(rt::Value list) {
  // Done first, so that the loop below can take the same cells out of the pool again.
  removeItemByIndex();
  getScrollbar()->setValue(1);
  for (std::size_t index = 0; index < list.size(); ++index) addData(list[index]);
  draw();
  setIsShowPagePoint(isShowPagePoint_);
}

void ListPanel::addData(rt::Value item, bool isTop) {
  const auto cell = ListPanelItem::getPoolItem(box(), ui_, options_.onItemInitCall);
  // Each cell added at the top goes before the earlier ones: adding A and then B gives B, A.
  itemLib_.insert(isTop ? itemLib_.begin() : itemLib_.end(), cell);
  cell->setData(std::move(item));
  options_.onItemCreateCall(cell);
}

void ListPanel::removeItemByIndex(int si, int num) {
  if (si < 0 || si >= length()) return;
  const auto first = itemLib_.begin() + si;
  // With 10 cells, `si` 8 and `num` 5 remove the last two. A negative `num` other than -1 removes
  // nothing.
  const auto last = num == -1 ? itemLib_.end() : first + std::clamp(num, 0, length() - si);
  // This copy keeps the cells alive after the erase, until they are hidden and pooled.
  // `onItemHideCall` is not called for them.
  const Cells removed(first, last);
  itemLib_.erase(first, last);
  for (const auto& cell : removed) cell->hide();
  ListPanelItem::addToPool(removed);
}

void ListPanel::removeItemByItem(rt::Ref<ListPanelItem> cell) {
  // For a cell that is not in the list the index equals `length()`, which `removeItemByIndex`
  // ignores.
  removeItemByIndex(static_cast<int>(std::find(itemLib_.begin(), itemLib_.end(), cell) - itemLib_.begin()), 1);
}

void ListPanel::draw() {
  // Comes first, because `showCells` compares the positions set here with the view.
  const rt::Size content = CellLayout::arrange(itemLib_, options_);
  // Presses between the cells are to land on the box.
  box()->graphics().clear();
  Util::fillRect(box()->graphics(), {0, 0, content.width, content.height}, 0, 0);
  setContentLength(along(content));
  glideToBar();
  showCells();
}

double ListPanel::gap() const { return isVertical() ? options_.ygap : options_.xgap; }

bool ListPanel::isInView(const ListPanelItem& cell, double position) const {
  const double start = along(cell.position());
  // Both tests are strict, so a cell that only touches an edge is out: at position 100 with a view
  // of 300, neither a cell that ends at 100 nor one that starts at 400 is shown.
  return position + along(viewSize()) > start && position < start + along(cell.layoutSize());
}

void ListPanel::showCells() {
  const auto rank = [](const rt::Ref<ListPanelItem>& cell) { return std::max(cell->sort, 0); };
  // Negative ranks count as 0, and equal ranks keep their order: ranks 0, 2, 0, 1 become 0, 0, 1,
  // 2. This changes the indexes of the cells.
  if (!std::ranges::is_sorted(itemLib_, {}, rank)) std::ranges::stable_sort(itemLib_, {}, rank);

  // By index, since a callback may change the list.
  const double position = scrollPosition();
  for (std::size_t index = 0; index < itemLib_.size(); ++index) {
    // A reference of its own, so that the cell outlives a callback that removes it from the list.
    const rt::Ref<ListPanelItem> cell = itemLib_[index];
    // Read before `show` attaches the cell, so that the callbacks run only when a cell enters or
    // leaves the view.
    const bool wasAttached = static_cast<bool>(cell->parent());
    if (isInView(*cell, position)) {
      // Also called for attached cells, so that the box is given them again in list order, highest
      // rank last.
      cell->show();
      if (!wasAttached) options_.onItemShowCall(cell);
    } else if (wasAttached) {
      cell->hide();
      options_.onItemHideCall(cell);
    }
  }
  // A new count replaces the dots, so the current one has to be lit after this.
  countPagePoints();
  lightPagePoint();
  emit(SHOW);
}

ListPanel::Cells ListPanel::getCurrentShowItem() const {
  Cells shown;
  for (const auto& cell : itemLib_) {
    if (isInView(*cell, scrollPosition())) shown.push_back(cell);
  }
  return shown;
}

int ListPanel::centerValue() const { return rt::toInt(scrollPosition() + (rt::toInt(along(viewSize())) >> 1)); }

rt::Ref<ListPanelItem> ListPanel::getCenterItem() const {
  const Cells shown = getCurrentShowItem();
  const auto nearest = std::ranges::min_element(shown, {}, [this](const rt::Ref<ListPanelItem>& cell) {
    // Measures from the middle of each cell, in whole pixels. On a tie the earlier cell wins.
    return rt::toInt(std::abs(along(cell->position()) + along(cell->layoutSize()) / 2 - centerValue()));
  });
  return nearest == shown.end() ? nullptr : *nearest;
}

// Scrolling

double ListPanel::pageStep() const { return ScrollView::pageStep() + gap(); }

void ListPanel::topPage() { scrollTo(getScrollbar()->minimum()); }

void ListPanel::endPage() { scrollTo(scrollMaximum()); }

void ListPanel::moveToPercentage(double go, double all) {
  scrollTo(all == 0 ? 0 : go / all * scrollMaximum());
  showCells();
}

int ListPanel::currentPage() const { return rt::toInt(std::ceil(scrollPosition() / along(viewSize()))); }

int ListPanel::allPage() const { return rt::toInt(std::ceil(scrollMaximum() / along(viewSize()))); }

void ListPanel::glideToBar() {
  ScrollView::glideToBar();
  lightPagePoint();
}

void ListPanel::setUpdateScrollValue(double offset) {
  ScrollView::setUpdateScrollValue(offset);
  // Runs before MOVE is sent, so its listeners find the right cells attached.
  showCells();
  emit(MOVE);
}

bool ListPanel::acceptsPressOn(const rt::Ref<rt::Node>& target) const { return target && target->isWithin(*this); }

void ListPanel::setDragging(bool dragging) {
  // The release then falls on the box, so that the drag clicks no cell.
  box()->setMouseChildren(!dragging);
  box()->setButtonMode(dragging);
}

void ListPanel::onReleased() { rt::after(isWebBuild() ? 1ms : 300ms, {this, &ListPanel::snap}); }

void ListPanel::snap() {
  if (!options_.fullItem || itemLib_.empty()) return;
  // Takes the first cell's length for all. A negative gap can use up the whole length, hence the
  // check before the division.
  const int pitch = rt::toInt(along(itemLib_.front()->layoutSize())) + rt::toInt(gap());
  if (pitch <= 0) return;
  const int remainder = rt::toInt(std::fmod(scrollPosition(), pitch));
  // Goes to the nearer cell edge. With a pitch of 65, position 150 leaves 20, not above 32, and
  // goes back to 130; position 170 leaves 40 and goes on to 195.
  scrollTo(scrollPosition() - remainder + (remainder > pitch >> 1 ? pitch : 0));
}

// Page dots

void ListPanel::showPagePoint(const rt::Ref<StateImage>& dot) {
  isShowPagePoint_ = true;
  // Only the first dot given is used; later calls just set the flag.
  if (!pagePoint_) pagePoint_ = rt::make<PagePoint>(dot);
}

void ListPanel::setIsShowPagePoint(bool show) {
  isShowPagePoint_ = show;
  if (pagePoint_) pagePoint_->setVisible(show);
}

void ListPanel::countPagePoints() {
  if (!pagePoint_ || itemLib_.empty()) return;
  // With a scroll maximum of 600, cells of 190 and a gap of 20 this is 600 / 200 + 1 = 4.
  const int count = rt::toInt(std::floor(scrollMaximum() / (along(itemLib_.back()->layoutSize()) + gap() / 2))) + 1;
  if (count != pagePoint_->getAll()) pagePoint_->setAll(count);
}

void ListPanel::lightPagePoint() {
  if (!pagePoint_ || itemLib_.empty()) return;
  const double pitch = along(itemLib_.front()->layoutSize()) + gap() / 2;
  // Half a pitch is added to round to the nearest step: with a pitch of 200, position 290 lights
  // dot 1 and 310 lights dot 2. `setCurrent` limits this to the dots that exist.
  pagePoint_->setCurrent(rt::toInt(std::floor((scrollPosition() + pitch / 2) / pitch)));
}

}  // namespace kesra
