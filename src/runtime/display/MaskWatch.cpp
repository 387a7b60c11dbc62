/*
 * Compares each masked node's mask-to-node transform with the one from the last check and marks
 * the node if they differ.
 */
#include "runtime/display/MaskWatch.h"

#include <algorithm>

namespace rt {

void MaskWatch::watch(const Ref<Node>& masked) {
  dropUnmasked();
  if (std::ranges::none_of(entries_, [&](const Entry& entry) { return entry.node == masked; })) {
    entries_.push_back({masked});
  }
}

void MaskWatch::markMoved() {
  dropUnmasked();
  for (Entry& entry : entries_) {
    const std::optional<Transform> now = entry.node->fromMask();
    // A new entry holds no transform, so its first check marks the node unless it has no inverse.
    if (std::exchange(entry.maskToNode, now) != now) entry.node->placementChanged();
  }
}

void MaskWatch::dropUnmasked() {
  std::erase_if(entries_, [](const Entry& entry) { return !entry.node || !entry.node->mask(); });
}

}  // namespace rt
