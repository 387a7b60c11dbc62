#pragma once

#include <string>
#include <string_view>

#include "runtime/core/Bytes.h"
#include "runtime/core/Event.h"
#include "runtime/io/Http.h"

namespace kesra {

/// What the head of an image file says.
struct ImageInfo {
  std::string format;  ///< "GIF", "PNG" or "JPEG".
  int width = 0;
  int height = 0;
  int bitsPerPixel = 0;
  bool interlaced = false;

  bool operator==(const ImageInfo&) const = default;
};

/// Reads the head of a GIF, PNG or JPEG file without decoding it. Each file ends in one of the two events.
class ImageInfoExtractor : public rt::EventTarget {
 public:
  static constexpr rt::EventType<> PARSE_COMPLETE{"parseComplete"};
  static constexpr rt::EventType<> PARSE_FAILED{"parseFailed"};

  /// Reads a whole file.
  void parse(rt::ByteView file);
  /// Downloads a file and reads it.
  void load(std::string_view address);

  /// Reads a file that arrives in pieces. The event comes as soon as enough of it is there.
  void begin();
  void append(rt::ByteView piece);
  void end();

  /// Filled in by the time of PARSE_COMPLETE.
  const ImageInfo& info() const { return info_; }

 private:
  void finish(rt::EventType<> outcome);

  ImageInfo info_;
  rt::Bytes received_;
  rt::http::RequestId download_ = rt::http::RequestId::None;
  bool reading_ = false;
};

}  // namespace kesra
