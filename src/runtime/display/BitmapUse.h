#pragma once

#include "runtime/core/Object.h"

namespace rt {

class Bitmap;
class Node;

/// A node's hold on a bitmap that it shows: the node is redrawn when the pixels change.
/// The uses of one bitmap form a chain, so hundreds of clips can change frames at no cost.
class BitmapUse {
 public:
  explicit BitmapUse(Node& user) : user_(user) {}
  BitmapUse(const BitmapUse&) = delete;
  BitmapUse& operator=(const BitmapUse&) = delete;
  ~BitmapUse();

  const Ref<Bitmap>& bitmap() const { return bitmap_; }
  void reset(Ref<Bitmap> bitmap);

  static void redrawUsersOf(const Bitmap& bitmap);

 private:
  Node& user_;
  Ref<Bitmap> bitmap_;
  BitmapUse* previous_ = nullptr;
  BitmapUse* next_ = nullptr;
};

}  // namespace rt
