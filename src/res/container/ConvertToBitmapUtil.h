#pragma once

#include "runtime/core/Bytes.h"
#include "runtime/core/Callback.h"

namespace rt {
class Bitmap;
}

namespace kesra {

/// Turns the picture of a module layout file into a bitmap. With a first byte of 11 or 12 the rest is packed pixels,
/// answered inside `load`; otherwise an encoded image follows a head of nine bytes, and is answered in the next turn.
class ConvertToBitmapUtil : public rt::Object {
 public:
  /// Receives none when the bytes are damaged.
  using Done = rt::Callback<void(const rt::Ref<rt::Bitmap>&)>;

  /// The bitmap of a PNG or JPEG file. Throws rt::CodecError.
  static rt::Ref<rt::Bitmap> decode(rt::ByteView file);

  void setCallBack(Done callback);
  void load(rt::ByteView bytes);
  void dispose();

 private:
  void convert(rt::ByteView bytes);

  Done callback_;
  rt::Ref<rt::Object> waitingOwner_;
};

}  // namespace kesra
