#pragma once

#include "runtime/codec/CodecError.h"
#include "runtime/core/Bytes.h"
#include "runtime/core/Value.h"

/// The AMF3 serialisation of values: the form of the data tables and of the local stores.
namespace rt::amf3 {

/// Reads the first value of `bytes`. Throws CodecError.
///
/// Objects and dictionaries become maps, and so does an array with named members (its items under "0", "1" ...).
/// Vectors become lists. A list or map that is referred to twice is shared; one that contains itself is refused.
Value decode(ByteView bytes);

/// Maps are written as anonymous objects. Shared lists and maps are written once and referred to afterwards.
/// XML elements are written as XML, any other rt::Object as null. Throws CodecError for a value that contains itself.
Bytes encode(const Value& value);

}  // namespace rt::amf3
