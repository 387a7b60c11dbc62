/*
 * Shows one status text in an instance shared by all callers, so a new text replaces the one
 * before it. Centring a text also draws the veil over the stage.
 */
#include "shell/applogin/StatusComponent.h"

#include <utility>

#include "res/util/ClassFactory.h"
#include "runtime/art/ArtClip.h"
#include "runtime/core/App.h"
#include "runtime/core/Timer.h"
#include "runtime/display/Stage.h"
#include "runtime/text/TextBox.h"

namespace kesra::applogin {

rt::Ref<StatusComponent> StatusComponent::getStance() { return &rt::instance<StatusComponent>(); }

void StatusComponent::onMade() {
  setName("loginStatus");
  strip_ = ClassFactory::getClassRefrenceObj("com.valtek.swc.ks.StatsMC");
  addChild(strip_);
}

void StatusComponent::showTxt(std::string_view text, bool isCentered, rt::Millis delay) {
  show();
  strip_->part<rt::TextBox>("contected")->setText(text);
  if (isCentered) center();
  if (delay > 0ms) rt::after(delay, {this, &StatusComponent::hide});
}

void StatusComponent::center() {
  if (const auto screen = stage()) {
    // Leaves equal room on both sides: a strip 300 wide on a stage of 960 starts at 330.
    strip_->setPosition((screen->stageWidth() - strip_->width()) / 2, (screen->stageHeight() - strip_->height()) / 2);
  }
  setMode(true);
}

void StatusComponent::setMode(bool veiled) {
  // An unchanged value returns here, so that a run of centred texts keeps the veil already drawn
  // instead of drawing it again each time.
  if (std::exchange(mode_, veiled) == veiled) return;
  graphics().clear();
  if (!veiled || !stage()) return;
  graphics().beginFill(0x888888, 0.3);
  graphics().drawRect(0, 0, stage()->stageWidth(), stage()->stageHeight());
  graphics().endFill();
}

}  // namespace kesra::applogin
