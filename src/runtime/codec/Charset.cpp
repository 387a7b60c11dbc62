#include "runtime/codec/Charset.h"

#include <iconv.h>
#include <strings.h>

#include <algorithm>
#include <cerrno>
#include <memory>

#include "runtime/codec/CodecError.h"

namespace rt::charset {
namespace {

constexpr std::string_view kReplacement = "\xEF\xBF\xBD";

std::string systemName(std::string_view charset) {
  std::string name(charset);
  // Under the plain name iconv deals in byte-order marks; naming the byte order avoids that.
  return strcasecmp(name.c_str(), "UTF-16") == 0 ? "UTF-16LE" : name;
}

/// How many bytes to pass over where `rest`, in the set `name`, cannot be converted.
std::size_t badLength(std::string_view rest, const std::string& name) {
  if (strncasecmp(name.c_str(), "UTF-16", 6) == 0) return std::min<std::size_t>(2, rest.size());
  std::size_t length = 1;
  if (strcasecmp(name.c_str(), "UTF-8") == 0) {
    while (length < rest.size() && (rest[length] & 0xC0) == 0x80) ++length;
  }
  return length;
}

std::string convert(std::string_view input, const std::string& from, const std::string& to, std::string_view standIn) {
  const iconv_t handle = iconv_open(to.c_str(), from.c_str());
  if (handle == reinterpret_cast<iconv_t>(-1)) throw CodecError("no conversion from " + from + " to " + to);
  const std::unique_ptr<void, decltype(&iconv_close)> guard(handle, iconv_close);

  std::string output;
  while (!input.empty()) {
    char chunk[4096];
    char* in = const_cast<char*>(input.data());
    char* out = chunk;
    std::size_t inLeft = input.size(), outLeft = sizeof chunk;
    // E2BIG only says that the chunk is full; the next round goes on with the rest.
    const bool stuck = iconv(handle, &in, &inLeft, &out, &outLeft) == static_cast<std::size_t>(-1) && errno != E2BIG;
    output.append(chunk, out);
    input.remove_prefix(input.size() - inLeft);
    if (stuck) {
      output += standIn;
      input.remove_prefix(badLength(input, from));
    }
  }
  return output;
}

}  // namespace

Bytes encode(std::string_view text, std::string_view charset) {
  const std::string name = systemName(charset);
  // The question mark must itself be in the target set: in UTF-16LE it takes two bytes, and a
  // single one would shift all that follows.
  const std::string encoded = convert(text, "UTF-8", name, convert("?", "UTF-8", name, ""));
  return {encoded.begin(), encoded.end()};
}

std::string decode(ByteView bytes, std::string_view charset) {
  return convert(asText(bytes), systemName(charset), "UTF-8", kReplacement);
}

std::string decodeDocument(ByteView bytes) {
  const std::string_view text = asText(bytes);
  if (text.starts_with("\xFF\xFE")) return decode(bytes.subspan(2), "UTF-16LE");
  if (text.starts_with("\xFE\xFF")) return decode(bytes.subspan(2), "UTF-16BE");
  return decode(bytes.subspan(text.starts_with("\xEF\xBB\xBF") ? 3 : 0), "UTF-8");
}

}  // namespace rt::charset
