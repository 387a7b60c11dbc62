#pragma once

#include "runtime/core/Object.h"

namespace rt {
class Container;
class Node;
class Picture;
}  // namespace rt

namespace kesra {
struct PirateShipImageVO;
}

namespace kesra::ship {

/// One slot of the look board: a normal view, with its lock mark, and a chosen view, one shown at a time.
class ShipSelectGraph : public rt::Object {
 public:
  explicit ShipSelectGraph(rt::Ref<rt::Container> root);

  /// Fills the view that shows: the chosen one when the look is the browsed one.
  void update(const rt::Ref<PirateShipImageVO>& look, int shipLevel, bool selected);
  /// Shows the picture in the visible view; none leaves it as it is.
  void draw(const rt::Ref<rt::Picture>& picture);

  const rt::Ref<rt::Container>& root() const { return root_; }
  const rt::Ref<PirateShipImageVO>& look() const { return look_; }
  bool chosenShown() const { return selected_; }

 private:
  rt::Ref<rt::Container> visibleView() const;

  rt::Ref<rt::Container> root_;
  rt::Ref<PirateShipImageVO> look_;
  bool selected_ = false;
};

}  // namespace kesra::ship
