#include "res/container/ConvertToBitmapUtil.h"

#include "engine/utils/ValtekDebug.h"
#include "res/container/BigEndianReader.h"
#include "runtime/codec/Compression.h"
#include "runtime/codec/ImageCodec.h"
#include "runtime/core/App.h"
#include "runtime/display/Bitmap.h"

namespace kesra {

namespace {

constexpr std::size_t kPictureHeadSize = 9;

bool isPackedPixels(rt::ByteView bytes) { return !bytes.empty() && (bytes[0] == 11 || bytes[0] == 12); }

rt::Ref<rt::Bitmap> readPackedPixels(rt::ByteView bytes) {
  const rt::Bytes unpacked = rt::lzma::decompress(bytes.subspan(1));
  BigEndianReader in(unpacked);
  in.take(kPictureHeadSize);
  in.text();  // the file's name
  return in.pixels();
}

rt::Ref<rt::Bitmap> readEncodedImage(rt::ByteView bytes) {
  BigEndianReader in(bytes);
  in.take(kPictureHeadSize);
  return ConvertToBitmapUtil::decode(in.rest());
}

}  // namespace

rt::Ref<rt::Bitmap> ConvertToBitmapUtil::decode(rt::ByteView file) {
  rt::Pixels pixels = rt::decodeImage(file);
  return rt::make<rt::Bitmap>(pixels.width, pixels.height, std::move(pixels.argb), pixels.hasAlpha);
}

void ConvertToBitmapUtil::setCallBack(Done callback) { callback_ = std::move(callback); }

void ConvertToBitmapUtil::load(rt::ByteView bytes) {
  if (isPackedPixels(bytes)) return convert(bytes);
  waitingOwner_ = callback_.owner();
  rt::post({this, [this, file = rt::Bytes(bytes.begin(), bytes.end())] { convert(file); }});
}

void ConvertToBitmapUtil::dispose() {
  callback_ = {};
  waitingOwner_.reset();
}

void ConvertToBitmapUtil::convert(rt::ByteView bytes) {
  rt::Ref<rt::Bitmap> bitmap;
  try {
    bitmap = isPackedPixels(bytes) ? readPackedPixels(bytes) : readEncodedImage(bytes);
  } catch (const rt::Error& error) {
    ValtekDebug::log(std::string("文件格式错误,") + error.what());
  }
  const Done answer = callback_;
  const auto owner = waitingOwner_;
  dispose();
  answer(bitmap);
}

}  // namespace kesra
