/*
 * Converts between PNG or JPEG files and premultiplied pixel words, using libpng's simplified
 * interface and libjpeg. The first bytes of a file choose the decoder, and both decoders bound the
 * size given in the header before they make room for pixels. The libraries work directly on the
 * words as B, G, R, A bytes, so no row is copied in between. PNG holds straight alpha, hence a
 * conversion on the way in and on the way out. Failures of either library end as CodecError, and
 * scope-bound owners free the library's state on every path.
 */
#include "runtime/codec/ImageCodec.h"

#include <algorithm>
#include <bit>
#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

// These rely on their order: <cstdio>, then jpeglib.h, then jerror.h.
#include <jpeglib.h>
#include <png.h>

#include <jerror.h>

#include "runtime/codec/Digest.h"
#include "runtime/display/raster/Effects.h"

namespace rt {
namespace {

// The word 0x80402010 lies as the bytes 10 20 40 80, which is what the BGRA formats of both
// libraries read and write.
static_assert(std::endian::native == std::endian::little, "a pixel word is taken to lie in memory as B, G, R, A");

constexpr int kMaxJpegScans = 256;

bool isPng(ByteView file) { return asText(file).starts_with("\x89PNG"); }
bool isJpeg(ByteView file) { return asText(file).starts_with("\xFF\xD8\xFF"); }

void allocatePixels(Pixels& pixels, std::int64_t width, std::int64_t height) {
  // The sides are tested before the product, which therefore cannot overflow. 16384x2048 is
  // exactly the greatest area allowed; 16384x2049 is refused although both sides are in range.
  if (width < 1 || height < 1 || width > kMaxImageSide || height > kMaxImageSide || width * height > kMaxImagePixels) {
    throw CodecError("an image of " + std::to_string(width) + "x" + std::to_string(height) + " is out of bounds");
  }
  pixels.width = static_cast<int>(width);
  pixels.height = static_cast<int>(height);
  pixels.argb.resize(static_cast<std::size_t>(width * height));
}

void requireWhole(const Pixels& pixels) {
  if (pixels.width < 1 || pixels.height < 1 || std::ssize(pixels.argb) != std::int64_t{pixels.width} * pixels.height) {
    throw CodecError("the pixels do not fill the image's size");
  }
}

// Undoes the premultiplication with rounding. For 0x80400000 alpha is 128 and red is 64, so red
// becomes (64 * 255 + 64) / 128 = 128 and the result is 0x80800000. Alpha 0 leaves nothing to
// divide by, and alpha 255 needs no change.
std::uint32_t toStraight(std::uint32_t pixel) {
  const std::uint32_t alpha = pixel >> 24;
  if (alpha == 255 || alpha == 0) return pixel;
  const auto channel = [&](int shift) {
    // The cap matters for a channel greater than its alpha, which would otherwise spill into the
    // bits of the next channel.
    return std::min(255u, ((pixel >> shift & 255) * 255 + alpha / 2) / alpha) << shift;
  };
  return alpha << 24 | channel(16) | channel(8) | channel(0);
}

/// libpng's image record, freed with its scope.
struct PngImage : png_image {
  PngImage() : png_image{} { version = PNG_IMAGE_VERSION; }
  PngImage(const PngImage&) = delete;
  // Runs also when `check` throws, so a failed read or write leaks nothing.
  ~PngImage() { png_image_free(this); }

  void check(int succeeded) const {
    if (!succeeded) throw CodecError(std::string("PNG: ") + message);
  }
};

Pixels decodePng(ByteView file) {
  PngImage image;
  image.check(png_image_begin_read_from_memory(&image, file.data(), file.size()));
  Pixels pixels;
  // Has to be read before `format` is overwritten below: until then it describes the file,
  // afterwards the layout wanted in memory.
  pixels.hasAlpha = (image.format & PNG_FORMAT_FLAG_ALPHA) != 0;
  allocatePixels(pixels, image.width, image.height);
  image.format = PNG_FORMAT_BGRA;
  // Samples of 16 bits in a file without gamma information are taken as sRGB rather than as linear
  // light.
  image.flags |= PNG_IMAGE_FLAG_16BIT_sRGB;
  image.check(png_image_finish_read(&image, nullptr, pixels.argb.data(), 0, nullptr));
  if (pixels.hasAlpha) raster::premultiply(pixels.argb);
  return pixels;
}

/// libjpeg reports a failure by not returning, so its calls run under `guard`, which it jumps back into.
struct JpegErrors : jpeg_error_mgr {
  // `jpeg_std_error` fills the whole table, so the two handlers can only be replaced after it.
  JpegErrors() {
    jpeg_std_error(this);
    error_exit = fail;
    // A negative level marks a warning. libjpeg merely warns when the data ends early and makes up
    // the rest of the picture; here that counts as a failure. Other warnings and trace messages
    // are dropped.
    emit_message = [](j_common_ptr codec, int level) {
      if (level < 0 && codec->err->msg_code == JWRN_JPEG_EOF) fail(codec);
    };
  }

