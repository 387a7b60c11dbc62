#pragma once

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <vector>

namespace kesra {

/// A list whose copies share their entries, so that every holder sees an edit in place. Two are equal when they are
/// the same list. `list->push_back(x)` and `*list` reach the vector.
template <class T>
class SharedList {
 public:
  SharedList(std::vector<T> entries = {}) : entries_(std::make_shared<std::vector<T>>(std::move(entries))) {}
  SharedList(std::initializer_list<T> entries) : SharedList(std::vector<T>(entries)) {}
  // No move operations: a moved-from list would have no vector.
  SharedList(const SharedList&) = default;
  SharedList& operator=(const SharedList&) = default;

  std::vector<T>& operator*() const { return *entries_; }
  std::vector<T>* operator->() const { return entries_.get(); }
  auto begin() const { return entries_->begin(); }
  auto end() const { return entries_->end(); }
  std::size_t size() const { return entries_->size(); }
  bool empty() const { return entries_->empty(); }
  T& at(std::size_t index) const { return entries_->at(index); }

  bool operator==(const SharedList&) const = default;

 private:
  std::shared_ptr<std::vector<T>> entries_;
};

/// One page of a list. Pages count from 1, and a lower number is page 1; a page past the end is empty.
template <class T>
std::vector<T> pageOf(const std::vector<T>& list, int page, int pageSize) {
  const auto length = static_cast<std::int64_t>(list.size());
  const std::int64_t size = std::max(pageSize, 0);
  const std::int64_t first = std::min((std::max(page, 1) - 1) * size, length);
  return {list.begin() + first, list.begin() + std::min(first + size, length)};
}

}  // namespace kesra
