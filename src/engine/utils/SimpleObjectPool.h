#pragma once

#include <utility>
#include <vector>

#include "runtime/core/Callback.h"

namespace kesra {

/// A pre-filled pool of reusable objects. The last one stored is the next one handed out.
template <class T>
class SimpleObjectPool {
 public:
  using Create = rt::Callback<rt::Ref<T>()>;
  using Clean = rt::Callback<void(const rt::Ref<T>&)>;

  explicit SimpleObjectPool(Create create, Clean clean = {}, int minSize = 50)
      : create_(std::move(create)), clean_(std::move(clean)), minSize_(minSize) {
    for (int i = 0; i < minSize; ++i) add();
  }

  int minSize() const { return minSize_; }
  /// How many objects the pool has made so far.
  int size() const { return size_; }
  /// How many of them are free now.
  int length() const { return static_cast<int>(free_.size()); }

  void add() {
    free_.push_back(create_());
    ++size_;
  }

  /// Makes a new object when none is free.
  rt::Ref<T> checkOut() {
    if (free_.empty()) add();
    rt::Ref<T> object = std::move(free_.back());
    free_.pop_back();
    return object;
  }

  /// Cleans the object and stores it, without asking whether it is free already.
  void checkIn(const rt::Ref<T>& object) {
    clean_(object);
    free_.push_back(object);
  }

  /// Lets go of the objects without disposing them.
  void dispose() {
    create_ = nullptr;
    clean_ = nullptr;
    free_.clear();
  }

 private:
  Create create_;
  Clean clean_;
  std::vector<rt::Ref<T>> free_;
  int minSize_;
  int size_ = 0;
};

}  // namespace kesra
