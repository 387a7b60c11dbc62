#pragma once

#include <vector>

#include "engine/display/Sprite.h"

namespace kesra {

class StateImage;

/// A centred row of at most ten page dots, of which one is lit.
class PagePoint : public Sprite {
 public:
  /// Takes the place of the template, whose state 0 is a plain dot and whose state 1 is the lit one.
  explicit PagePoint(rt::Ref<StateImage> dot) : template_(std::move(dot)) {}

  int getAll() const { return all_; }
  void setAll(int pages);
  int getCurrent() const { return current_; }
  /// From 0. A page without a dot of its own counts as the last dot's.
  void setCurrent(int page);
  /// Leaves all dots unlit.
  void draw();

 protected:
  void onMade() override;

 private:
  int all_ = 1;
  int current_ = 0;
  rt::Ref<StateImage> template_;
  std::vector<rt::Ref<StateImage>> dots_;
};

}  // namespace kesra
