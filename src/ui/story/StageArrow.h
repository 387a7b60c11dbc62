#pragma once

#include "runtime/display/Container.h"

namespace rt {
class Bitmap;
class Picture;
}  // namespace rt

namespace kesra {

class TextField;

/// The world map's bobbing arrow at the stage of the present task.
class StageArrow : public rt::Container {
 public:
  explicit StageArrow(const rt::Ref<rt::Bitmap>& image);

  /// Becomes a child of a control that stands in a Graph or is a list cell. Its image points to the right from the
  /// arrow's position unless it is `mirrored`, and then to the left.
  void showOn(const rt::Ref<rt::Container>& control, bool mirrored);

  /// How far its tip stands from its position.
  double reach() const;
  /// Where the picture's tip stands on the screen.
  rt::Point tip() const;

 private:
  void bob();
  /// The control of its carrier under the picture's tip, which takes the presses on the arrow.
  rt::Ref<rt::Node> pointedAt();

  const rt::Ref<rt::Picture> image_;
  const rt::Ref<TextField> label_;
  int cartoonIndex_ = 0;
};

}  // namespace kesra
