/*
 * Chains a wait, two clips and a closing tween through callbacks, then stores the power total.
 * fetchClip takes an atlas from the shared cache or loads it, and hands the clip to the player it
 * was given. Frame scripts on the first clip start the second, whose tween leads to finish. A
 * hidden player head or a missing clip leads straight to finish, so the total is stored on those
 * paths too.
 */
#include "ui/show/PowerMCHelp.h"

#include <algorithm>

#include "data/model/role/CMD_MSG_ROLE_DATA.h"
#include "engine/FZObj.h"
#include "engine/display/MovieClip.h"
#include "engine/textures/TextureAtlas.h"
#include "res/preload/PreloadVO.h"
#include "runtime/core/Timer.h"
#include "runtime/display/Stage.h"
#include "runtime/tween/Tween.h"
#include "ui/FeatureHooks.h"
#include "ui/utils/DisplayHelper.h"

namespace kesra {
namespace {

/// The second clip starts this many frames before the first ends.
constexpr int kClipOverlap = 5;

/// Exactly once, wherever the loader left the clip.
void putOnClock(const rt::Ref<MovieClip>& clip) {
  const auto clock = FZObj::getInstance()->mJuggler;
  clock->remove(clip);
  clock->add(clip);
}

}  // namespace

void PowerMCHelp::onMade() {
  Graph::onMade();
  // It plays over whatever window is open, whose controls stay pressable under it.
  setMouseEnabled(false);
  setMouseChildren(false);
  // Recorded before the wait: if a show for 120 is made while one for 100 plays, both store 120.
  rt::instance<PowerMcData>().newestPower = gPower_;
  rt::after(1500ms, {this, &PowerMCHelp::begin});
}

void PowerMCHelp::begin() {
  if (!featureHooks().isPlayerHeadVisible()) return finish();
  firstBox_ = rt::make<Graph>();
  secondBox_ = rt::make<Graph>();
  addChild(firstBox_);
  addChild(secondBox_);
  rt::stage()->addChild(this);
  fetchClip(&PowerMcData::POWER_MC1, "images/mcFiles/sWordTxtMc2", firstBox_, &PowerMCHelp::playFirstClip);
}

void PowerMCHelp::fetchClip(rt::Ref<TextureAtlas> PowerMcData::*cache, std::string_view path, const rt::Ref<Graph>& box,
                            Player play) {
  // Without its clip the show ends at once, for the new total must not be lost.
  const auto playOrFinish = [this, play](const rt::Ref<MovieClip>& clip) {
    // The players can count on at least one frame, which keeps the index of the last frame from
    // going below 0.
    if (clip && clip->numFrames() > 0) return (this->*play)(clip);
    DisplayUtil::discard(clip);
    finish();
  };
  if (const auto atlas = rt::instance<PowerMcData>().*cache) {
    const auto clip = atlas->mc(24);
    box->addChild(clip);
    return playOrFinish(clip);
  }
  const auto onLoaded = [cache, playOrFinish](const rt::Ref<PreloadVO>& loaded) {
    // The atlas is stored before the clip is judged. A null one leaves the slot empty, and the
    // next show loads again.
    rt::instance<PowerMcData>().*cache = loaded->textureAtlas;
    playOrFinish(loaded->component.as<MovieClip>());
  };
  DisplayHelper::setPreLoad(PreloadVO::createVO(box, path, PreloadVO::kAnimation, {this, onLoaded}));
}

void PowerMCHelp::playFirstClip(const rt::Ref<MovieClip>& clip) {
  clip->setLoop(false);
  clip->gotoAndPlay(1);
  putOnClock(clip);
  clip->setPosition((FZObj::getInstance()->stageWidth - clip->width() - 50) / 2, 120);
  // With 30 frames the second clip starts at 25 and the first ends at 29. With 3 frames the start
  // falls on 0, which playing from 1 has already passed.
  clip->setFrameScript(std::max(clip->numFrames() - kClipOverlap, 0), {this, &PowerMCHelp::startSecondClip});
  clip->setFrameScript(clip->numFrames() - 1, {this, &PowerMCHelp::endFirstClip});
}

void PowerMCHelp::endFirstClip(const rt::Ref<MovieClip>& clip) {
  DisplayUtil::discard(clip);
  firstBox_->detach();
  // A clip of a few frames began past the frame that starts the second.
  startSecondClip();
}

void PowerMCHelp::startSecondClip() {
  // Both frame scripts of the first clip lead here, and the earlier one wins.
  if (std::exchange(isSecondStarted_, true)) return;
  fetchClip(&PowerMcData::POWER_MC2, "images/mcFiles/sWordTxtMc3", secondBox_, &PowerMCHelp::playSecondClip);
}

void PowerMCHelp::playSecondClip(const rt::Ref<MovieClip>& clip) {
  // The first clip stays in view until the second is ready, however long that takes to load.
  firstBox_->setVisible(false);
  putOnClock(clip);
  clip->setPosition((FZObj::getInstance()->stageWidth - clip->width() + 120) / 2, 100);
  // The show ends with this tween, not with the clip's last frame.
  rt::tween(clip, 1s, {.x = 60, .y = 140, .scaleX = 0.4, .scaleY = 0.4},
            {.ease = rt::ease::expoIn, .onComplete = {this, &PowerMCHelp::finish}});
}

void PowerMCHelp::finish() {
  for (const auto& box : {firstBox_, secondBox_}) {
    // The boxes are null when begin gave up before making them.
    if (box) DisplayHelper::disposeMCComponent(box);
  }
  detach();
  role()->fightTotal = rt::instance<PowerMcData>().newestPower;
}

}  // namespace kesra
