#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace rt::url {

/// Names and values of a query or a posted form, in order.
using Fields = std::vector<std::pair<std::string, std::string>>;

/// Percent-encodes every byte but letters, digits and "-_.!~*'()": for one name or value of a query.
std::string encodeComponent(std::string_view text);

/// Percent-encodes only what cannot stand in an address (blanks, controls, non-ASCII); delimiters and "%" stay.
std::string encode(std::string_view address);

/// Undoes percent-encoding. A "%" without two hexadecimal digits stays as it is.
std::string decode(std::string_view text);

/// "a=1&b=2", and back. In reading, "+" is a blank.
std::string encodeForm(const Fields& fields);
Fields decodeForm(std::string_view query);

/// True for an http or https address with a host and no control characters.
bool isWeb(std::string_view address);

}  // namespace rt::url
