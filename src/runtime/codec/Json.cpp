/*
 * Reads JSON text into runtime values and writes them back. Reading builds no tree of the
 * library's own: its parser sends events to `ValueBuilder`, which keeps a stack of the containers
 * still open and puts each value into the innermost one. Writing recurses over the value and
 * leaves only the quoting of strings to the library. Both directions use the same nesting limit,
 * and reading also limits the number of values.
 */
#include "runtime/codec/Json.h"

#include <cmath>
#include <nlohmann/json.hpp>

namespace rt::json {
namespace {

// Containers count as well as scalars, while member names do not: {"a":[1,2]} makes four values.
constexpr int kMostJsonValues = 250'000;

/// Builds values straight from the parser's events.
class ValueBuilder final : public nlohmann::json::json_sax_t {
 public:
  Value result;

  bool null() override { return add({}); }
  bool boolean(bool flag) override { return add(flag); }
  bool number_integer(number_integer_t number) override { return add(number); }
  bool number_unsigned(number_unsigned_t number) override { return add(number); }
  bool number_float(number_float_t number, const string_t&) override { return add(number); }
  bool string(string_t& text) override { return add(text); }
  bool binary(binary_t&) override { return add({}); }
  bool start_object(std::size_t) override { return open(ValueMap()); }
  bool start_array(std::size_t) override { return open(ValueList()); }
  bool end_object() override { return close(); }
  bool end_array() override { return close(); }
  bool key(string_t& name) override {
    // One name is enough, because a container is stored under its name when it opens, before any
    // name inside it arrives.
    key_ = name;
    return true;
  }
  // Throws instead of returning false, so `parse` need not look at the result of `sax_parse`.
  bool parse_error(std::size_t position, const std::string&, const nlohmann::json::exception&) override {
    // The library's own message quotes the input, which may hold a token.
    throw CodecError("JSON: malformed at byte " + std::to_string(position));
  }

 private:
  bool add(Value value) {
    if (++count_ > kMostJsonValues) throw CodecError("JSON: too many values");
    if (open_.empty()) {
      result = std::move(value);
    } else if (open_.back().isList()) {
      open_.back().list().push_back(std::move(value));
    } else {
      open_.back().map().set(key_, std::move(value));
    }
    return true;
  }
  // The container goes into its parent while still empty and is then filled through `open_`. This
  // relies on copies of a container value referring to the same contents; otherwise the parent
  // would keep an empty one.
  bool open(const Value& container) {
    if (std::ssize(open_) > kMaxNesting) throw CodecError("JSON: nested too deeply");
    add(container);
    open_.push_back(container);
    return true;
  }
  bool close() {
    open_.pop_back();
    return true;
  }

  ValueList open_;
  std::string key_;
  int count_ = 0;
};

std::string quotedJson(const std::string& text) {
  // Text that is not valid UTF-8 gets replacement characters instead of an exception, and
  // non-ASCII characters are written unescaped.
  return nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::string scalarJson(const Value& value) {
  if (value.isText()) return quotedJson(value.text());
  if (value.isBool()) return toText(value);
  return (value.isNumber() || value.isDate()) && std::isfinite(toNumber(value)) ? toText(value) : "null";
}

void appendJson(std::string& out, const Value& value, int indent, int depth) {
  if (!value.isList() && !value.isMap()) {
    out += scalarJson(value);
    return;
  }
  if (depth > kMaxNesting) throw CodecError("JSON: nested too deeply");
  // With an indent of 2, members of the root stand two blanks in and members of a list inside it
  // four. An indent of 0 adds no breaks.
  const auto breakLine = [&](int level) {
    if (indent > 0) out += '\n' + std::string(indent * level, ' ');
  };
  out += value.isList() ? '[' : '{';
  for (std::size_t i = 0; i < value.size(); ++i) {
    if (i > 0) out += ',';
    breakLine(depth + 1);
    if (value.isMap()) out += quotedJson(value.map().keyAt(i)) + (indent > 0 ? ": " : ":");
    appendJson(out, value.isMap() ? value.map().valueAt(i) : value[i], indent, depth + 1);
  }
  // Without members there is no break either, so an empty list is "[]" at any indent.
  if (value.size() > 0) breakLine(depth);
  out += value.isList() ? ']' : '}';
}

}  // namespace

Value parse(std::string_view text) {
  ValueBuilder builder;
  nlohmann::json::sax_parse(text, &builder);
  return builder.result;
}

// The text "null" gives the same result as a malformed one, so callers that must tell them apart
// need `parse`. Exceeded limits give none as well.
Value tryParse(std::string_view text) {
  try {
    return parse(text);
  } catch (const CodecError&) {
    return {};
  }
}

std::string write(const Value& value, int indent) {
  std::string out;
  appendJson(out, value, indent, 0);
  return out;
}

}  // namespace rt::json
