#pragma once

#include <vector>

#include "runtime/core/Event.h"

namespace rt {
class Bitmap;
class Container;
}  // namespace rt

namespace kesra {

class GlassInfo;

/// Breaks a snapshot of a container into some two hundred shards, which fly apart and fall. It needs no handle:
/// `rt::make<GlassSceneEffect>(root)`.
class GlassSceneEffect : public rt::EventTarget {
 public:
  explicit GlassSceneEffect(rt::Weak<rt::Container> subject) : subject_(std::move(subject)) {}

 protected:
  void onMade() override;

 private:
  void cutLargestShard();
  void step();
  void moveShards();

  rt::Weak<rt::Container> subject_;
  rt::Ref<rt::Bitmap> snapshot_;
  std::vector<rt::Ref<GlassInfo>> shards_;
};

}  // namespace kesra
