/*
 * Combines a drawn look, a skin image and a caption, and picks among five states from the pointer,
 * the selection and whether it is enabled. Pointer handlers update over_, down_ and selected_,
 * then showState turns these into a state, whose texture selectTexture puts on the skin. A state
 * without a texture falls back to the drawn back and face. A change of size leads to draw, which
 * fits the parts to the new bounds.
 */
#include "engine/display/PushButton.h"

#include "engine/display/Image.h"
#include "engine/display/Label.h"
#include "engine/display/Style.h"
#include "engine/textures/Texture.h"
#include "engine/utils/Util.h"
#include "runtime/display/Stage.h"

namespace kesra {

PushButton::PushButton(const rt::Ref<rt::Container>& parent, double x, double y, std::string label,
                       Listener<rt::PointerEvent> onClick)
    : Component(parent, x, y),
      back_(rt::make<Sprite>()),
      face_(rt::make<Sprite>()),
      skin_(rt::make<Image>()),
      caption_(rt::make<Label>()),
      onClick_(std::move(onClick)),
      label_(std::move(label)) {}

void PushButton::onMade() {
  Component::onMade();
  if (onClick_) on(rt::Click, onClick_);
  draw();
}

void PushButton::initComponent() {
  Component::initComponent();
  setButtonMode(true);
  setSize(100, 20);
}

void PushButton::addChildren() {
  back_->setFilters({getShadow(2, true)});
  face_->setFilters({getShadow(1)});
  face_->setPosition(1, 1);
  for (const rt::Ref<Sprite>& part : {back_, face_, rt::Ref<Sprite>(skin_), rt::Ref<Sprite>(caption_)}) {
    // The parts take no mouse input themselves, which leaves the pointer to the button.
    part->setMouseEnabled(false);
    addChild(part);
  }
  on(rt::Press, {this, &PushButton::onMouseGoDown});
  on(rt::RollOver, {this, &PushButton::onMouseOver});
  on(rt::Resize, {this, &PushButton::draw});
}

// States

void PushButton::updateStyle(const TextureList& textures) {
  Component::updateStyle(textures);
  // Set before showState, because a new texture size there redraws at once and draw reads this
  // flag.
  isInStyle_ = !textures.empty();
  showState(selected_);
}

void PushButton::showState(bool lit) {
  setCurrentSelectIndex(selected_ ? (lit ? kSelectedOver : kSelected) : (lit ? kOver : kUp));
}

void PushButton::setCurrentSelectIndex(int state) {
  currentSelectIndex_ = state;
  selectTexture(textureIndexOf(stateList_, state));
}

void PushButton::selectTexture(int index) {
  const rt::Ref<Texture> texture = textures()[index];
  if (texture) {
    skin_->setTexture(texture);
    setSize(texture->width(), texture->height() - 1);
  }
  // Has to follow setSize: the redraw it causes sets the drawn look by isInStyle_ alone, while
  // this goes by the texture of the present state.
  showDrawnLook(!texture);
}

void PushButton::setSelected(bool selected) {
  selected_ = selected && toggle_;
  showState(false);
  // A selected toggle keeps the pressed look, here and after a release.
  setDown(selected_);
}

void PushButton::setEnabled(bool enabled) {
  Component::setEnabled(enabled);
  if (enabled) {
    showState(false);
  } else {
    setCurrentSelectIndex(kDisabled);
  }
}

// Drawing

void PushButton::setLabel(std::string label) {
  label_ = std::move(label);
  draw();
}

const std::optional<rt::TextFormat>& PushButton::textFormat() const { return caption_->textFormat(); }

void PushButton::setTextFormat(const std::optional<rt::TextFormat>& format) {
  caption_->setTextFormat(format);
  invalidate();
}

void PushButton::draw() {
  Component::draw();
  back_->graphics().clear();
  Util::fillRect(back_->graphics(), {0, 0, width(), height()}, Style::current().BACKGROUND);
  drawFace();
  showDrawnLook(!isInStyle_);
  caption_->drawAsCaption(label_, {width(), height()});
}

void PushButton::drawFace() {
  face_->graphics().clear();
  // The old face is cleared before this return, so a button that gains a skin does not keep it.
  if (isInStyle_) return;
  const Style& style = Style::current();
  // With the face placed at 1, 1, a button of 100 by 20 gets a face of 98 by 18 and a border one
  // pixel wide.
  Util::fillRect(face_->graphics(), {0, 0, width() - 2, height() - 2}, down_ ? style.BUTTON_DOWN : style.BUTTON_FACE);
}

void PushButton::setDown(bool down) {
  down_ = down;
  face_->setFilters({getShadow(1, down)});
  drawFace();
}

void PushButton::showDrawnLook(bool shown) {
  back_->setVisible(shown);
  face_->setVisible(shown);
}

// The pointer

void PushButton::onMouseOver() {
  over_ = true;
  on(rt::RollOut, {this, &PushButton::onMouseOut});
  showState(true);
}

void PushButton::onMouseOut() {
  over_ = false;
  // While the button is held, the pressed shadow stays even though the pointer has left.
  if (!down_) face_->setFilters({getShadow(1)});
  off(rt::RollOut, {this, &PushButton::onMouseOut});
  // Without this check, leaving a disabled button would replace its kDisabled state.
  if (enabled()) showState(false);
}

void PushButton::onMouseGoDown() {
  setDown(true);
  // Listening on the stage catches a release outside the button too, and over_ then tells where it
  // happened.
  rt::stage()->on(rt::Release, {this, &PushButton::onMouseGoUp});
  showState(true);
}

void PushButton::onMouseGoUp() {
  // The flip comes first, since setDown and showState below depend on it. An unselected toggle
  // that is pressed, left and released elsewhere stays unselected and comes up again.
  if (toggle_ && over_) selected_ = !selected_;
  setDown(selected_);
  rt::stage()->off(rt::Release, {this, &PushButton::onMouseGoUp});
  if (enabled()) showState(over_);
}

}  // namespace kesra
