/*
 * Gathers a ball for each call of add and later sends them off together, completing once when the
 * last has arrived. The balls are children of this sprite until their flight takes them into the
 * effect root. The list still holds them after that, so close can detach them from either place.
 */
#include "world/effect/LLEffect.h"

#include <memory>

#include "engine/display/MovieClip.h"
#include "runtime/core/Timer.h"
#include "ui/picture/ControlledAnimationSprite.h"
#include "world/effect/EffectHelper.h"
#include "world/effect/LLBox.h"

namespace kesra {
namespace {

/// A ball's origin, seen from the feet of the monster that left it; and where it lies once it is in the box.
constexpr rt::Point kBallOffset{-100, -120}, kBallInBox{-5, -15};

class TrainingBall : public Sprite {
 protected:
  void onMade() override {
    Sprite::onMade();
    EffectHelper::sceneEffect()->playXmlControlledEffect(EffectId::kTrainingBall, rt::Point{},
                                                         {this, &TrainingBall::appear});
  }

 private:
  // The player was put in the root at (0, 0) just before this call; adding it here moves it to the
  // ball's origin.
  void appear(const rt::Ref<ControlledAnimationSprite>& player) {
    player->goTo("valtek_first");
    addChild(player);
    rt::after(1000ms, {this, [player] { player->goTo("valtek_second"); }});
  }
};

}  // namespace

void LLEffect::add(rt::Point point) {
  const auto ball = rt::make<TrainingBall>();
  ball->setPosition(point + kBallOffset);
  addChild(ball);
  balls_.push_back(ball);
}

void LLEffect::play(const rt::Callback<>& completeBack) {
  if (balls_.empty()) return completeBack();

  // The callback is copied for each ball, so the count is shared; a plain number would be counted
  // down separately in each copy. With three balls it goes 2, 1, 0, and the third arrival
  // completes.
  const auto arrive = [this, completeBack, flying = std::make_shared<int>(length())] {
    if (--*flying > 0) return;
    flashBox();
    completeBack();
  };
  for (const auto& ball : balls_) {
    EffectHelper::icoEffect()->MoveToPoint(
        ball,
        {.endPoint = kBallInBox, .autoRemove = true, .moveComplete = {this, arrive}, .easing = rt::ease::cubicInOut});
    // An opacity of 0 keeps the layer unseen while it still takes the pointer, for the one second
    // that the flight lasts by default.
    EffectHelper::sceneEffect()->colorScene(0xFF0000, {.alpha = 0, .inTime = 0s, .waitTime = 1s, .outTime = 0s});
  }
}

void LLEffect::flashBox() {
  // The clip moves from the root into this sprite. At its end the player detaches only clips still
  // in the root, so `onEnd` has to detach this one.
  const auto adopt = [this](const rt::Ref<MovieClip>& clip) { addChild(clip); };
  EffectHelper::sceneEffect()->playXmlEffect(
      EffectId::kTrainingGlow,
      {.point = LLBox::kGlowPoint, .onStart = {this, adopt}, .onEnd = [](const auto& clip) { clip->detach(); }});
}

void LLEffect::close() {
  for (const auto& ball : std::exchange(balls_, {})) ball->detach();
  hide();
}

}  // namespace kesra
