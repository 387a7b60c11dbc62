/*
 * Lays a snapshot or a colour layer over the scene and animates it with tweens and timers. The
 * transitions take their picture during the call itself, then run on by callbacks: hatScene
 * continues in openHat, boxOut in VanishingCells, and colorScene through a chain of fades.
 * Completions that wait inside such callbacks have their owner held until they run. At the end the
 * layers are detached and the snapshots shown are disposed of.
 */
#include "world/effect/SceneEffect.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/FZObj.h"
#include "engine/display/Sprite.h"
#include "engine/utils/BitmapDataUtil.h"
#include "runtime/core/App.h"
#include "runtime/core/Timer.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/Graphics.h"
#include "runtime/display/Picture.h"
#include "runtime/display/Shape.h"
#include "runtime/display/Stage.h"
#include "runtime/tween/Tween.h"
#include "world/effect/EffectHelper.h"
#include "world/effect/Outlines.h"
#include "world/effect/RectMask.h"

namespace kesra {
namespace {

constexpr double kOpenHatScale = 10;
constexpr rt::Seconds kHatTime{1.5};
constexpr rt::Size kEmptyRootSize{1250, 650};

rt::Ref<rt::Picture> freezeStage() {
  return rt::make<rt::Picture>(BitmapDataUtil::snapshot(rt::stage(), rt::stage()->size()));
}

// Disposing frees the pixels for every picture that shares the bitmap, so others showing it have
// to be detached first.
void discardSnapshot(const rt::Ref<rt::Picture>& snapshot) {
  snapshot->detach();
  snapshot->bitmap()->dispose();
}

/// The piece of the picture that lies within the outline.
rt::Ref<rt::Picture> cutOut(const rt::Ref<rt::Bitmap>& picture, const Outline& outline) {
  const auto piece = rt::make<rt::Shape>();
  piece->graphics().beginBitmapFill(picture);
  fillOutline(piece->graphics(), outline);
  return rt::make<rt::Picture>(BitmapDataUtil::snapshot(piece, picture->rect().size()));
}

// Points run from top to bottom, alternating between the two sides of the middle. At 1000 by 650
// with the default line they are (500, 0), (510, 10), (490, 20) and so on to y 640, then (500,
// 650).
Outline zigZag(const SplitLine& line, rt::Size size) {
  const double middle = line.f * size.width;
  // A tooth that did not move down would never reach the bottom.
  const double yPeak = std::max(line.yPeak, 1.0), yRand = std::max(line.yRand, 0.0);
  Outline points{{middle, 0}};
  // Tests for the largest step a tooth can take, so none falls below the bottom edge.
  while (points.back().y + yPeak + yRand < size.height) {
    const rt::Point last = points.back();
    const double y = last.y + rt::random() * yRand + yPeak;
    const double reach = rt::random() * line.xRand + line.xPeak;
    points.push_back({last.x <= middle ? middle + reach : middle - reach, y});
  }
  points.push_back({middle, size.height});
  return points;
}

/// Clears random cells of a snapshot until none is left.
class VanishingCells : public rt::Object {
 public:
  VanishingCells(rt::Ref<rt::Picture> snapshot, rt::Size cell, int speed, const rt::Callback<>& onComplete)
      : snapshot_(std::move(snapshot)), speed_(speed), onComplete_(onComplete), owner_(onComplete.owner()) {
    // The cells cover the whole stage, and the last row or column may reach past it: a stage of
    // 1000 by 650 with cells of 100 gives 10 columns of 7, so 70 cells.
    const rt::Size stage = rt::stage()->size();
    for (double x = 0; x < stage.width; x += cell.width) {
      for (double y = 0; y < stage.height; y += cell.height) cells_.push_back({x, y, cell.width, cell.height});
    }
  }

  void awaitTick() { rt::after(50ms, {this, &VanishingCells::tick}); }

 private:
  void tick() {
    // 70 cells at a speed of 5 are gone after 14 ticks; the fifteenth finds the list empty,
    // discards the snapshot and completes.
    for (int cleared = 0; cleared < speed_; ++cleared) {
      if (cells_.empty()) {
        discardSnapshot(snapshot_);
        onComplete_();
        return;
      }
      const auto cell = cells_.begin() + rt::randomBelow(static_cast<int>(cells_.size()));
      // Cleared before the erase, which invalidates the iterator.
      snapshot_->bitmap()->fillRect(*cell, 0);
      cells_.erase(cell);
    }
    awaitTick();
  }

