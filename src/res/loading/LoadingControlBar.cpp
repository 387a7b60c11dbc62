/*
 * Wraps one art clip, picked by mode, and drives its frame and percent text. For the bar, a
 * forward step to a frame below 100 glides by a tween through `setLoadingFrame`, while any other
 * jumps straight there. Rewinding runs on creation and on each hiding, so the bar starts again
 * from its first frame.
 */
#include "res/loading/LoadingControlBar.h"

#include "engine/FZObj.h"
#include "runtime/art/ArtClip.h"
#include "runtime/art/ArtLibrary.h"
#include "runtime/text/TextBox.h"
#include "runtime/tween/Tween.h"

namespace kesra {

void LoadingControlBar::onMade() {
  clip_ =
      rt::ArtLibrary::makeInstalled(mode_ == kCircle ? "com.valtek.ks.CircleLoding" : "com.valtek.swc.ks.LoadingMC");
  addChild(clip_);
  if (mode_ == kCircle) precentext()->setVisible(false);
  rewind();
}

void LoadingControlBar::setVisible(bool visible) {
  Container::setVisible(visible);
  if (!visible) rewind();
}

void LoadingControlBar::gotoAndStop(int frame) {
  if (mode_ == kCircle) return;
  // An older tween would go on moving the frame after a jump, so it ends first.
  rt::killTweensOf(this);
  const int from = loadingFrame();
  if (frame <= from || frame >= 100) return setLoadingFrame(frame);
  // From 20 to 70 takes 1 / 50 = 0.02 seconds, from 20 to 21 a whole second. The check above keeps
  // the divisor at 1 or more.
  rt::tweenValue(this, "loadingFrame", from, frame, rt::Seconds(1.0 / (frame - from)),
                 {this, [this](double reached) { setLoadingFrame(rt::toInt(reached)); }});
}

int LoadingControlBar::loadingFrame() const { return clip_->currentFrame(); }
void LoadingControlBar::setLoadingFrame(int frame) { clip_->gotoAndStop(frame); }
int LoadingControlBar::totalFrames() const { return clip_->totalFrames(); }

void LoadingControlBar::align(std::string_view horizontal, std::string_view vertical) {
  const double spareWidth = FZObj::getInstance()->stageWidth - clip_->width();
  const double spareHeight = FZObj::getInstance()->stageHeight - clip_->height();
  // With a stage 800 wide and a clip 300 wide, "center" gives 250 and "right" 500; other words
  // give 0.
  setX(horizontal == "center" ? spareWidth / 2 : horizontal == "right" ? spareWidth : 0);
  setY(vertical == "middle" ? spareHeight / 2 : vertical == "bottom" ? spareHeight : 0);
}

void LoadingControlBar::rewind() {
  gotoAndStop(1);
  precentext()->setText("0%");
}

rt::Ref<rt::TextBox> LoadingControlBar::text(std::string_view name) const {
  return clip_->findPart(name).as<rt::TextBox>();
}

}  // namespace kesra
