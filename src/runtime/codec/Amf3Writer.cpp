/*
 * Encodes a Value as AMF3 in one recursive pass that appends to a single buffer. value picks the
 * marker; lists, maps, bytes and XML go through referable, which writes a value once and
 * afterwards only its index. The numbering of texts, objects and traits must advance exactly as
 * the reader's tables do, or later references would point to the wrong entries. Texts are
 * remembered as views, so the value being encoded must stay unchanged until the end.
 */
#include <bit>
#include <cmath>
#include <unordered_map>

#include "runtime/codec/Amf3.h"
#include "runtime/codec/Amf3Format.h"
#include "runtime/codec/Xml.h"

namespace rt::amf3 {
namespace {

class Writer {
 public:
  Bytes out;

  void value(const Value& written, int depth) {
    switch (written.kind()) {
      case Value::Kind::None:
        return marker(Marker::Null);
      case Value::Kind::Bool:
        return marker(written.boolean() ? Marker::True : Marker::False);
      case Value::Kind::Number:
        return number(written.number());
      case Value::Kind::Date:
        return date(written.date());
      case Value::Kind::Text:
        marker(Marker::String);
        return text(written.text());
      case Value::Kind::Bytes:
        return referable(Marker::ByteArray, written, depth);
      case Value::Kind::List:
        return referable(Marker::Array, written, depth);
      case Value::Kind::Map:
        return referable(Marker::Object, written, depth);
      case Value::Kind::Object:
        return Xml::from(written) ? referable(Marker::Xml, written, depth) : marker(Marker::Null);
    }
  }

 private:
  struct Known {
    std::size_t index;
    bool complete = false;
  };

  void marker(Marker kind) { out.push_back(static_cast<std::uint8_t>(kind)); }

  void head(std::size_t bits) {
    if (bits >= kHeadLimit) throw CodecError("AMF3: too large to be written");
    // Up to three bytes of seven bits; a fourth carries eight.
    const int lastBits = bits < (1u << 21) ? 7 : 8;
    // From 2^21 on all four bytes are written, even if the first carries only zero bits: 2^21
    // itself becomes 0x80 0xC0 0x80 0x00. Below that, leading zero groups are left out, so 128
    // becomes 0x81 0x00.
    for (int shift = lastBits + 14; shift >= lastBits; shift -= 7) {
      if (lastBits == 8 || bits >> shift) out.push_back(static_cast<std::uint8_t>(bits >> shift | 0x80));
    }
    out.push_back(static_cast<std::uint8_t>(bits & ((1u << lastBits) - 1)));
  }

  void real(double number) {
    const auto bits = std::bit_cast<std::uint64_t>(number);
    for (int shift = 56; shift >= 0; shift -= 8) out.push_back(static_cast<std::uint8_t>(bits >> shift));
  }

  void number(double number) {
    constexpr double kLimit = kHeadLimit / 2.0;
    const bool small = number >= -kLimit && number < kLimit && number == std::trunc(number);
    // Integers cover -2^28 to 2^28 - 1, with -1 masked to 0x1FFFFFFF. NaN and infinity fail the
    // comparisons and go out as doubles, and so does negative zero, which would lose its sign.
    if (small && !(number == 0 && std::signbit(number))) {
      marker(Marker::Integer);
      head(static_cast<std::uint32_t>(static_cast<std::int32_t>(number)) & (kHeadLimit - 1));
    } else {
      marker(Marker::Double);
      real(number);
    }
  }

  void date(Date moment) {
    // A date is written out each time, yet it takes up an index in the reader's table.
    ++objectCount_;
    marker(Marker::Date);
    head(kInline);
    real(moment.ms);
  }

  void sized(ByteView content) {
    head(content.size() << 1 | kInline);
    out.insert(out.end(), content.begin(), content.end());
  }

  void text(std::string_view content) {
    if (!content.empty()) {
      const auto [known, isNew] = texts_.try_emplace(content, texts_.size());
      if (!isNew) return head(known->second << 1);
    }
    sized(asBytes(content));
  }

  void referable(Marker kind, const Value& written, int depth) {
    if (depth > kMaxNesting) throw CodecError("AMF3: nested too deeply");
    marker(kind);
    // Entered as incomplete before its content is written, so that meeting it again on the way
    // down reveals a cycle. `known` stays valid through later insertions, as an unordered_map does
    // not move its elements.
    const auto [entry, isNew] = objects_.try_emplace(written.identity(), Known{objectCount_});
    Known& known = entry->second;
    if (!isNew) {
      if (!known.complete) throw CodecError("AMF3: a value contains itself");
      return head(known.index << 1);
    }
    ++objectCount_;
    if (kind == Marker::Object) object(written.map(), depth);
    if (kind == Marker::Array) array(written.list(), depth);
    if (kind == Marker::ByteArray) sized(written.bytes());
    // Goes to sized and not to text, because the string is temporary and texts_ would keep a view
    // of it.
    if (kind == Marker::Xml) sized(asBytes(Xml::from(written).toString()));
    known.complete = true;
  }

  void array(const ValueList& items, int depth) {
    head(items.size() << 1 | kInline);
    text("");
    for (const Value& item : items) value(item, depth + 1);
  }

  void object(const ValueMap& members, int depth) {
    // The empty name ends the dynamic members, so a member of that name has to be a sealed one.
    const Value* unnamed = members.find("");
    traits(unnamed != nullptr);
    if (unnamed) value(*unnamed, depth + 1);
    for (const auto [name, member] : members) {
      if (name.empty()) continue;
      text(name);
      value(member, depth + 1);
    }
    text("");
  }

  void traits(bool withUnnamed) {
    const auto [known, isNew] = traits_.try_emplace(withUnnamed, traits_.size());
    if (!isNew) return head(known->second << 2 | kInline);
    // Gives 27 with the unnamed member, which counts as one sealed name, and 11 without. A
    // reference to the second traits written is 1 << 2 | 1 = 5.
    head((withUnnamed ? 1 << 4 : 0) | kDynamic | kInlineTraits | kInline);
    text("");  // The class name.
    if (withUnnamed) text("");
  }

  std::unordered_map<std::string_view, std::size_t> texts_;
  std::unordered_map<const void*, Known> objects_;
  std::unordered_map<bool, std::size_t> traits_;
  std::size_t objectCount_ = 0;
};

}  // namespace

Bytes encode(const Value& value) {
  Writer writer;
  writer.value(value, 0);
  return std::move(writer.out);
}

}  // namespace rt::amf3
