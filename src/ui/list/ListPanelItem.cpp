/*
 * Hands out list cells and takes them back, with one pool of free cells for each template. A pool
 * is found by the identity of its template and lives only as long as a handle from `holdPool`. The
 * first `show` of a cell copies the template and has the callback fill it; `clean` makes the next
 * `show` fill it again, into the same copy.
 */
#include "ui/list/ListPanelItem.h"

#include <algorithm>

#include <deque>

#include "runtime/core/App.h"
#include "runtime/core/Error.h"
#include "ui/utils/DisplayHelper.h"

namespace kesra {
namespace {

struct CellPool : rt::Object {
  // A strong reference: while the pool exists, no other node can take the template's address and
  // be mistaken for it.
  rt::Ref<rt::Node> cui;
  std::deque<rt::Ref<ListPanelItem>> freeCells;
};

struct CellPools {
  // Weak, so that this registry keeps no pool alive.
  std::vector<rt::Weak<CellPool>> all;
};

rt::Ref<CellPool> findCellPool(const rt::Ref<rt::Node>& cui) {
  auto& pools = rt::instance<CellPools>().all;
  // Forgets the pools whose last handle has gone, so that the registry does not grow.
  std::erase_if(pools, [](const auto& pool) { return !pool; });
  for (const auto& pool : pools) {
    if (cui && pool->cui == cui) return pool;
  }
  return nullptr;
}

}  // namespace

ListPanelItem::ListPanelItem(const rt::Ref<rt::Container>& parent, rt::Ref<rt::Node> cui, Call onItemInitCall)
    : cui_(std::move(cui)), onItemInitCall_(std::move(onItemInitCall)), container_(parent) {
  // Lets a list lay the cell out before any copy of the template exists.
  if (cui_) size_ = {cui_->width(), cui_->height()};
}

rt::Ref<rt::Object> ListPanelItem::holdPool(const rt::Ref<rt::Node>& cui) {
  if (const auto known = findCellPool(cui)) return known;
  const auto pool = rt::make<CellPool>();
  pool->cui = cui;
  rt::instance<CellPools>().all.push_back(pool);
  return pool;
}

rt::Ref<ListPanelItem> ListPanelItem::getPoolItem(const rt::Ref<rt::Container>& parent, const rt::Ref<rt::Node>& cui,
                                                  const Call& onItemInitCall) {
  const auto pool = findCellPool(cui);
  if (!pool || pool->freeCells.empty()) return rt::make<ListPanelItem>(parent, cui, onItemInitCall);
  rt::Ref<ListPanelItem> cell = pool->freeCells.front();
  pool->freeCells.pop_front();
  // The cell may come from another list of the same template.
  cell->container_ = parent;
  cell->onItemInitCall_ = onItemInitCall;
  return cell;
}

void ListPanelItem::addToPool(const std::vector<rt::Ref<ListPanelItem>>& cells) {
  for (const auto& cell : cells) {
    // Does not detach the cell, so the caller has to hide it first.
    cell->clean();
    // Without a living pool the cell is simply let go.
    if (const auto pool = findCellPool(cell->cui_)) pool->freeCells.push_back(cell);
  }
}

void ListPanelItem::disposePoolItem(const rt::Ref<rt::Node>& cui) {
  if (const auto pool = findCellPool(cui)) pool->freeCells.clear();
}

void ListPanelItem::addChild(const rt::Ref<rt::Node>& child) {
  Graph::addChild(child);
  // A cell is never laid out smaller than its template: a copy that draws less than the template's own size (a wide
  // cell whose art stands in its middle) keeps the pitch that the list was first laid out with.
  const rt::Size drawn = bounds().size();
  // With a template of 120 by 40, a copy that draws 80 by 50 gives 120 by 50.
  size_ = cui_ ? rt::Size{std::max(drawn.width, cui_->width()), std::max(drawn.height, cui_->height())} : drawn;
}

void ListPanelItem::show() {
  container_->addChild(this);
  // The flag is set before the callback runs, so a callback that leads back here does not fill the
  // cell twice.
  if (std::exchange(isFilled_, true)) return;
  if (!ui_ && cui_) {
    ui_ = DisplayHelper::clone(cui_);
    ui_->setPosition(0, 0);
    // Comes before the callback, since `addChild` would overwrite a size that the callback sets.
    addChild(ui_);
  }
  onItemInitCall_(this);
}

void ListPanelItem::clean() {
  setPosition(0, 0);
  setData({});
  sort = 0;
  // The laid out size is not reset; it stays until it is set again or a child is added.
  isFilled_ = false;
}

rt::Ref<rt::Node> ListPanelItem::findPart(std::string_view name) const {
  // Needs the copy, which exists from the first `show` on and so already in `onItemInitCall`.
  rt::Ref<rt::Node> found = ui<rt::Container>()->getChildByName(name);
  if (!found) throw rt::Error("the list cell " + ui_->name() + " has no part " + std::string(name));
  return found;
}

}  // namespace kesra
