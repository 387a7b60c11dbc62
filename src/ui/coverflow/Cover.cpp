/*
 * Draws one cover of the strip: a ready picture with its mirrored, fading reflection, or a picture
 * loaded from a path. The strip sets an end pose and then calls updateTween on each frame, which
 * moves the cover and shades it by its distance from the strip's middle. Shading and reflection
 * both blend towards backgroundColor_.
 */
#include "ui/coverflow/Cover.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/display/Graph.h"
#include "res/request/ResVO.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/Picture.h"
#include "runtime/display/Shape.h"
#include "ui/coverflow/CoverFlow.h"

namespace kesra {
namespace {

/// A tenth on the way to the centre margin, and another for each place beyond it.
double shadingAt(double distance, const CoverFlow& strip) {
  // With a margin of 60 and a spacing of 30, a distance of 30 gives 0.05, 60 gives 0.1 and 90
  // gives 0.2. Equality is handled apart so that a spacing of 0 never leads to 0 / 0.
  const double margin = strip.centerMargin();
  if (distance < margin) return 0.1 * distance / margin;
  return distance == margin ? 0.1 : 0.1 + (distance - margin) / strip.horizontalSpacing() * 0.1;
}

}  // namespace

Cover::Cover(std::string caption, CoverData data, std::uint32_t backgroundColor)
    : caption_(std::move(caption)),
      data_(std::move(data)),
      backgroundColor_(backgroundColor),
      pictureBox_(rt::make<Graph>()) {}

void Cover::onMade() {
  setMouseChildren(false);
  if (data_.g) addChild(data_.g);
  // drawReflection looks up the index of pictureBox_, so the box must be a child before it runs.
  addChild(pictureBox_);
  drawReflection();
  if (!data_.url.empty()) load(data_.url);
}

void Cover::load(std::string_view path) {
  const auto request = ResVO::createResLoad(ResVO::uniqueKey(path), {this, &Cover::onLoaded});
  request->addFile(FileType::kImage, path);
  request->send();
}

void Cover::onLoaded(const rt::Ref<ResVO>& request) {
  const auto pixels = request->fileList.at(0)->image();
  if (!pixels) return;
  const auto picture = rt::make<rt::Picture>(pixels, true);
  // The minus applies before the shift, which rounds down: a width of 101 gives -51.
  picture->setPosition(-pixels->width() >> 1, bounds().height);
  pictureBox_->addChild(picture);
}

void Cover::setBackgroundColor(std::uint32_t color) {
  backgroundColor_ = color;
  drawReflection();
}

void Cover::drawReflection() {
  const rt::Ref<Graph>& original = data_.g;
  if (!original || original->width() < 1 || original->height() < 1) return;
  const auto pixels = rt::make<rt::Bitmap>(rt::toInt(original->width()), rt::toInt(original->height()), false);
  // The flip alone would put the picture above the bitmap; moving it down by its height brings it
  // back in.
  pixels->draw(original, rt::Matrix::scaling(1, -1).translated(0, original->height()));

  const rt::Rect area = pixels->rect();
  const auto veil = rt::make<rt::Shape>();
  veil->graphics().beginGradientFill(
      rt::Gradient::across(area, std::numbers::pi / 2, {{backgroundColor_, 0.5, 0}, {backgroundColor_, 1, 255}}));
  veil->graphics().drawRect(0, 0, area.width, area.height);
  veil->graphics().endFill();
  pixels->draw(veil);

  if (reflection_) reflection_->detach();
  reflection_ = rt::make<rt::Picture>(pixels, true);
  reflection_->setX(original->x());
  addChildAt(reflection_, getChildIndex(pictureBox_));
}

void Cover::setDropOff(double share) {
  share = std::clamp(share, 0.0, 1.0);
  // Each channel is mixed with the background's: at a share of 0.25, a value of 100 over a
  // background of 200 becomes 75 + 50 = 125.
  const auto offset = [&](int shift) { return (backgroundColor_ >> shift & 0xFF) * share; };
  setColorTransform({1 - share, 1 - share, 1 - share, 1, offset(16), offset(8), offset(0), 0});
}

void Cover::setPose(const Pose& pose) {
  setX(pose.x);
  setRotationY(pose.rotationY);
  setZ(pose.z);
}

void Cover::setEndPose(const Pose& pose) {
  // Starting from the present pose lets a new target take over in the middle of a movement without
  // a jump.
  start_ = {x(), rotationY(), z()};
  end_ = pose;
}

void Cover::updateTween(double elapsed, double duration) {
  // Fast at first, then slowing: half the duration gives 1 - 2^-5, about 0.97. The formula never
  // quite reaches 1, hence the separate case for the exact end.
  const double share = elapsed == duration ? 1 : 1 - std::pow(2, -10 * elapsed / duration);
  setPose({std::lerp(start_.x, end_.x, share), std::lerp(start_.rotationY, end_.rotationY, share),
           std::lerp(start_.z, end_.z, share)});
  // The strip is two levels up, because covers sit in its coversContainer_.
  const auto strip = parent()->parent().cast<CoverFlow>();
  setDropOff(shadingAt(std::abs(x() - strip->width() / 2), *strip));
}

}  // namespace kesra
