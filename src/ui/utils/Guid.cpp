/*
 * Hashes the time, the device description, a random number and a running counter with SHA-1, whose
 * 20 bytes give the 40 digits.
 */
#include "ui/utils/Guid.h"

#include <limits>

#include "runtime/codec/Digest.h"
#include "runtime/core/App.h"
#include "runtime/core/Clock.h"
#include "runtime/core/Text.h"
#include "runtime/host/Page.h"

namespace kesra::Guid {
namespace {

struct GuidCounter {
  std::uint64_t next = 0;
};

}  // namespace

std::string create() {
  const std::string seed = rt::toText(rt::now().ms) + rt::deviceCapabilities() +
                           rt::toText(rt::random() * std::numeric_limits<double>::max()) +
                           std::to_string(rt::instance<GuidCounter>().next++);
  rt::Bytes lowBytes;
  // Only the low byte of each UTF-16 unit is hashed, so U+4E2D counts as 0x2D.
  for (const char16_t unit : rt::text::toUtf16(seed)) lowBytes.push_back(static_cast<std::uint8_t>(unit));
  return rt::text::toUpper(rt::sha1(lowBytes));
}

}  // namespace kesra::Guid
