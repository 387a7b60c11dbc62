/*
 * Plays two logos one after the other, driven by the frame event. `onMade` shows the first and
 * starts the frame handler, and a filled `developer_.picture` marks that the second has taken
 * over. Taps shorten the logo on show, and `end` stops the run and tells listeners through
 * `LogoHelper`.
 */
#include "shell/applogin/LogoWin.h"

#include <cmath>
#include <utility>

#include "engine/FZObj.h"
#include "res/util/ClassFactory.h"
#include "runtime/art/ArtClip.h"
#include "runtime/art/ArtLibrary.h"
#include "runtime/core/App.h"
#include "runtime/display/InputEvents.h"
#include "runtime/tween/Tween.h"
#include "shell/applogin/AIRLoginEvent.h"

namespace kesra::applogin {
namespace {

// Counted in frames, so the time it takes depends on the frame rate.
constexpr int kLogoHoldFrames = 40;

}  // namespace

rt::Ref<LogoHelper> LogoHelper::getInstance() { return &rt::instance<LogoHelper>(); }

AIRLogoImage::AIRLogoImage() : Picture(rt::ArtLibrary::installedImage("com.valtek.ks.QrvLogo")) {}

void LogoWin::Logo::advance() {
  // `heldFrames` is also the phase: 0 fades in, 1 to 40 holds, 41 fades out. With a step of 0.03
  // the picture is full on the 34th frame; the count then starts at 1, and 40 held frames bring it
  // to 41. The step is turned round only while the count is 0, so the fade-out is not reversed.
  if (heldFrames == 0 || heldFrames > kLogoHoldFrames) {
    picture->setAlpha(picture->alpha() + alphaStep);
  } else {
    ++heldFrames;
  }
  if (picture->alpha() >= 1 && heldFrames == 0) {
    heldFrames = 1;
    alphaStep = -alphaStep;
  }
}

void LogoWin::onMade() {
  const auto engine = FZObj::getInstance();
  const auto logo = channel_.picture = rt::make<AIRLogoImage>();
  logo->setPosition((engine->stageWidth - logo->width()) / 2, (engine->stageHeight - logo->height()) / 2);
  logo->setAlpha(0);
  addChild(logo);

  clickCatcher_ = rt::make<rt::Container>();
  // An invisible rectangle over the whole stage, so that a tap beside the logo counts too.
  clickCatcher_->graphics().beginFill(0, 0);
  clickCatcher_->graphics().drawRect(0, 0, engine->stageWidth, engine->stageHeight);
  clickCatcher_->graphics().endFill();
  clickCatcher_->on(rt::Click, {this, &LogoWin::onTap});
  addChild(clickCatcher_);
  on(rt::EnterFrame, {this, &LogoWin::onFrame});
}

void LogoWin::onFrame() {
  if (!developer_.picture) {
    channel_.advance();
    // The first `advance` has already lifted the alpha above 0, so this lets go only after the
    // fade-out. The second logo then takes its first step in the same frame, before its own test
    // for 0 below.
    if (channel_.picture->alpha() > 0) return;
    showDeveloperLogo();
  }
  developer_.advance();
  if (developer_.picture->alpha() <= 0) end();
}

void LogoWin::showDeveloperLogo() {
  channel_.picture->setVisible(false);
  const auto logo = ClassFactory::getClassRefrenceObj("com.valtek.ks.ValtekLogo");
  // This logo is added above the click catcher and must let taps through to it.
  logo->setMouseEnabled(false);
  logo->setMouseChildren(false);
  logo->setAlpha(0);
  addChild(logo);
  developer_.picture = logo;
}

void LogoWin::onTap() {
  Logo& shown = developer_.picture ? developer_ : channel_;
  // Each logo has its own flag, so it can be skipped once, and further taps on it change nothing.
  if (std::exchange(shown.isSkipped, true)) return;
  if (developer_.picture) {
    rt::tween(shown.picture, 1s, {.alpha = 0}, {.ease = rt::ease::linear, .onComplete = {this, &LogoWin::end}});
  } else {
    shown.heldFrames = kLogoHoldFrames + 1;
    // The step may be 0.03 during the fade-in or already -0.03 later; either way it ends up
    // negative.
    shown.alphaStep = -std::abs(shown.alphaStep);
  }
}

// Reached from the frame handler or from the tap's tween. Stopping both, and the taps, keeps the
// event from being sent again.
void LogoWin::end() {
  off(rt::EnterFrame, {this, &LogoWin::onFrame});
  clickCatcher_->offAll(this);
  rt::killTweensOf(developer_.picture);
  developer_.picture->setVisible(false);
  LogoHelper::getInstance()->dispatch(AIRLoginEvent(AIRLoginEvent::LOAD_BACKGROUND));
}

void LogoWin::dispose() {
  off(rt::EnterFrame, {this, &LogoWin::onFrame});
  rt::killChildTweens(this);
  removeChildren();
  channel_ = developer_ = {};
  clickCatcher_.reset();
}

}  // namespace kesra::applogin
