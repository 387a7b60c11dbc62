#pragma once

#include <cstdint>

/// What the AMF3 reader and writer share.
namespace rt::amf3 {

enum class Marker : std::uint8_t {
  Undefined,
  Null,
  False,
  True,
  Integer,
  Double,
  String,
  XmlDocument,
  Date,
  Array,
  Object,
  Xml,
  ByteArray,
  IntVector,
  UintVector,
  DoubleVector,
  ObjectVector,
  Dictionary,
};

/// The low bits of a head. Without kInline the rest is the index of an earlier text or object; without
/// kInlineTraits, of earlier traits.
inline constexpr std::uint32_t kInline = 1;
inline constexpr std::uint32_t kInlineTraits = 2;
inline constexpr std::uint32_t kExternalizable = 4;
inline constexpr std::uint32_t kDynamic = 8;

/// Heads and small integers have 29 bits.
inline constexpr std::uint32_t kHeadLimit = 1u << 29;

}  // namespace rt::amf3
