#include "world/effect/AlphaOutSceneEffect.h"

#include <algorithm>

#include "data/model/ClientConfigVO.h"
#include "engine/FZObj.h"
#include "runtime/core/Clock.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/Picture.h"
#include "runtime/display/Stage.h"

namespace kesra {
namespace {

constexpr double kSnapshotMargin = 100;
constexpr double kFadeMs = 500, kSnapshotLifeMs = 2000;
/// The mouse build counts frames, so that a stall while the fight loads does not swallow the fade.
constexpr double kWebFrameMs = 30;

}  // namespace

void AlphaOutSceneEffect::onMade() {
  if (!subject_ || !subject_->isOnStage()) return;

  const auto engine = FZObj::getInstance();
  // As high as all that is on the stage, which may reach below its edge.
  const double width = std::max(engine->stageWidth + kSnapshotMargin, rt::stage()->stageWidth());
  const double height = std::max(engine->stageHeight + kSnapshotMargin, rt::stage()->height());
  snapshot_ = rt::make<rt::Picture>(rt::make<rt::Bitmap>(rt::toInt(width), rt::toInt(height)));
  snapshot_->bitmap()->draw(subject_);
  subject_->addChild(snapshot_);

  startMs_ = currentMs_ = rt::now().ms;
  on(rt::EnterFrame, {this, &AlphaOutSceneEffect::step});
  rt::keep(this);
}

void AlphaOutSceneEffect::step() {
  currentMs_ = isWebBuild() ? currentMs_ + kWebFrameMs : rt::now().ms;
  const double passed = currentMs_ - startMs_;
  if (passed >= kSnapshotLifeMs) return release();
  snapshot_->setAlpha(std::clamp(1 - passed / kFadeMs, 0.0, 1.0));
}

void AlphaOutSceneEffect::release() {
  if (!snapshot_) return;
  removeAllListeners();
  std::exchange(snapshot_, nullptr)->detach();
  rt::release(this);
}

}  // namespace kesra
