#pragma once

#include <string>
#include <string_view>

#include "runtime/codec/CodecError.h"
#include "runtime/core/Value.h"

namespace rt::json {

/// Objects keep the order of their members. Throws CodecError.
Value parse(std::string_view text);
/// None for a text that is no JSON.
Value tryParse(std::string_view text);

/// On one line, or indented by `indent` blanks a level. Dates are written as milliseconds; bytes, objects and
/// numbers that are not finite as null.
std::string write(const Value& value, int indent = 0);

}  // namespace rt::json
