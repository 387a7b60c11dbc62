/*
 * Stores a value as a kind plus a union, and converts and compares such values. The kinds below
 * Text use `number_`, Text uses `text_`, Object uses `object_`, and bytes, lists and maps use
 * `shared_`. Copying, `take` and `clear` pick the live member by comparing kinds, so they depend
 * on the order of `Kind`. The accessors throw for a wrong kind, while `toNumber`, `toInt` and
 * `toText` convert where they can.
 */
#include "runtime/core/Value.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>

#include "runtime/core/Text.h"

namespace rt {
namespace {

constexpr double kNotANumber = std::numeric_limits<double>::quiet_NaN();
constexpr int kDeepestNesting = 64;
/// Lists can share their elements, so a few decoded bytes may stand for an endless text.
constexpr std::size_t kLongestListText = 1 << 20;
// Lookups that find nothing return a reference to this, so they need no storage of their own.
const Value kNone;

const char* kindName(Value::Kind kind) {
  constexpr std::array names{"none", "a flag", "a number", "a date", "a text", "bytes", "a list", "a map", "an object"};
  return names.at(static_cast<std::size_t>(kind));
}

double parseNumber(std::string_view source) {
  std::string_view digits = text::trimmed(source);
  if (digits.empty()) return 0;
  const double sign = digits.front() == '-' ? -1 : 1;
  if (digits.front() == '-' || digits.front() == '+') digits.remove_prefix(1);
  if (digits == "Infinity") return sign * std::numeric_limits<double>::infinity();

  const bool hex = digits.starts_with("0x") || digits.starts_with("0X");
  if (hex) digits.remove_prefix(2);
  const std::string_view allowed = hex ? "0123456789abcdefABCDEF" : "0123456789.eE+-";
  // `from_chars` would also take "inf", "nan" and a minus of its own; these are refused here, as
  // are "--5" and a bare "0x".
  if (digits.empty() || digits.front() == '-' || digits.find_first_not_of(allowed) != digits.npos) return kNotANumber;

  double number = 0;
  const char* end = digits.data() + digits.size();
  const auto read =
      std::from_chars(digits.data(), end, number, hex ? std::chars_format::hex : std::chars_format::general);
  if (read.ptr != end) return kNotANumber;
  // `from_chars` leaves `number` untouched when out of range. A minus still present belongs to the
  // exponent, so "1e-999" gives 0 and "1e999" infinity.
  if (read.ec == std::errc::result_out_of_range) {
    number = digits.find('-') == digits.npos ? std::numeric_limits<double>::infinity() : 0;
  }
  return sign * number;
}

std::string numberText(double number) {
  if (std::isnan(number)) return "NaN";
  if (std::isinf(number)) return number < 0 ? "-Infinity" : "Infinity";
  if (number == 0) return "0";
  const bool plain = std::abs(number) >= 1e-6 && std::abs(number) < 1e21;
  std::array<char, 48> buffer{};
  const auto written = std::to_chars(buffer.data(), buffer.data() + buffer.size(), number,
                                     plain ? std::chars_format::fixed : std::chars_format::scientific);
  std::string result(buffer.data(), written.ptr);
  // `to_chars` pads exponents to two digits: 1e-7 comes out as "1e-07" and is cut to "1e-7".
  // Positive exponents start at 21 here and have no padding.
  if (const auto exponent = result.find("e-0"); exponent != result.npos) result.erase(exponent + 2, 1);
  return result;
}

std::string textOf(const Value& value, int depth) {
  switch (value.kind()) {
    case Value::Kind::None:
      return "";
    case Value::Kind::Bool:
      return value.boolean() ? "true" : "false";
    case Value::Kind::Number:
    case Value::Kind::Date:
      return numberText(toNumber(value));
    case Value::Kind::Text:
      return value.text();
    case Value::Kind::Bytes:
      return std::string(asText(value.bytes()));
    case Value::Kind::List: {
      // Also ends a list that contains itself, which shared lists make possible.
      if (depth > kDeepestNesting) throw RangeError("lists are nested too deeply");
      std::string joined;
      for (const Value& element : value.list()) {
        // The first element is told by its address, not its value; a list of 1, none and 2 gives
        // "1,,2".
        if (&element != &value.list().front()) joined += ',';
        joined += textOf(element, depth + 1);
        if (joined.size() > kLongestListText) throw RangeError("a list is too long for a text");
      }
      return joined;
    }
    case Value::Kind::Map:
    case Value::Kind::Object:
      break;
  }
  return "[object]";
}

}  // namespace

Value::Value(std::string text) : kind_(Kind::Text), text_(std::move(text)) {}
// `shared_` is a pointer to void, but it keeps the deleter for the type given to `make_shared`.
// Only `kind_` tells what to cast it back to.
Value::Value(Bytes bytes) : kind_(Kind::Bytes), shared_(std::make_shared<Bytes>(std::move(bytes))) {}
Value::Value(ValueList list) : kind_(Kind::List), shared_(std::make_shared<ValueList>(std::move(list))) {}
Value::Value(ValueMap map) : kind_(Kind::Map), shared_(std::make_shared<ValueMap>(std::move(map))) {}

Value::Value(const Value& other) : kind_(other.kind_) {
  if (kind_ < Kind::Text) {
    number_ = other.number_;
  } else if (kind_ == Kind::Text) {
    std::construct_at(&text_, other.text_);
  } else if (kind_ == Kind::Object) {
    std::construct_at(&object_, other.object_);
  } else {
    std::construct_at(&shared_, other.shared_);
  }
}

Value::Value(Value&& other) noexcept { take(std::move(other)); }

// `other` is a separate value by the time this runs, so clearing first works even for `v = v`, or
// when `v` is given an element of the list it holds.
Value& Value::operator=(Value other) noexcept {
  clear();
  take(std::move(other));
  return *this;
}

// Needs a value with no live text or handle, since it constructs over the union without destroying
// anything. Text and handles leave `other` as none; the number kinds leave it as it was.
void Value::take(Value&& other) noexcept {
  kind_ = other.kind_;
  if (kind_ < Kind::Text) {
    number_ = other.number_;
    return;
  }
  if (kind_ == Kind::Text) {
    std::construct_at(&text_, std::move(other.text_));
  } else if (kind_ == Kind::Object) {
    std::construct_at(&object_, std::move(other.object_));
  } else {
    std::construct_at(&shared_, std::move(other.shared_));
  }
  other.clear();
}

void Value::clear() noexcept {
  // Set to none first, so that code run by the destructors below does not find a half-destroyed
  // value.
  const Kind kind = std::exchange(kind_, Kind::None);
  if (kind == Kind::Text) {
    std::destroy_at(&text_);
  } else if (kind == Kind::Object) {
    std::destroy_at(&object_);
  } else if (kind > Kind::Text) {
    std::destroy_at(&shared_);
  }
  // None must hold 0, because `operator bool` and `operator==` read `number_` for it too.
  number_ = 0;
}

void Value::holdObject(Object* object) {
  if (!object) return;
  std::construct_at(&object_, object);
  kind_ = Kind::Object;
}

Value::operator bool() const {
  if (kind_ == Kind::Text) return !text_.empty();
  // Dates, bytes, lists, maps and objects are true even when 0 or empty.
  return kind_ >= Kind::Date || (number_ != 0 && !std::isnan(number_));
}

void Value::require(Kind kind) const {
  if (kind_ != kind) throw TypeError(std::string(kindName(kind_)) + " where " + kindName(kind) + " is needed");
}

bool Value::boolean() const {
  require(Kind::Bool);
  return number_ != 0;
}

double Value::number() const {
  require(Kind::Number);
  return number_;
}

Date Value::date() const {
  require(Kind::Date);
  return {number_};
}

const std::string& Value::text() const {
  require(Kind::Text);
  return text_;
}

Bytes& Value::bytes() const {
  require(Kind::Bytes);
  return *static_cast<Bytes*>(shared_.get());
}

ValueList& Value::list() const {
  require(Kind::List);
  return *static_cast<ValueList*>(shared_.get());
}

ValueMap& Value::map() const {
  require(Kind::Map);
  return *static_cast<ValueMap*>(shared_.get());
}

const Value& Value::operator[](std::string_view key) const { return isMap() ? map().get(key) : kNone; }

// A negative index has become a huge unsigned one by now, so it gives none as well.
const Value& Value::element(std::size_t index) const { return isList() && index < size() ? list()[index] : kNone; }

std::size_t Value::size() const {
  if (isList()) return list().size();
  if (isMap()) return map().size();
  return isBytes() ? bytes().size() : 0;
}

const void* Value::identity() const {
  if (isObject()) return object_.object();
  return kind_ > Kind::Text ? shared_.get() : nullptr;
}

bool Value::operator==(const Value& other) const {
  if (kind_ != other.kind_) return false;
  if (kind_ < Kind::Text) return number_ == other.number_;
  return isText() ? text_ == other.text_ : identity() == other.identity();
}

const Value& ValueMap::get(std::string_view key) const {
  const Value* value = find(key);
  return value ? *value : kNone;
}

double toNumber(const Value& value) {
  if (value.isNumber()) return value.number();
  if (value.isText()) return parseNumber(value.text());
  if (value.isDate()) return value.date().ms;
  if (value.isBool()) return value.boolean() ? 1 : 0;
  return value.isNone() ? 0 : kNotANumber;
}

std::int32_t toInt(const Value& value) {
  const double number = toNumber(value);
  if (std::abs(number) < 0x1p31) return static_cast<std::int32_t>(number);
  if (!std::isfinite(number)) return 0;
  // The remainder can still exceed 32 signed bits, so it goes through 64 bits, and the last cast
  // wraps it: 4294967295 gives -1, and 4294967298 gives 2.
  return static_cast<std::int32_t>(static_cast<std::int64_t>(std::fmod(number, 0x1p32)));
}

std::string toText(const Value& value) { return textOf(value, 0); }

double roundHalfUp(double number) { return std::floor(number + 0.5); }

bool deepEqual(const Value& a, const Value& b) {
  if (a == b) return true;
  if (a.kind() != b.kind() || a.size() != b.size()) return false;
  if (a.isBytes()) return a.bytes() == b.bytes();
  if (a.isList()) return std::ranges::equal(a.list(), b.list(), deepEqual);
  if (!a.isMap()) return false;
  // The sizes are equal and keys are unique, so finding each key of `a` in `b` is enough. The
  // order of the keys does not matter.
  for (const auto [key, value] : a.map()) {
    const Value* counterpart = b.map().find(key);
    if (!counterpart || !deepEqual(value, *counterpart)) return false;
  }
  return true;
}

}  // namespace rt
