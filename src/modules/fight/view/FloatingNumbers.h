#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "engine/display/Sprite.h"
#include "modules/fight/model/FightSteps.h"

namespace kesra::fight {

/// The damage and healing numbers over one fighter. The layer's origin is the fighter's feet; the layers of all the
/// fighters on a field stand side by side in one parent, and a new number keeps clear of the numbers on each.
class FloatingNumbers : public Sprite {
 public:
  /// A new number over the fighter standing at `at`, kept clear of the others and on the screen. `neighbours` are the
  /// points, in the coordinates of `at`, over the other fighters where their numbers start: a number set aside stays
  /// nearer its own fighter than any of them wherever such a place is clear, so that it does not read as another's.
  void add(int value, DigitStyle style, rt::Point at, int startHeight, const std::vector<rt::Point>& neighbours = {});
  /// The numbers rise from `startHeight` above the origin.
  void onFrame(int startHeight);
  /// The boxes weighed against each other to place the number added last, which is never more than
  /// `kMostBoxesToWeigh` however crowded the field: past that the least covered place found so far is taken.
  std::size_t boxesWeighedForTheLast() const { return boxesWeighed_; }
  static constexpr std::size_t kMostBoxesToWeigh = 660'000;

 private:
  struct Number {
    rt::Ref<Sprite> node;
    /// The node's bounds in its own coordinates, which its digits and shade keep.
    rt::Rect shape;
    DigitStyle style;
    double startMs;
    rt::Point driftPerRow, offset;
    /// Where the number is set aside from its start, so that it covers no other and stays on the screen.
    rt::Point apart;
  };

  static int rowAt(const Number& number, double ms);
  static rt::Point originAt(const Number& number, int row, int startHeight);
  /// The number's bounds in the layer in that row of its timeline.
  static rt::Rect boxAt(const Number& number, int row, int startHeight);
  struct Placing {
    rt::Point apart;
    std::size_t boxesWeighed;
  };
  /// `neighbours` are relative to the fresh number's plain start.
  Placing clearPlaceFor(const Number& fresh, int startHeight, const std::vector<rt::Point>& neighbours) const;
  /// The stage's rectangle in the layer's coordinates, while the layer is on it.
  std::optional<rt::Rect> screenHere() const;

  std::vector<Number> numbers_;
  /// The height above the origin from which the numbers rise, as last given.
  int startHeight_ = 0;
  std::size_t boxesWeighed_ = 0;
};

}  // namespace kesra::fight
