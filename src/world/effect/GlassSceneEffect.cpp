/*
 * Takes a picture of the subject, cuts it into shards and moves them each frame until none is
 * left. The shards are added to the subject itself, so the snapshot has to be drawn before them.
 * The effect holds itself alive from its start until the last shard is gone.
 */
#include "world/effect/GlassSceneEffect.h"

#include <algorithm>

#include "engine/FZObj.h"
#include "runtime/display/Bitmap.h"
#include "world/effect/GlassInfo.h"

namespace kesra {
namespace {

constexpr int kGlassCuts = 200;
constexpr int kGlassStepsPerFrame = 2;
/// The shards fly away from the middle of this, whatever the size of the stage.
constexpr int kBurstWidth = 800, kBurstHeight = 600;

bool hasLeftView(const GlassInfo& shard) {
  return shard.y() > 1000 || shard.y() < -300 || shard.x() < -300 || shard.x() > 1600 || shard.alpha() < 0;
}

}  // namespace

void GlassSceneEffect::onMade() {
  const double width = FZObj::getInstance()->stageWidth, height = FZObj::getInstance()->stageHeight;
  snapshot_ = rt::make<rt::Bitmap>(rt::toInt(width), rt::toInt(height));
  snapshot_->draw(subject_);

  shards_.push_back(rt::make<GlassInfo>());
  // Listed counter-clockwise so that the area is positive, which the choice of the largest shard
  // relies on.
  shards_.front()->setVector({{0, 0}, {0, height}, {width, height}, {width, 0}});
  // Each successful cut replaces one shard by two, so at most 201 result.
  for (int cut = 0; cut < kGlassCuts; ++cut) cutLargestShard();

  for (const auto& shard : shards_) {
    shard->drawGlassPic(snapshot_);
    shard->initStartPoint(kBurstWidth, kBurstHeight);
    subject_->addChild(shard);
  }
  on(rt::EnterFrame, {this, &GlassSceneEffect::step});
  // Balanced by the release in step(), since callers need not hold a handle.
  rt::keep(this);
}

void GlassSceneEffect::cutLargestShard() {
  const auto largest = std::ranges::max_element(shards_, {}, [](const auto& shard) { return shard->getArea(); });
  const auto first = rt::make<GlassInfo>(), second = rt::make<GlassInfo>();
  (*largest)->randomSplit(*first, *second);
  // Fewer than three corners make no polygon. The shard then stays whole, and the attempt still
  // counts as a cut.
  if (first->getVector().size() <= 2 || second->getVector().size() <= 2) return;
  // Erasing comes first because the insertion may invalidate the iterator.
  shards_.erase(largest);
  shards_.insert(shards_.end(), {first, second});
}

void GlassSceneEffect::step() {
  for (int i = 0; i < kGlassStepsPerFrame; ++i) moveShards();
  if (!shards_.empty()) return;
  removeAllListeners();
  // The shards are filled from this bitmap, so it is disposed of only once they are gone.
  snapshot_->dispose();
  rt::release(this);
}

void GlassSceneEffect::moveShards() {
  for (const auto& shard : shards_) {
    shard->move();
    // When the subject no longer exists, every shard is dropped, which ends the effect in the same
    // frame.
    if (!subject_ || hasLeftView(*shard)) {
      shard->detach();
    } else {
      // Back to the top, over whatever the subject has been given meanwhile.
      subject_->addChild(shard);
    }
  }
  // A missing parent marks the shards dropped above; erasing them inside the loop would invalidate
  // its iterators.
  std::erase_if(shards_, [](const auto& shard) { return !shard->parent(); });
}

}  // namespace kesra
