#pragma once

#include <initializer_list>
#include <memory>
#include <vector>

#include "runtime/core/Object.h"

namespace kesra {

class Texture;

/// A list of textures whose copies all are the same list: a widget shares it with its clones, and empties it for all
/// of them when it is disposed. Hand over `copy()` to keep a list of your own.
class TextureList {
 public:
  using Items = std::vector<rt::Ref<Texture>>;

  TextureList() : TextureList(Items()) {}
  TextureList(std::initializer_list<rt::Ref<Texture>> items) : TextureList(Items(items)) {}
  TextureList(Items items) : items_(std::make_shared<Items>(std::move(items))) {}
  // Declared so that a move copies, and no list is ever left without its items.
  TextureList(const TextureList&) = default;
  TextureList& operator=(const TextureList&) = default;

  int size() const { return static_cast<int>(items_->size()); }
  bool empty() const { return items_->empty(); }
  /// Empty outside the list.
  rt::Ref<Texture> operator[](int index) const { return index >= 0 && index < size() ? (*items_)[index] : nullptr; }
  Items::const_iterator begin() const { return items_->begin(); }
  Items::const_iterator end() const { return items_->end(); }

  void push_back(rt::Ref<Texture> texture) { items_->push_back(std::move(texture)); }
  /// Empties the list for everyone who shares it, and lets go of it.
  void dispose() {
    items_->clear();
    *this = TextureList();
  }
  TextureList copy() const { return *items_; }

 private:
  std::shared_ptr<Items> items_;
};

}  // namespace kesra
