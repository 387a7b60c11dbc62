/*
 * Makes a bitmap from picture bytes in one of two forms, picked by the first byte. Packed pixels
 * are unpacked and answered at once, while an encoded image is handed to the decoder and comes
 * back through takeImage. Both ways end in answer, which forgets the callback, so setCallBack must
 * come before each load.
 */
#include "res/container/ConvertToBitmapUtil.h"

#include "engine/utils/ValtekDebug.h"
#include "res/container/BigEndianReader.h"
#include "runtime/codec/Compression.h"
#include "runtime/codec/ImageWorker.h"
#include "runtime/display/Bitmap.h"

namespace kesra {

namespace {

constexpr std::size_t kPictureHeadSize = 9;

bool isPackedPixels(rt::ByteView bytes) { return !bytes.empty() && (bytes[0] == 11 || bytes[0] == 12); }

rt::Ref<rt::Bitmap> readPackedPixels(rt::ByteView bytes) {
  const rt::Bytes unpacked = rt::lzma::decompress(bytes.subspan(1));
  BigEndianReader in(unpacked);
  // The head and the name are read only to move the reader on to the pixels behind them.
  in.take(kPictureHeadSize);
  in.text();  // the file's name
  return in.pixels();
}

void logFailure(std::string_view error) { ValtekDebug::log("文件格式错误," + std::string(error)); }

}  // namespace

rt::Ref<rt::Bitmap> ConvertToBitmapUtil::toBitmap(rt::Pixels&& pixels) {
  return rt::make<rt::Bitmap>(pixels.width, pixels.height, std::move(pixels.argb), pixels.hasAlpha);
}

void ConvertToBitmapUtil::setCallBack(Done callback) { callback_ = std::move(callback); }

void ConvertToBitmapUtil::load(rt::ByteView bytes) {
  if (!isPackedPixels(bytes)) {
    // A file too short for its head is refused by the decoder, in a later turn like any other.
    const rt::ByteView file = bytes.size() > kPictureHeadSize ? bytes.subspan(kPictureHeadSize) : rt::ByteView();
    waitingOwner_ = callback_.owner();
    // The bytes are copied, since the decoding outlasts this call and the caller's view may not.
    return rt::decodeLater(rt::Bytes(file.begin(), file.end()), {this, &ConvertToBitmapUtil::takeImage});
  }
  rt::Ref<rt::Bitmap> bitmap;
  try {
    bitmap = readPackedPixels(bytes);
  } catch (const rt::Error& error) {
    logFailure(error.what());
  }
  answer(bitmap);
}

void ConvertToBitmapUtil::dispose() {
  callback_ = {};
  waitingOwner_.reset();
}

void ConvertToBitmapUtil::takeImage(rt::DecodedImage& image) {
  if (!image.ok()) logFailure(image.error);
  answer(image.ok() ? toBitmap(std::move(image.pixels)) : nullptr);
}

// Callback and owner are moved to locals before the state is cleared. The listener thus stays
// alive during the call, and may set a new callback and load again from inside it without having
// that wiped afterwards.
void ConvertToBitmapUtil::answer(const rt::Ref<rt::Bitmap>& bitmap) {
  const Done done = callback_;
  const auto owner = waitingOwner_;
  dispose();
  done(bitmap);
}

}  // namespace kesra
