/*
 * Keeps a map as two parallel sequences, names in `Keys` and values in `values_`, matched by
 * position. Maps made from one model point to the same `Keys`; `ownKeys` gives a map its own copy
 * before a key is added or erased, so the others keep theirs.
 */
#include <algorithm>
#include <bit>
#include <functional>

#include "runtime/core/Value.h"

namespace rt {

/// A few keys are searched in order; more get an open-addressed index of their positions.
struct ValueMap::Keys {
  static constexpr std::size_t kIndexedFrom = 8;
  static constexpr std::uint32_t kFree = UINT32_MAX;

  std::vector<std::string> names;
  std::vector<std::uint32_t> slots;

  /// The key's position, or the number of keys when it is absent.
  std::size_t position(std::string_view key) const {
    if (slots.empty()) return static_cast<std::size_t>(std::ranges::find(names, key) - names.begin());
    const std::uint32_t found = slots[slotOf(key)];
    return found == kFree ? names.size() : found;
  }

  void add(std::string_view key) {
    names.emplace_back(key);
    // At most half of the slots are ever taken, so the probing in `slotOf` ends at a free one. The
    // 8th key makes bit_ceil(24) = 32 slots, which last up to 16 keys; the 17th makes 64.
    if (names.size() * 2 > slots.size()) {
      reindex();
    } else {
      slots[slotOf(names.back())] = static_cast<std::uint32_t>(names.size() - 1);
    }
  }

  void reindex() {
    slots.assign(names.size() < kIndexedFrom ? 0 : std::bit_ceil(names.size() * 3), kFree);
    if (slots.empty()) return;
    for (std::uint32_t i = 0; i < names.size(); ++i) slots[slotOf(names[i])] = i;
  }

  std::size_t slotOf(std::string_view key) const {
    // The number of slots is a power of two, so the mask stands in for a remainder.
    const std::size_t mask = slots.size() - 1;
    std::size_t slot = std::hash<std::string_view>()(key) & mask;
    while (slots[slot] != kFree && names[slots[slot]] != key) slot = (slot + 1) & mask;
    return slot;
  }
};

ValueMap::ValueMap(std::initializer_list<std::pair<std::string_view, Value>> entries) {
  for (const auto& [key, value] : entries) set(key, value);
}

ValueMap::ValueMap(const ValueMap& model, ValueList values) : keys_(model.keys_), values_(std::move(values)) {
  if (values_.size() != model.size()) throw RangeError("a map needs one value for each key");
}

const Value* ValueMap::find(std::string_view key) const {
  // A map that never had a key has no `keys_`; position 0 is then past its empty values, which
  // reads as absent.
  const std::size_t position = keys_ ? keys_->position(key) : 0;
  return position < values_.size() ? &values_[position] : nullptr;
}

Value& ValueMap::operator[](std::string_view key) {
  const std::size_t position = keys_ ? keys_->position(key) : 0;
  if (position < values_.size()) return values_[position];
  ownKeys().add(key);
  return values_.emplace_back();
}

bool ValueMap::erase(std::string_view key) {
  const Value* value = find(key);
  if (!value) return false;
  const auto position = value - values_.data();
  Keys& keys = ownKeys();
  keys.names.erase(keys.names.begin() + position);
  // Later names have moved down by one, and freeing a single slot could cut a probe sequence
  // short, so the whole index is rebuilt.
  keys.reindex();
  values_.erase(values_.begin() + position);
  return true;
}

const std::string& ValueMap::keyAt(std::size_t index) const {
  if (index >= size()) throw RangeError("no such entry in the map");
  return keys_->names[index];
}

ValueMap::Keys& ValueMap::ownKeys() {
  if (!keys_) {
    keys_ = std::make_shared<Keys>();
  } else if (keys_.use_count() > 1) {
    keys_ = std::make_shared<Keys>(*keys_);
  }
  return *keys_;
}

}  // namespace rt
