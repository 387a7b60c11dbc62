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

  /// Becomes a child of a control that stands in a Graph or is a list cell. Beside a control in a Graph the image
  /// points to the right unless it is `mirrored`; on a list cell it points down, its tip at the arrow's position.
  void showOn(const rt::Ref<rt::Container>& control, bool mirrored);

  /// Where the picture's tip stands on the screen.
  rt::Point tip() const;
  bool pointsDown() const;

 private:
  void bob();
  /// The control of its carrier under the picture's tip, which takes the presses on the arrow.
  rt::Ref<rt::Node> pointedAt();

  const rt::Ref<rt::Picture> image_;
  const rt::Ref<TextField> label_;
  int cartoonIndex_ = 0;
};

}  // namespace kesra
