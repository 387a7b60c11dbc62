#pragma once

#include <string>
#include <vector>

#include "engine/display/Sprite.h"
#include "runtime/core/Geometry.h"

namespace rt {
class Picture;
class Shape;
}  // namespace rt

namespace kesra {

/// The one band in which floating texts blur in, hold, and fade out upwards. Its lines stand on a dark plate, so that
/// they read over a window's parchment, its names and its art as well as over the town. The lines' picture does the
/// blurring and the fading; the plate stays solid while they fade, and goes with their last light.
class TextBoxWnd2 : public Sprite {
 public:
  /// Both are doubled on a stage 1920 wide. A batch whose lines, each as tall as its letters, need more grows below.
  static constexpr int TEXTWIDTH = 800;
  static constexpr int TEXTHEIGHT = 300;
  /// The lines of one batch: as many as 18 px lines fill the band. The last reads "。。。。。" when more are given.
  static constexpr std::size_t MOST_LINES = TEXTHEIGHT / 18;

  static rt::Ref<TextBoxWnd2> instance();

  /// Shows up to 16 lines of markup in place of the present batch. Does nothing when the first is empty.
  void displayText(const std::vector<std::string>& texts);

  /// The markup of the lines on show, which exist on the screen as pixels only; empty while the band is hidden.
  const std::vector<std::string>& lines() const { return lines_; }
  /// Where the letters of each of those lines lie on the stage now, in the same order.
  std::vector<rt::Rect> lineBoxes() const;
  /// The picture of the lines' letters, which lies over their plate.
  rt::Ref<rt::Picture> letters() const { return band_; }

 protected:
  void onMade() override;

 private:
  void drawLines();
  void drawPlate();
  void placeAt(double y);
  void step();

  rt::Ref<rt::Shape> plate_;
  rt::Ref<rt::Picture> band_;
  std::vector<std::string> lines_;
  /// The letters of each line, in the band's picture.
  std::vector<rt::Rect> letters_;
  /// In thirtieths of a second, counted down.
  int totalTime_ = 0;
  int blurEndTime_ = 0;
  double startTime_ = 0;
  int top_ = 0;
  /// Whether the lines stand beside the card of a partner who joins.
  bool besideCard_ = false;
};

}  // namespace kesra
