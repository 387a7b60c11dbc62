#pragma once

#include <map>
#include <string>
#include <vector>

#include "res/animation/AnimationFileVO.h"

namespace kesra {

class AnimationResLoader;
struct AtlasSource;

/// Loads animation bundles. Requests for a path that is being fetched share that fetch; nothing is kept afterwards.
///
///   AnimationManager::getInstance()->loadAnimationRes(
///       AnimationFileVO::createAFV("animation/monBlood", AnimationFileVO::kAtlas, {this, &LifeBar::onAtlas}));
class AnimationManager : public rt::Object {
 public:
  static rt::Ref<AnimationManager> getInstance();

  /// The request is answered exactly once, perhaps before this returns.
  void loadAnimationRes(const rt::Ref<AnimationFileVO>& request);

 private:
  struct Waiting {
    rt::Ref<AnimationFileVO> request;
    rt::Ref<rt::Object> requester;
  };
  struct Fetch {
    rt::Ref<AnimationResLoader> loader;
    std::vector<Waiting> waiting;
  };

  void onBundle(const std::string& path, const AtlasSource& source);

  std::map<std::string, Fetch> fetches_;
};

}  // namespace kesra
