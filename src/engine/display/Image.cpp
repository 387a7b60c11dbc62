/*
 * Keeps a picture node stretched to the component's size. A new texture goes through setTexture,
 * which hands over the pixels before it sets the size, because the scale is worked out from the
 * picture's current region. Pixels given directly are first wrapped in a texture and take the same
 * path.
 */
#include "engine/display/Image.h"

#include "engine/textures/Texture.h"
#include "runtime/display/Picture.h"

namespace kesra {

Image::Image(rt::Ref<Texture> texture, const rt::Ref<rt::Container>& parent, double x, double y)
    : Component(parent, x, y), picture_(rt::make<rt::Picture>()), texture_(std::move(texture)) {}

void Image::onMade() {
  // setTexture ignores the texture already held, so the constructor's one is taken out of the
  // field first.
  const rt::Ref<Texture> first = std::exchange(texture_, nullptr);
  Component::onMade();
  setTexture(first);
}

void Image::addChildren() { addChild(picture_); }

void Image::setTexture(const rt::Ref<Texture>& texture) {
  if (!texture || texture == texture_) return;
  texture_ = texture;
  if (const rt::Ref<rt::Bitmap> pixels = texture->bitmapData()) {
    picture_->setBitmap(pixels);
    setSize(pixels->width(), pixels->height());
  }
}

rt::Ref<rt::Bitmap> Image::bitmapData() const { return picture_->bitmap(); }

void Image::setBitmapData(const rt::Ref<rt::Bitmap>& pixels) { setTexture(Texture::fromBitmapData(pixels)); }

void Image::setSize(double width, double height) {
  Component::setSize(width, height);
  resizeBitmap();
}

void Image::draw() {
  Component::draw();
  resizeBitmap();
}

void Image::resizeBitmap() {
  const rt::Rect pixels = picture_->region();
  // Without pixels there is nothing to divide by. Otherwise a region 40 wide in a component 100
  // wide gets a scale of 2.5.
  if (pixels.isEmpty()) return;
  picture_->setScaleX(Component::width() / pixels.width);
  picture_->setScaleY(Component::height() / pixels.height);
}

void Image::updateStyle(const TextureList& textures) {
  Component::updateStyle(textures);
  setTexture(textures[0]);
  draw();
}

rt::Ref<Graph> Image::makeClone() const { return rt::make<Image>(texture_); }

void Image::dispose() {
  stateList_.clear();
  picture_->setBitmap(nullptr);
  picture_->detach();
  Component::dispose();
}

}  // namespace kesra
