#pragma once

#include <string>

#include "res/container/AtlasSource.h"
#include "runtime/core/Callback.h"

namespace kesra {

class AnimationFileVO;
class BaseFileInfoVO;
class ValtekFileLoader;

/// Fetches one animation bundle, for the request that first named its path.
class AnimationResLoader : public rt::Object {
 public:
  /// The source is empty when the bundle failed.
  using Done = rt::Callback<void(const std::string& path, const AtlasSource&)>;

  explicit AnimationResLoader(const AnimationFileVO& request);

  const std::string& animationPath() const { return animationPath_; }
  void setCallback(Done callback) { callback_ = std::move(callback); }
  void startLoad();
  void dispose();

 private:
  void convertToTextureAtlas(const rt::Ref<BaseFileInfoVO>& container);

  std::string animationPath_;
  std::string requestKey_;
  Done callback_;
  rt::Ref<ValtekFileLoader> fetcher_;
};

}  // namespace kesra
