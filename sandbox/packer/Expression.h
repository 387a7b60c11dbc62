#pragma once

#include <map>
#include <string>
#include <string_view>

namespace sandbox {

/// Every value is a text; arithmetic reads it as a number.
using Variables = std::map<std::string, std::string, std::less<>>;

/// The value of an expression such as `i == 2 ? shade(color, -0.2) : color`. sandbox/README.md lists the functions.
std::string evaluate(std::string_view expression, const Variables& variables);

/// Anything but "" and "0".
bool isTrue(std::string_view value);
/// Throws when the value is no number.
double numberOf(std::string_view value);

}  // namespace sandbox
