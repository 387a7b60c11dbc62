/*
 * Delays the freeing of objects until a sweep and keeps a linked list of those alive. When the
 * last Ref goes, `lastRefGone` queues the object through `doom`, and `sweep` destroys it if it is
 * still unowned. Objects without a heap are destroyed at once.
 */
#include "runtime/core/Heap.h"

#include <typeindex>
#include <unordered_map>

namespace rt {
namespace {

/// Handles go empty before the destructors run, so nothing can reach a half-destroyed object.
void destroy(detail::Life& life) {
  // The extra weak count keeps `life` allocated while the destructor still writes to it.
  ++life.weak;
  delete std::exchange(life.object, nullptr);
  detail::releaseWeak(&life);
}

}  // namespace

void detail::lastRefGone(Life* life) noexcept {
  if (!life->object) {
    if (life->weak == 0) delete life;
  } else if (life->heap) {
    life->heap->doom(*life);
  } else {
    destroy(*life);
  }
}

void detail::releaseWeak(Life* life) noexcept {
  if (--life->weak == 0 && life->strong == 0 && !life->object) delete life;
}

Heap::~Heap() {
  // Objects still alive after this are only unlinked; with no heap, their last Ref frees them
  // directly.
  sweep();
  while (newest_) leave(*newest_);
}

void Heap::enter(detail::Life& life) {
  life.heap = this;
  life.next = newest_;
  if (newest_) newest_->previous = &life;
  newest_ = &life;
}

void Heap::leave(detail::Life& life) {
  (life.previous ? life.previous->next : newest_) = life.next;
  if (life.next) life.next->previous = life.previous;
  life.heap = nullptr;
  life.previous = life.next = nullptr;
}

void Heap::doom(detail::Life& life) {
  if (std::exchange(life.doomed, true)) return;
  // The queue holds a weak count of its own, so the entry stays valid even if the object dies
  // before the sweep.
  ++life.weak;
  doomed_.push_back(&life);
}

void Heap::sweep() {
  while (!doomed_.empty()) {
    // Destructors can doom more objects, so the batch is moved out first and the outer loop
    // repeats until none are added.
    for (detail::Life* life : std::exchange(doomed_, {})) {
      life->doomed = false;
      // A handler may have taken a new Ref since.
      if (life->strong == 0 && life->object) destroy(*life);
      detail::releaseWeak(life);
    }
  }
}

bool Heap::freeAll() {
  sweep();
  // Destroying one object can unlink others, so the list is not walked meanwhile; weak handles
  // show which are still there.
  std::vector<Weak<Object>> survivors;
  for (detail::Life* life = newest_; life; life = life->next) {
    if (life->made) survivors.emplace_back(life->object);
  }
  for (const auto& survivor : survivors) {
    if (survivor) destroy(*survivor.identity());
  }
  sweep();
  return !survivors.empty();
}

Census Heap::census() const {
  std::unordered_map<std::type_index, std::pair<const std::type_info*, int>> counts;
  for (const detail::Life* life = newest_; life; life = life->next) {
    if (!life->object) continue;
    const std::type_info& type = typeid(*life->object);
    ++counts.try_emplace(type, &type, 0).first->second.second;
  }
  Census census;
  for (const auto& [index, entry] : counts) census[typeName(*entry.first)] += entry.second;
  return census;
}

}  // namespace rt
