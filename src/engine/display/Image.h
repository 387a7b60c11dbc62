#pragma once

#include "engine/display/Component.h"
#include "engine/display/StateList.h"

namespace rt {
class Bitmap;
class Picture;
}  // namespace rt

namespace kesra {

/// Shows one texture, at its own size or stretched, without smoothing.
class Image : public Component {
 public:
  explicit Image(rt::Ref<Texture> texture = nullptr, const rt::Ref<rt::Container>& parent = nullptr, double x = 0,
                 double y = 0);

  const rt::Ref<Texture>& texture() const { return texture_; }
  /// A new texture brings its own size. An empty handle, or the texture already shown, changes nothing.
  void setTexture(const rt::Ref<Texture>& texture);
  rt::Ref<rt::Bitmap> bitmapData() const;
  /// Shows a copy of the pixels.
  void setBitmapData(const rt::Ref<rt::Bitmap>& pixels);

  /// Carried for the kinds of image that have states.
  const StateList& stateList() const { return stateList_; }
  void setStateList(StateList states) { stateList_ = std::move(states); }

  /// Stretches at once; `setWidth` and `setHeight` wait for the next frame.
  void setSize(double width, double height) override;
  void draw() override;
  /// Shows the first texture.
  void updateStyle(const TextureList& textures) override;

  /// The same texture at its own size; nothing else is copied.
  rt::Ref<Image> clone() const { return makeClone().cast<Image>(); }
  void dispose() override;

 protected:
  void onMade() override;
  void addChildren() override;
  rt::Ref<Graph> makeClone() const override;
  void resizeBitmap();

 private:
  rt::Ref<rt::Picture> picture_;
  rt::Ref<Texture> texture_;
  StateList stateList_;
};

}  // namespace kesra