  /// `calls` must own nothing that has a destructor.
  template <class Calls>
  void guard(Calls calls) {
    // The exception is thrown here, after the jump, and so never has to unwind through libjpeg's C
    // frames. The jump target is valid only while `guard` is running, so calls that can fail
    // belong inside it.
    if (setjmp(escape) != 0) throw CodecError(std::string("JPEG: ") + text);
    calls();
  }

  [[noreturn]] static void fail(j_common_ptr codec) {
    auto& self = static_cast<JpegErrors&>(*codec->err);
    // The message is formatted into a plain array of this object, since it has to survive the
    // jump.
    self.format_message(codec, self.text);
    std::longjmp(self.escape, 1);
  }

  std::jmp_buf escape;
  char text[JMSG_LENGTH_MAX] = "";
};

/// A small progressive file of very many scans would take minutes to decode.
void boundJpegScans(j_common_ptr codec) {
  // libjpeg calls this as its progress monitor. Scan 256 still passes; on scan 257 ERREXIT leads
  // to `fail` and back into `guard`.
  if (reinterpret_cast<j_decompress_ptr>(codec)->input_scan_number > kMaxJpegScans) ERREXIT(codec, JERR_NOTIMPL);
}

// libjpeg's row type is not const, hence the cast; the encoder only reads through it. `row` is a
// `size_t`, so the product is not computed in `int`.
JSAMPROW jpegRow(const Pixels& pixels, std::size_t row) {
  return reinterpret_cast<JSAMPROW>(const_cast<std::uint32_t*>(&pixels.argb[row * pixels.width]));
}

Pixels decodeJpeg(ByteView file) {
  JpegErrors errors;
  jpeg_progress_mgr progress{};
  progress.progress_monitor = boundJpegScans;
  jpeg_decompress_struct codec{};
  codec.err = &errors;
  // Made before the codec is created: the struct is all zeros, and destroying it in that state
  // does nothing. It stays outside `guard` because the jump would skip its destructor.
  const std::unique_ptr<jpeg_decompress_struct, decltype(&jpeg_destroy_decompress)> owner(&codec,
                                                                                          jpeg_destroy_decompress);
  Pixels pixels;
  pixels.hasAlpha = false;
  errors.guard([&] {
    jpeg_create_decompress(&codec);
    // Has to follow `jpeg_create_decompress`, which clears the struct except for a few fields such
    // as `err`.
    codec.progress = &progress;
    jpeg_mem_src(&codec, file.data(), file.size());
    jpeg_read_header(&codec, TRUE);
    allocatePixels(pixels, codec.image_width, codec.image_height);
    codec.out_color_space = JCS_EXT_BGRA;
    jpeg_start_decompress(&codec);
    // `jpeg_read_scanlines` advances `output_scanline`, which ends the loop. No scaling is asked
    // for, so the output has the size that the pixels were allocated for.
    while (codec.output_scanline < codec.output_height) {
      JSAMPROW row = jpegRow(pixels, codec.output_scanline);
      jpeg_read_scanlines(&codec, &row, 1);
    }
  });
  return pixels;
}

std::uint32_t bigEndianWord(ByteView bytes) {
  return std::uint32_t{bytes[0]} << 24 | std::uint32_t{bytes[1]} << 16 | std::uint32_t{bytes[2]} << 8 | bytes[3];
}

// Walks the chunks, each made of length, type, data and check value, up to IEND; whatever follows
// IEND is not looked at. The check value covers the type and the data but not the length.
void checkPngChunks(ByteView file) {
  constexpr std::size_t kSignature = 8, kLength = 4, kType = 4, kCheck = 4;
  for (std::size_t at = kSignature;;) {
    if (file.size() - at < kLength + kType + kCheck) throw CodecError("PNG: the file is cut short");
    const std::uint32_t length = bigEndianWord(file.subspan(at));
    if (length > file.size() - at - kLength - kType - kCheck) throw CodecError("PNG: a chunk runs past the end");
    const ByteView typeAndData = file.subspan(at + kLength, kType + length);
    if (crc32(typeAndData) != bigEndianWord(file.subspan(at + kLength + kType + length))) {
      throw CodecError("PNG: a chunk fails its check value");
    }
    if (asText(typeAndData.first(kType)) == "IEND") return;
    // A header chunk of 13 data bytes at offset 8 leads to the next chunk at 8 + 4 + 4 + 13 + 4 =
    // 33.
    at += kLength + kType + length + kCheck;
  }
}

}  // namespace

void checkImage(ByteView file) {
  if (isPng(file)) return checkPngChunks(file);
  // Called only for its exceptions; data of neither format is refused here too.
  decodeImage(file);
}

bool isImage(ByteView file) { return isPng(file) || isJpeg(file); }

Pixels decodeImage(ByteView file) {
  if (isPng(file)) return decodePng(file);
  if (isJpeg(file)) return decodeJpeg(file);
  throw CodecError("the data is neither a PNG nor a JPEG image");
}

Bytes encodePng(const Pixels& pixels) {
  requireWhole(pixels);
  std::vector<std::uint32_t> straight(pixels.argb.size());
  if (pixels.hasAlpha) {
    std::transform(pixels.argb.begin(), pixels.argb.end(), straight.begin(), toStraight);
  } else {
    // Premultiplied colour already is the colour over black, so only alpha has to be filled in:
    // 0x80400000 becomes 0xFF400000.
    std::transform(pixels.argb.begin(), pixels.argb.end(), straight.begin(),
                   [](std::uint32_t pixel) { return pixel | 0xFF000000; });
  }
  PngImage image;
  image.width = static_cast<png_uint_32>(pixels.width);
  image.height = static_cast<png_uint_32>(pixels.height);
  image.format = PNG_FORMAT_BGRA;
  image.flags = PNG_IMAGE_FLAG_FAST;
  // An upper bound for the size of the file. The write replaces `size` with the length really
  // used, and the buffer is cut to that.
  png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(image);
  Bytes file(size);
  image.check(png_image_write_to_memory(&image, file.data(), &size, 0, straight.data(), 0, nullptr));
  file.resize(size);
  return file;
}

Bytes encodeJpeg(const Pixels& pixels, int quality) {
  requireWhole(pixels);
  JpegErrors errors;
  jpeg_compress_struct codec{};
  codec.err = &errors;
  const std::unique_ptr<jpeg_compress_struct, decltype(&jpeg_destroy_compress)> owner(&codec, jpeg_destroy_compress);
  // Room for the worst case over whole 16x16 blocks, so that libjpeg never swaps in a buffer of its own.
  Bytes file((std::size_t{16} + pixels.width) * (std::size_t{16} + pixels.height) * 6 + 2048);
  // libjpeg takes both variables by address and sets `size` to the encoded length when compression
  // finishes. A 1x1 picture gets 17 * 17 * 6 + 2048 = 3782 bytes of room.
  unsigned char* buffer = file.data();
  unsigned long size = file.size();
  errors.guard([&] {
    jpeg_create_compress(&codec);
    jpeg_mem_dest(&codec, &buffer, &size);
    codec.image_width = static_cast<JDIMENSION>(pixels.width);
    codec.image_height = static_cast<JDIMENSION>(pixels.height);
    codec.input_components = 4;
    // The fourth byte is ignored, which shows premultiplied pixels as over black. The colour space
    // must be set before `jpeg_set_defaults`, which derives the file's own colour space from it.
    codec.in_color_space = JCS_EXT_BGRX;
    jpeg_set_defaults(&codec);
    jpeg_set_quality(&codec, quality, TRUE);
    jpeg_start_compress(&codec, TRUE);
    while (codec.next_scanline < codec.image_height) {
      JSAMPROW row = jpegRow(pixels, codec.next_scanline);
      jpeg_write_scanlines(&codec, &row, 1);
    }
    jpeg_finish_compress(&codec);
  });
  return {buffer, buffer + size};
}

}  // namespace rt
