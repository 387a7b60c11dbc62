/*
 * Turns pointer events, timer ticks and setter calls into a state number, and that number into a
 * texture. State changes go through `setCurrentSelectIndex`, which maps the state through the
 * state list and lets `selectTexture` put the result on the face; the face's Resize event then
 * sizes the button, and `draw` lays the caption over it. A press listens on the button but its
 * release on the stage, so `endPress` has to take the stage listener off when a press is cut
 * short.
 */
#include "engine/display/Button.h"

#include "engine/display/Image.h"
#include "engine/display/Label.h"
#include "runtime/core/Timer.h"
#include "runtime/display/Stage.h"
#include "runtime/sound/Sound.h"

namespace kesra {

Button::Button(const TextureList& textures, std::string text, const rt::Ref<rt::Container>& parent, double x, double y)
    : Component(parent, x, y), face_(rt::make<Image>()), caption_(rt::make<Label>()), text_(std::move(text)) {
  // Only stores the list. The up look is shown from `onMade`, after the base has attached the face
  // and its Resize listener.
  Component::updateStyle(textures);
}

void Button::onMade() {
  Component::onMade();
  updateStyle(textures());
  draw();
}

void Button::initComponent() {
  Component::initComponent();
  setButtonMode(true);
  // A provisional size, which stands until the face reports that of a texture.
  setSize(20, 20);
}

void Button::addChildren() {
  setMouseChildren(false);
  face_->on(rt::Resize, {this, &Button::resizeHandler});
  addChild(face_);
  addChild(caption_);
  on(rt::RollOver, {this, &Button::onMouseOver});
  on(rt::RollOut, {this, &Button::onMouseOut});
  on(rt::Press, {this, &Button::onMouseGoDown});
}

// Looks

void Button::setCurrentSelectIndex(int state) {
  currentSelectIndex_ = state;
  selectTexture(textureIndexOf(stateList_, state));
}

void Button::selectTexture(int index) {
  const rt::Ref<Texture> texture = textures()[index];
  // With no texture for the index the former look stays, although `currentSelectIndex_` already
  // holds the new state.
  if (!texture) return;
  face_->setTexture(texture);
  draw();
}

void Button::resizeHandler() { setSize(face_->width(), face_->height()); }

void Button::updateStyle(const TextureList& textures) {
  Component::updateStyle(textures);
  setCurrentSelectIndex(kUp);
}

const rt::Ref<Texture>& Button::texture() const { return face_->texture(); }

void Button::setDisabled(bool disabled) {
  disabled_ = disabled;
  // Without this, a release after disabling would still play the sound and bring back the up or
  // over look.
  if (disabled) endPress();
  setCurrentSelectIndex(disabled ? kDisabled : kUp);
}

// Caption

void Button::setText(std::string text) {
  text_ = std::move(text);
  draw();
}

const std::optional<rt::TextFormat>& Button::textFormat() const { return caption_->textFormat(); }

void Button::setTextFormat(const std::optional<rt::TextFormat>& format) {
  caption_->setTextFormat(format);
  invalidate();
}

const rt::Filters& Button::textFilter() const { return caption_->filters(); }

void Button::setTextFilter(rt::Filters filters) { caption_->setFilters(std::move(filters)); }

void Button::draw() {
  Component::draw();
  caption_->drawAsCaption(text_, {width(), height()});
}

// Blinking

void Button::animation(bool on, rt::Millis period) {
  if (on && !blinkTimer_) {
    blinkTimer_ = rt::every(period, {this, &Button::timeTrickHandler});
  } else if (!on && blinkTimer_) {
    std::exchange(blinkTimer_, nullptr)->stop();
    setCurrentSelectIndex(kUp);
  }
}

void Button::timeTrickHandler() {
  if (!blinkPaused_) animationHandler();
}

void Button::animationHandler() {
  // Flips between 0 and 1, which are kUp and kOver. The test below skips a phase that the state
  // list has no entry for.
  blinkPhase_ = 1 - blinkPhase_;
  if (blinkPhase_ < std::ssize(stateList_)) setCurrentSelectIndex(blinkPhase_);
}

// The pointer. Its whereabouts are followed even while disabled, so that they are right once the button is enabled.

void Button::onMouseOver() {
  over_ = true;
  if (disabled_) return;
  blinkPaused_ = true;
  setCurrentSelectIndex(kOver);
}

void Button::onMouseOut() {
  over_ = blinkPaused_ = false;
  if (!disabled_) setCurrentSelectIndex(kUp);
}

void Button::onMouseGoDown() {
  if (disabled_) return;
  blinkPaused_ = true;
  setCurrentSelectIndex(kPressed);
  // Listening on the stage catches a release outside the button too; `over_` then tells which look
  // to return to.
  rt::stage()->on(rt::Release, {this, &Button::onMouseGoUp});
}

void Button::onMouseGoUp() {
  if (sound_) sound_->play();
  endPress();
  blinkPaused_ = false;
  setCurrentSelectIndex(over_ ? kOver : kUp);
}

void Button::endPress() { rt::stage()->off(rt::Release, {this, &Button::onMouseGoUp}); }

rt::Ref<Graph> Button::makeClone() const {
  // The sound, the blinking and the disabled flag are not carried over.
  auto copy = rt::make<Button>(textures(), text_);
  copy->setStateList(stateList_);
  copy->setTextFormat(textFormat());
  copy->setTextFilter(textFilter());
  return copy;
}

void Button::dispose() {
  caption_->setTextFormat(std::nullopt);
  caption_->setFilters({});
  face_->dispose();
  sound_.reset();
  if (blinkTimer_) std::exchange(blinkTimer_, nullptr)->stop();
  endPress();
  stateList_.clear();
  Component::dispose();
}

}  // namespace kesra
