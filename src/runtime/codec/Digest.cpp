/*
 * Turns bytes into checksums and hexadecimal text: MD5 and SHA-1 come from OpenSSL through one
 * shared helper, CRC-32 comes from zlib, and the two digests leave as text made by `toHex`.
 */
#include "runtime/codec/Digest.h"

#include <openssl/evp.h>
#include <zlib.h>

#include "runtime/codec/CodecError.h"

namespace rt {
namespace {

std::string hexDigest(const EVP_MD* kind, const void* data, std::size_t size) {
  std::uint8_t digest[EVP_MAX_MD_SIZE];
  unsigned length = 0;
  if (EVP_Digest(data, size, digest, &length, kind, nullptr) != 1) throw CodecError("the digest is not available");
  return toHex({digest, length});
}

}  // namespace

std::string md5(ByteView bytes) { return hexDigest(EVP_md5(), bytes.data(), bytes.size()); }
std::string md5(std::string_view text) { return hexDigest(EVP_md5(), text.data(), text.size()); }
std::string sha1(ByteView bytes) { return hexDigest(EVP_sha1(), bytes.data(), bytes.size()); }
std::string sha1(std::string_view text) { return hexDigest(EVP_sha1(), text.data(), text.size()); }

std::uint32_t crc32(ByteView bytes) { return static_cast<std::uint32_t>(crc32_z(0, bytes.data(), bytes.size())); }

std::uint32_t bareCrc32(ByteView bytes) {
  // zlib answers 0 for a null buffer, which an empty view may carry, and the inversion below would
  // turn that 0 into 0xFFFFFFFF.
  if (bytes.empty()) return 0;
  // zlib inverts the register on the way in and on the way out; both are undone here.
  return ~static_cast<std::uint32_t>(crc32_z(0xFFFFFFFF, bytes.data(), bytes.size()));
}

std::string toHex(ByteView bytes) {
  constexpr std::string_view kDigits = "0123456789abcdef";
  std::string text;
  for (const std::uint8_t byte : bytes) {
    // The high half of the byte goes first, so 0x3A becomes "3a".
    text += kDigits[byte >> 4];
    text += kDigits[byte & 15];
  }
  return text;
}

}  // namespace rt
