/*
 * Shows a button as a stretchable face and swaps the face's texture as the pointer enters, leaves,
 * presses and releases. Pointer events and state changes go through selectTexture(), which also
 * enforces the least size, while width, height and scale calls are passed on to the face. down_
 * links a press to its release, so that a pressed button stays lit when the pointer leaves it.
 */
#include "engine/display/Scale9SimpleStateButton.h"

#include <algorithm>

#include "engine/display/ScaleBitmap.h"
#include "engine/textures/Texture.h"
#include "runtime/display/Stage.h"

namespace kesra {

Scale9SimpleStateButton::Scale9SimpleStateButton(const TextureList& textures, std::string_view /*text*/,
                                                 const rt::Ref<rt::Container>& parent, double x, double y)
    : Component(parent, x, y), face_(rt::make<ScaleBitmap>()) {
  // Hands the textures to the base only; the face gets its first picture when onMade() calls
  // updateStyle().
  Component::updateStyle(textures);
}

void Scale9SimpleStateButton::onMade() {
  Component::onMade();
  updateStyle(textures());
}

void Scale9SimpleStateButton::initComponent() {
  setButtonMode(true);
  addChild(face_);
  on(rt::RollOver, {this, &Scale9SimpleStateButton::onMouseOver});
  on(rt::RollOut, {this, &Scale9SimpleStateButton::onMouseOut});
  on(rt::Press, {this, &Scale9SimpleStateButton::onMouseGoDown});
}

const std::optional<rt::Rect>& Scale9SimpleStateButton::scalingGrid() const { return face_->scalingGrid(); }

void Scale9SimpleStateButton::setScalingGrid(const std::optional<rt::Rect>& grid) { face_->setScalingGrid(grid); }

void Scale9SimpleStateButton::updateStyle(const TextureList& textures) {
  Component::updateStyle(textures);
  // Rebuilds the face rather than swapping its picture, since updateState() refuses a picture of
  // another size. The face then has the texture's own size until selectTexture() stretches it
  // again.
  if (const auto first = textures[kNormal]) face_->setBitmapData(first->bitmapData());
}

void Scale9SimpleStateButton::setScaleWidth(double width) {
  leastSize_.width = width;
  selectTexture(currentSelectIndex_);
}

void Scale9SimpleStateButton::setScaleHeight(double height) {
  leastSize_.height = height;
  selectTexture(currentSelectIndex_);
}

void Scale9SimpleStateButton::setCurrentSelectIndex(int state) {
  currentSelectIndex_ = state;
  selectTexture(textureIndexOf(stateList_, state));
}

void Scale9SimpleStateButton::selectTexture(int index) {
  const rt::Ref<Texture> texture = textures()[index];
  // Without a texture at this index the face keeps its present look.
  if (!texture) return;
  // The larger of the two wins: a least width of 40 over a texture of 30 gives 40, while a least
  // width of 0 gives 30.
  const double width = std::max<double>(leastSize_.width, texture->width());
  const double height = std::max<double>(leastSize_.height, texture->height());
  face_->updateState(texture->bitmapData());
  face_->setSize(width, height);
  setSize(width, height);
}

double Scale9SimpleStateButton::width() const { return face_->width(); }
void Scale9SimpleStateButton::setWidth(double width) { face_->setWidth(width); }
double Scale9SimpleStateButton::height() const { return face_->height(); }
void Scale9SimpleStateButton::setHeight(double height) { face_->setHeight(height); }
double Scale9SimpleStateButton::scaleX() const { return face_->scaleX(); }
void Scale9SimpleStateButton::setScaleX(double scale) { face_->setScaleX(scale); }
double Scale9SimpleStateButton::scaleY() const { return face_->scaleY(); }
void Scale9SimpleStateButton::setScaleY(double scale) { face_->setScaleY(scale); }

void Scale9SimpleStateButton::onMouseOver() { selectTexture(kLit); }

void Scale9SimpleStateButton::onMouseOut() {
  if (!down_) selectTexture(kNormal);
}

void Scale9SimpleStateButton::onMouseGoDown() {
  down_ = true;
  // Listens on the stage, so that a release outside the button also ends the press.
  rt::stage()->on(rt::Release, {this, &Scale9SimpleStateButton::onMouseGoUp});
  selectTexture(kLit);
}

void Scale9SimpleStateButton::onMouseGoUp() {
  rt::stage()->off(rt::Release, {this, &Scale9SimpleStateButton::onMouseGoUp});
  down_ = false;
  selectTexture(kNormal);
}

}  // namespace kesra
