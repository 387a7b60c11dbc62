#pragma once

#include <string>

namespace kesra::Guid {

/// A new order id of 40 uppercase hexadecimal digits.
std::string create();

}  // namespace kesra::Guid
