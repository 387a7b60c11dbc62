/*
 * Builds an HP bar from two clips, loaded one after the other: first the trough, then the fill
 * over it. If either file brings no atlas, the chain stops there and onLoaded_ is not called.
 * Since the fill is set last, its presence shows that both clips exist.
 */
#include "world/scene/actor/RoleLife.h"

#include <cmath>

#include "engine/display/MovieClip.h"
#include "engine/textures/TextureAtlas.h"
#include "res/animation/AnimationFileVO.h"
#include "res/animation/AnimationManager.h"
#include "runtime/core/App.h"

namespace kesra {
namespace {

void loadLifeClip(std::string_view path, AnimationFileVO::Answer answer) {
  AnimationManager::getInstance()->loadAnimationRes(
      AnimationFileVO::createAFV(path, AnimationFileVO::kAtlas, std::move(answer)));
}

}  // namespace

void RoleLife::onMade() {
  Graph::onMade();
  rt::post({this, [this] { loadLifeClip("animation/lifeBlood", {this, &RoleLife::onTrough}); }});
}

void RoleLife::onTrough(const rt::Ref<AnimationFileVO>& file) {
  if (!file->textureAtlas) return;
  trough_ = addClip(*file);
  // Centred on whole pixels: a width of 81 gives x = -40.
  trough_->setX(-std::trunc(trough_->width() / 2));
  loadLifeClip("animation/monBlood", {this, &RoleLife::onFill});
}

void RoleLife::onFill(const rt::Ref<AnimationFileVO>& file) {
  if (!file->textureAtlas) return;
  fill_ = addClip(*file);
  fill_->setX(trough_->x());
  onLoaded_();
}

rt::Ref<MovieClip> RoleLife::addClip(const AnimationFileVO& file) {
  const auto clip = file.textureAtlas->mc(12);
  clip->gotoAndStop(1);
  clip->setY(15);
  addChild(clip);
  return clip;
}

// Until the fill is there the answer is 100, so ActorGraph::setHP() can still work out a frame.
int RoleLife::totalFrames() const {
  constexpr int kUsualFrames = 100;
  if (!fill_) return kUsualFrames;
  if (fill_->totalFrames() > 0) return fill_->totalFrames();
  return trough_->totalFrames() > 0 ? trough_->totalFrames() : kUsualFrames;
}

// A frame asked for before the fill has come is dropped, not kept for later.
void RoleLife::gotoAndStop(int frame) {
  if (!fill_) return;
  trough_->gotoAndStop(frame);
  fill_->gotoAndStop(frame);
}

}  // namespace kesra