  rt::Ref<rt::Picture> snapshot_;
  int speed_;
  rt::Callback<> onComplete_;
  // Holds the completion's owner until the last cell is gone, as pending does for the other
  // effects.
  rt::Ref<rt::Object> owner_;
  std::vector<rt::Rect> cells_;
};

}  // namespace

rt::Ref<rt::Bitmap> SceneEffect::snapshotOfRoot() const {
  // A wide map makes the root far larger than what can be seen of it.
  const auto side = [](double ofRoot, double whenEmpty, double ofStage, double ofDesign) {
    // With a stage of 1400 and an engine width of 1250, a root 5000 wide is cut to 1400 and one of
    // 900 stays at 900. An empty root takes the fixed size instead of a side of nothing.
    return ofRoot < 1 ? whenEmpty : std::min(ofRoot, std::max(ofStage, ofDesign));
  };
  const auto engine = FZObj::getInstance();
  return BitmapDataUtil::snapshot(
      root_, {side(root_->width(), kEmptyRootSize.width, rt::stage()->stageWidth(), engine->stageWidth),
              side(root_->height(), kEmptyRootSize.height, rt::stage()->stageHeight(), engine->stageHeight)});
}

void SceneEffect::hatScene(const rt::Callback<>& onComplete) {
  const auto hat = rt::make<rt::Shape>();
  hat->graphics().beginFill(0);
  fillOutline(hat->graphics(), hatOutline());
  hat->setScale(kOpenHatScale);
  hat->setPosition(rt::toInt(rt::stage()->stageWidth()) >> 1, rt::toInt(rt::stage()->stageHeight()) >> 1);

  const auto inside = rt::make<rt::Picture>(snapshotOfRoot());
  const auto outside = rt::make<rt::Picture>(inside->bitmap());
  inside->setMask(hat);
  // The order of the children makes the effect: the old picture lies lowest, the black fades in
  // over it, and the same picture masked by the hat stays bright on top while the hat shrinks.
  root_->addChild(outside);
  // Given no waiting time, the black stays until `open` detaches it.
  const auto black = colorScene(0);
  root_->addChild(hat);
  root_->addChild(inside);

  // `owner` keeps the completion's owner alive through the first tween; openHat takes over with
  // its own hold.
  const auto open = [=, this, owner = onComplete.owner()] {
    // `outside` shares its bitmap with `inside`, so it leaves the display before that bitmap is
    // disposed of.
    outside->detach();
    black->detach();
    discardSnapshot(inside);
    openHat(hat, onComplete);
  };
  rt::tween(hat, kHatTime, {.scaleX = 0, .scaleY = 0}, {.onComplete = {this, open}});
}

void SceneEffect::openHat(const rt::Ref<rt::Node>& hat, const rt::Callback<>& onComplete) {
  // The hat has shrunk to nothing by now, so the live root starts out hidden and is uncovered as
  // the hat grows.
  root_->setMask(hat);
  const auto end = [this, hat, complete = pending(onComplete)] {
    // Another transition may have set its own mask meanwhile; that one is left in place.
    if (root_->mask() == hat) root_->setMask(nullptr);
    hat->detach();
    complete();
  };
  rt::tween(hat, kHatTime, {.scaleX = kOpenHatScale, .scaleY = kOpenHatScale}, {.onComplete = {this, end}});
}

rt::Ref<Sprite> SceneEffect::colorScene(std::uint32_t color, const ColorFade& fade) {
  const auto layer = rt::make<Sprite>();
  const rt::Point offset = EffectHelper::getGlobalPoint(fade.holder);
  layer->graphics().beginFill(color & 0xFFFFFF, fade.alpha);
  // Drawn back by the holder's place on the stage, so the layer starts at the stage's corner: a
  // holder at (200, 50) gets a rectangle from (-200, -50).
  layer->graphics().drawRect(-offset.x, -offset.y, rt::stage()->stageWidth(), rt::stage()->stageHeight());
  layer->graphics().endFill();
  layer->setAlpha(0);
  (fade.holder ? fade.holder : root_.lock())->addChild(layer);

  // The chain is built from its last step to its first, because each tween or timer needs the
  // callback that follows it.
  const rt::Callback<> leave{this, [layer, complete = pending(fade.onComplete)] {
                               layer->detach();
                               complete();
                             }};
  const rt::Callback<> fadeOut{
      this, [layer, leave, time = fade.outTime] { rt::tween(layer, time, {.alpha = 0}, {.onComplete = leave}); }};
  const auto stay = [fadeOut, time = fade.waitTime] {
    if (time) rt::after(*time, fadeOut);
  };
  rt::tween(layer, fade.inTime, {.alpha = fade.alpha}, {.onComplete = {this, stay}});
  return layer;
}

void SceneEffect::boxOut(double cellWidth, double cellHeight, int speed, const rt::Callback<>& onComplete) {
  const auto snapshot = rt::make<rt::Picture>(snapshotOfRoot());
  root_->addChild(snapshot);
  // A cell side of 0 would never advance the loops that lay out the cells, and a speed of 0 would
  // never clear one.
  const rt::Size cell{std::max(1.0, cellWidth), std::max(1.0, cellHeight)};
  rt::make<VanishingCells>(snapshot, cell, std::max(1, speed), onComplete)->awaitTick();
}

void SceneEffect::splitOpen(const SplitLine& line, const rt::Callback<>& onComplete) {
  if (line.type != SplitLine::kVertical) return onComplete();

  const rt::Size size = rt::stage()->size();
  const auto scene = BitmapDataUtil::snapshot(root_, size);
  const Outline tear = zigZag(line, size);
  const auto slideAway = [&](double edgeX, double goalX, rt::Seconds time) {
    Outline outline = tear;
    // The tear ends at the bottom; two corners on one side of the stage close it into the outline
    // of that half.
    outline.insert(outline.end(), {{edgeX, size.height}, {edgeX, 0}});
    const auto piece = cutOut(scene, outline);
    rt::stage()->addChild(piece);
    // The pieces lie on the stage, where the root may stand at an offset.
    piece->setPosition(root_->localToGlobal({}));
    rt::tween(piece, time, {.x = goalX});
    return piece;
  };
  // Both pieces are pictures of the full size that start at the same place, so the goals are
  // shifts: at a width of 1000 and `f` of 0.5 the left one goes to -500 and the right one to 500.
  const auto left = slideAway(0, -size.width * line.f, 1.5s);
  const auto right = slideAway(size.width, size.width * (1 - line.f), 1s);

  // Matches the longer of the two slides; a change to their times has to be made here as well.
  rt::after(1500ms, {this, [left, right, complete = pending(onComplete)] {
                       discardSnapshot(left);
                       discardSnapshot(right);
                       complete();
                     }});
}

rt::Ref<RectMask> SceneEffect::rectMask() {
  // Made on first use, since the root is known only after init. The mask keeps the root it was
  // given then.
  if (!rectMask_) rectMask_ = rt::make<RectMask>(root_);
  return rectMask_;
}

void SceneEffect::grayScene(bool grey) { rt::tween(root_, 2s, {.saturation = grey ? 0 : 1}); }

void SceneEffect::staticScene(rt::Seconds time) {
  const auto snapshot = freezeStage();
  // Puts the picture's corner on the stage's corner even when the root stands at an offset.
  snapshot->setPosition(root_->globalToLocal({}));
  root_->addChild(snapshot);
  rt::after(time, {this, [snapshot] { discardSnapshot(snapshot); }});
}

void SceneEffect::shake(rt::Seconds time) {
  const auto snapshot = freezeStage();
  snapshot->setY(10);
  rt::stage()->addChild(snapshot);
  // The jolts come faster than the frames, so each one is drawn as it comes.
  const auto jolts = rt::every(20ms, {this, [snapshot] {
                                        // Only y was set, so the sign change swings the picture
                                        // between 10 and -10 vertically.
                                        snapshot->setPosition(-snapshot->x(), -snapshot->y());
                                        rt::App::current().requestDraw();
                                      }});
  rt::after(std::max<rt::Seconds>(time, 0.2s), {this, [snapshot, jolts] {
                                                  // The jolts stop before the picture they move is
                                                  // discarded.
                                                  jolts->stop();
                                                  discardSnapshot(snapshot);
                                                }});
}

}  // namespace kesra
