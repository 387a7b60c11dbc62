#pragma once

#include "runtime/core/Bytes.h"
#include "runtime/core/Callback.h"

namespace rt {
class Bitmap;
struct DecodedImage;
struct Pixels;
}  // namespace rt

namespace kesra {

/// Turns the picture of a module layout file into a bitmap. With a first byte of 11 or 12 the rest is packed pixels,
/// answered inside `load`; otherwise an encoded image follows a head of nine bytes, which is decoded away from the
/// loop and answered in a later turn.
class ConvertToBitmapUtil : public rt::Object {
 public:
  /// Receives none when the bytes are damaged.
  using Done = rt::Callback<void(const rt::Ref<rt::Bitmap>&)>;

  /// The bitmap of decoded pixels, which it takes over.
  static rt::Ref<rt::Bitmap> toBitmap(rt::Pixels&& pixels);

  void setCallBack(Done callback);
  void load(rt::ByteView bytes);
  void dispose();

 private:
  void takeImage(rt::DecodedImage& image);
  void answer(const rt::Ref<rt::Bitmap>& bitmap);

  Done callback_;
  rt::Ref<rt::Object> waitingOwner_;
};

}  // namespace kesra
