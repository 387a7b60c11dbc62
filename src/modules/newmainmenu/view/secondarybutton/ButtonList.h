#pragma once

#include <optional>
#include <vector>

#include "runtime/core/Geometry.h"
#include "runtime/core/Object.h"

namespace rt {
class Container;
class Node;
class PointerEvent;
}  // namespace rt

namespace kesra {
class MouseScrollbar;
}

namespace kesra::newmainmenu {

/// Buttons in an order. Those that show close up, into the places that the layout gave the first ones.
class ButtonList : public rt::Object {
 public:
  /// An empty handle takes no place.
  void add(const rt::Ref<rt::Node>& button);
  bool contains(const rt::Ref<rt::Node>& button) const;
  int shownCount() const;
  /// Moves the buttons one frame on. True while any was away from its place.
  virtual bool step(bool snap);

 protected:
  /// The place of the n-th button that shows.
  virtual rt::Point placeOf(int n) const { return layoutPlaces_.at(n); }

  std::vector<rt::Ref<rt::Node>> buttons_;

 private:
  std::vector<rt::Point> layoutPlaces_;
};

/// The mouse build's rows, which grow leftwards and downwards.
class ButtonGrid : public ButtonList {
 public:
  ButtonGrid(rt::Point first, rt::Size cell, int perRow) : first_(first), cell_(cell), perRow_(perRow) {}

  /// Rows hold no button left of `leftmost` (when given), in the buttons' coordinates, as far as a row holds one: what
  /// does not fit goes on in the rows below, while those end above `bottom`. Where they would not, the rows keep their
  /// full length.
  void keepRightOf(std::optional<double> leftmost, double bottom) { leftmost_ = leftmost, bottom_ = bottom; }
  /// No row runs past the screen's left edge at `left` (when given), in the buttons' coordinates: a row that would
  /// goes on in the row below, whether or not the rows then stand clear of the head.
  void keepOnScreen(std::optional<double> left) { screenLeft_ = left; }
  int rowLength() const;

  /// A button far wider than a cell is one that the large screen draws at twice its size for the touch builds, which
  /// leave it in its place: a cell holds it at its own size, once its pictures are there.
  bool step(bool snap) override;

 protected:
  rt::Point placeOf(int n) const override;

 private:
  rt::Point first_;
  rt::Size cell_;
  int perRow_;
  std::optional<double> leftmost_, screenLeft_;
  double bottom_ = 0;
};

/// The inside of a folding menu. With more buttons than fit, a swipe turns it, and the mouse wheel a row a notch: as a
/// ring, or as a list with two ends.
class ButtonColumn : public ButtonList {
 public:
  /// Masks `viewRoot`, into which each button moves when it first shows.
  ButtonColumn(const rt::Ref<rt::Container>& viewRoot, int rowHeight, bool ring);

  bool step(bool snap) override;
  MouseScrollbar& scroller() const { return *scroller_; }
  /// The plate behind the column ends below its last button, at most as low as the layout draws it for a full window.
  /// An empty handle changes nothing.
  void fitBackdrop(const rt::Ref<rt::Node>& backdrop);
  /// Signs at the window's top and foot, over the buttons, each shown while buttons lie beyond that end; a list's turn
  /// it a row that way when pressed. Empty handles show nothing.
  void markEnds(const rt::Ref<rt::Node>& above, const rt::Ref<rt::Node>& below);

 protected:
  rt::Point placeOf(int n) const override;

 private:
  void settle();
  void showEnds();
  void onWheel(rt::PointerEvent& event);
  void onAboveClick();
  void onBelowClick();
  /// Turns a list `rows` rows on (towards its foot) or back, within its ends.
  void turn(int rows);
  bool overflows() const;

  rt::Ref<rt::Container> viewRoot_;
  rt::Ref<MouseScrollbar> scroller_;
  int rowHeight_;
  bool ring_;
  rt::Ref<rt::Node> backdrop_;
  double fullBackdrop_ = 0;
  rt::Ref<rt::Node> above_, below_;
};

}  // namespace kesra::newmainmenu
