/*
 * Finds the size, depth and interlacing of an image from the first bytes of its file. Whole files,
 * downloads and pieces take the same path: begin, append, end. Each append reads the collected
 * bytes from the start; a reader that runs out of them throws, which means waiting for more, while
 * an empty result means the file is not one it can read. The outcome is emitted once for each
 * file, and pieces after it are ignored.
 */
#include "engine/utils/ImageInfoExtractor.h"

#include <optional>

namespace kesra {
namespace {

/// A checked cursor over the start of a file.
class HeadReader {
 public:
  /// Thrown for a read beyond what has arrived.
  struct NeedsMore {};

  explicit HeadReader(rt::ByteView bytes) : bytes_(bytes) {}

  int byte() {
    if (position_ >= bytes_.size()) throw NeedsMore{};
    return bytes_[position_++];
  }
  // Collected unsigned, so a four-byte value with the top bit set comes out negative.
  int bigEndian(int size) {
    std::uint32_t value = 0;
    while (size-- > 0) value = value << 8 | byte();
    return static_cast<int>(value);
  }
  int littleEndian16() {
    const int low = byte();
    return low | byte() << 8;
  }
  // May move past the end; the next byte read then throws.
  void skip(int count) { position_ += count; }

  /// Moves past the signature when the file begins with it.
  bool beginsWith(std::string_view signature) {
    // Each test starts over, since a failed one has already consumed bytes.
    position_ = 0;
    for (const char expected : signature) {
      // The cast is needed where char is signed: 0x89 would otherwise be negative and never match.
      if (byte() != static_cast<std::uint8_t>(expected)) return false;
    }
    return true;
  }

 private:
  rt::ByteView bytes_;
  std::size_t position_ = 0;
};

std::optional<ImageInfo> readGifHead(HeadReader& in) {
  constexpr int kImageBlock = 0x2C, kExtensionBlock = 0x21, kHasPalette = 0x80, kInterlaced = 0x40;
  // The initializers run in the order written, which is the order in the file: width, then height.
  ImageInfo info{.format = "GIF", .width = in.littleEndian16(), .height = in.littleEndian16()};
  const int flags = in.byte();
  info.bitsPerPixel = (flags & 7) + 1;
  // Passes the background index, the aspect ratio and the palette, which has three bytes for each
  // colour: 8 bits give 3 << 8, or 768 bytes.
  in.skip(2 + (flags & kHasPalette ? 3 << info.bitsPerPixel : 0));

  int block = in.byte();
  for (; block == kExtensionBlock; block = in.byte()) {
    // Passes the label, then the data blocks, each led by its length, up to one of length 0.
    in.skip(1);
    while (const int length = in.byte()) in.skip(length);
  }
  if (block != kImageBlock) return std::nullopt;
  // Passes the position and size of the first image, whose flags follow.
  in.skip(8);
  info.interlaced = in.byte() & kInterlaced;
  return info;
}

std::optional<ImageInfo> readPngHead(HeadReader& in) {
  // Indexed by colour type. The zeros mark types that do not exist and lead to a depth of 0,
  // refused below. Type 6 at depth 8 gives 4 * 8 = 32 bits.
  constexpr int kChannelsOfColorType[] = {1, 0, 3, 1, 2, 0, 4};
  // Passes the length and name of the first chunk.
  in.skip(8);
  ImageInfo info{.format = "PNG", .width = in.bigEndian(4), .height = in.bigEndian(4)};
  const int depth = in.byte();
  const int colorType = in.byte();
  if (colorType >= std::ssize(kChannelsOfColorType)) return std::nullopt;
  info.bitsPerPixel = depth * kChannelsOfColorType[colorType];
  in.skip(2);
  info.interlaced = in.byte() != 0;
  if (info.width <= 0 || info.height <= 0 || info.bitsPerPixel == 0) return std::nullopt;
  return info;
}

/// The markers C0 to CF start a frame, but for three that hold tables.
bool isJpegFrameMarker(int marker) { return marker >> 4 == 0xC && marker != 0xC4 && marker != 0xC8 && marker != 0xCC; }

std::optional<ImageInfo> readJpegHead(HeadReader& in) {
  constexpr int kMarkerLead = 0xFF;
  // Goes from segment to segment until a frame header turns up. Extra FF bytes before a marker are
  // padding.
  while (in.byte() == kMarkerLead) {
    int marker = in.byte();
    while (marker == kMarkerLead) marker = in.byte();
    const int length = in.bigEndian(2);
    // The length counts its own two bytes, so a smaller one is invalid and would make the skip
    // below go backwards.
    if (length < 2) break;
    if (isJpegFrameMarker(marker)) {
      const int precision = in.byte();
      const int height = in.bigEndian(2);
      const int width = in.bigEndian(2);
      // Progressive frames are C2, C6, CA and CE, and they are reported as interlaced.
      const bool progressive = (marker & 3) == 2;
      return ImageInfo{"JPEG", width, height, precision * in.byte(), progressive};
    }
    in.skip(length - 2);
  }
  return std::nullopt;
}

std::optional<ImageInfo> readImageHead(HeadReader in) {
  if (in.beginsWith("GIF87a") || in.beginsWith("GIF89a")) return readGifHead(in);
  if (in.beginsWith("\x89PNG\r\n\x1A\n")) return readPngHead(in);
  if (in.beginsWith("\xFF\xD8")) return readJpegHead(in);
  return std::nullopt;
}

}  // namespace

void ImageInfoExtractor::parse(rt::ByteView file) {
  begin();
  append(file);
  end();
}

void ImageInfoExtractor::load(std::string_view address) {
  begin();
  download_ = rt::http::get(address, {this, [this](const rt::http::Response& response) {
                                        // A failed download is read as an empty file and so ends
                                        // in PARSE_FAILED.
                                        parse(response.ok() ? rt::ByteView(response.body) : rt::ByteView());
                                      }});
}

void ImageInfoExtractor::begin() {
  // Also clears the id of a download that has just arrived; end() reports a failure only when no
  // id is set.
  rt::http::cancel(std::exchange(download_, rt::http::RequestId::None));
  info_ = {};
  received_.clear();
  reading_ = true;
}

void ImageInfoExtractor::append(rt::ByteView piece) {
  if (!reading_) return;
  received_.insert(received_.end(), piece.begin(), piece.end());
  try {
    const std::optional<ImageInfo> head = readImageHead(HeadReader(received_));
    // Set before the event, so that a listener finds the result, or blank values after a failure.
    info_ = head.value_or(ImageInfo{});
    finish(head ? PARSE_COMPLETE : PARSE_FAILED);
  } catch (const HeadReader::NeedsMore&) {
    // The next piece starts the reading anew.
  }
}

// Reports files that stopped before their head was complete.
void ImageInfoExtractor::end() {
  // A listener may already have asked for the next download.
  if (reading_ && download_ == rt::http::RequestId::None) finish(PARSE_FAILED);
}

void ImageInfoExtractor::finish(rt::EventType<> outcome) {
  reading_ = false;
  received_ = {};
  // Comes last, because a listener may start the next file from within the event, and a later step
  // here would disturb it.
  emit(outcome);
}

}  // namespace kesra
