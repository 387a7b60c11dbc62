/*
 * Merges requests by path: the first one starts a loader, later ones join its waiting list, and
 * one answer serves them all. An entry stays in `fetches_` just until its bundle arrives.
 */
#include "res/animation/AnimationManager.h"

#include "res/animation/AnimationResLoader.h"
#include "runtime/core/App.h"
#include "runtime/core/Log.h"

namespace kesra {

rt::Ref<AnimationManager> AnimationManager::getInstance() { return &rt::instance<AnimationManager>(); }

void AnimationManager::loadAnimationRes(const rt::Ref<AnimationFileVO>& request) {
  Fetch& fetch = fetches_[request->animationPath];
  // Joins the list before `startLoad`, which may answer before it returns; `onBundle` would
  // otherwise miss this request.
  fetch.waiting.push_back({request, request->callback.owner()});
  if (fetch.loader) return;
  const auto loader = fetch.loader = rt::make<AnimationResLoader>(*request);
  loader->setCallback({this, &AnimationManager::onBundle});
  loader->startLoad();
}

void AnimationManager::onBundle(const std::string& path, const AtlasSource& source) {
  // Taken out before the callbacks run, so one that asks for the same path again starts a new
  // fetch instead of growing the list being walked.
  const auto entry = fetches_.extract(path);
  if (!entry) return;
  rt::Ref<TextureAtlas> atlas;
  if (source.xml) rt::guarded("animation bundle", [&] { atlas = source.makeAtlas(); });

  for (const Waiting& waiting : entry.mapped().waiting) {
    AnimationFileVO& request = *waiting.request;
    request.xml = source.xml;
    request.loaderinfo = source.library;
    request.textureAtlas = request.type == AnimationFileVO::kAtlas ? atlas : nullptr;
    request.bitmap = request.type == AnimationFileVO::kImageAndXml ? source.image : nullptr;
    request.update();
  }
  entry.mapped().loader->dispose();
}

}  // namespace kesra
