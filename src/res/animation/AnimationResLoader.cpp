/*
 * Fetches the `.valtek` file of one animation path, turns the decoded record into an `AtlasSource`
 * and passes it on with the path.
 */
#include "res/animation/AnimationResLoader.h"

#include <utility>

#include "res/animation/AnimationFileVO.h"
#include "res/fetch/ValtekFileLoader.h"
#include "res/request/FileVO.h"

namespace kesra {

AnimationResLoader::AnimationResLoader(const AnimationFileVO& request)
    : animationPath_(request.animationPath), requestKey_(request.key) {}

void AnimationResLoader::startLoad() {
  fetcher_ = rt::make<ValtekFileLoader>();
  fetcher_->fileVO = FileVO::createFileGraphVO(FileType::kBundle, requestKey_ + "valtek", animationPath_ + ".valtek");
  fetcher_->setCallback({this, &AnimationResLoader::convertToTextureAtlas});
  fetcher_->startLoad();
}

void AnimationResLoader::dispose() {
  callback_ = {};
  if (const auto fetcher = std::exchange(fetcher_, nullptr)) fetcher->dispose();
}

void AnimationResLoader::convertToTextureAtlas(const rt::Ref<BaseFileInfoVO>& container) {
  const auto source = AtlasSource::of(container);
  // Has to precede the callback, in which the manager disposes this loader and so empties
  // `fetcher_`. Unusable content is still answered, with an empty source, so the waiting requests
  // don't hang.
  if (!source) fetcher_->rejectContent();
  callback_(animationPath_, source.value_or(AtlasSource()));
}

}  // namespace kesra
