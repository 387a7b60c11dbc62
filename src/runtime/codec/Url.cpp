/*
 * Encodes and decodes percent-escapes, builds and splits form queries from them, and tests whether
 * an address is a web address. The two encoders differ only in the marks they leave alone. Forms
 * are split at their delimiters first and decoded afterwards, so an escaped "&" or "=" stays part
 * of its name or value.
 */
#include "runtime/codec/Url.h"

#include <strings.h>

#include <algorithm>
#include <charconv>

namespace rt::url {
namespace {

std::string encodeAllBut(std::string_view text, std::string_view keptMarks) {
  constexpr std::string_view kDigits = "0123456789ABCDEF";
  std::string encoded;
  for (const char c : text) {
    const bool alphanumeric = (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    const auto byte = static_cast<unsigned char>(c);
    if (alphanumeric || keptMarks.find(c) != std::string_view::npos) {
      encoded += c;
    } else {
      // Works byte by byte, so a character of several UTF-8 bytes gives several escapes: C3 A9
      // becomes "%C3%A9".
      encoded += {'%', kDigits[byte >> 4], kDigits[byte & 15]};
    }
  }
  return encoded;
}

std::string decodeFormText(std::string_view text) {
  std::string withBlanks(text);
  // Has to come before decoding, or an escaped plus would turn into a blank too: "a+b%2Bc" gives
  // "a b+c".
  std::replace(withBlanks.begin(), withBlanks.end(), '+', ' ');
  return decode(withBlanks);
}

}  // namespace

std::string encodeComponent(std::string_view text) { return encodeAllBut(text, "-_.!~*'()"); }

// As "%" is kept, existing escapes are not encoded again: "a b%20c" becomes "a%20b%20c".
std::string encode(std::string_view address) { return encodeAllBut(address, "-_.!~*'();/?:@&=+$,#%[]"); }

std::string decode(std::string_view text) {
  std::string decoded;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char* at = text.data() + i;
    unsigned char byte = 0;
    // The end pointer shows whether both digits were read: "%4G" stops after one and is copied
    // unchanged, as is a "%4" that ends the text.
    if (*at == '%' && i + 2 < text.size() && std::from_chars(at + 1, at + 3, byte, 16).ptr == at + 3) {
      decoded += static_cast<char>(byte);
      i += 2;
    } else {
      decoded += *at;
    }
  }
  return decoded;
}

std::string encodeForm(const Fields& fields) {
  std::string query;
  for (const auto& [name, value] : fields) {
    if (!query.empty()) query += '&';
    query += encodeComponent(name) + '=' + encodeComponent(value);
  }
  return query;
}

Fields decodeForm(std::string_view query) {
  Fields fields;
  // "a=1&&b" gives ("a", "1") and ("b", ""). Only the first "=" divides a field, so "a=b=c" has
  // the value "b=c".
  while (!query.empty()) {
    const std::string_view field = query.substr(0, query.find('&'));
    // The minimum covers the last field, which has no "&" behind it to remove.
    query.remove_prefix(std::min(query.size(), field.size() + 1));
    if (field.empty()) continue;
    const std::string_view name = field.substr(0, field.find('='));
    fields.emplace_back(decodeFormText(name), decodeFormText(field.substr(std::min(field.size(), name.size() + 1))));
  }
  return fields;
}

bool isWeb(std::string_view address) {
  // The byte is taken as unsigned, since a negative char of a non-ASCII character would pass for a
  // control.
  if (std::any_of(address.begin(), address.end(), [](unsigned char c) { return c < 0x20 || c == 0x7F; })) return false;
  for (const std::string_view scheme : {"http://", "https://"}) {
    if (address.size() > scheme.size() && strncasecmp(address.data(), scheme.data(), scheme.size()) == 0) {
      return address[scheme.size()] != '/';
    }
  }
  return false;
}

}  // namespace rt::url
