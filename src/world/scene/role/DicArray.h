#pragma once

#include <optional>
#include <unordered_map>
#include <vector>

#include "runtime/core/Object.h"

namespace kesra {

/// A list of objects, some of them also under a key. A removed entry leaves its slot empty.
template <class T>
class DicArray {
 public:
  /// An entry that has the key already is dropped.
  void pushValue(const rt::Ref<T>& value, std::optional<int> key = {}) {
    if (key) {
      removeByDic(*key);
      index_[*key] = slots_.size();
    }
    slots_.push_back(value);
    ++count_;
  }

  rt::Ref<T> getValueByDicKey(int key) const {
    const auto found = index_.find(key);
    return found == index_.end() ? nullptr : slots_[found->second];
  }

  void removeByDic(int key) {
    if (!getValueByDicKey(key)) return;
    slots_[index_.extract(key).mapped()].reset();
    --count_;
  }

  void remove(rt::Ref<T> object) {
    for (auto& slot : slots_) {
      if (!slot || slot != object) continue;
      slot.reset();
      --count_;
    }
  }

  void clean() { *this = DicArray(); }
  /// The live entries.
  int length() const { return count_; }
  /// The slots, empty ones included.
  const std::vector<rt::Ref<T>>& array() const { return slots_; }

 private:
  std::vector<rt::Ref<T>> slots_;
  std::unordered_map<int, std::size_t> index_;
  int count_ = 0;
};

}  // namespace kesra
