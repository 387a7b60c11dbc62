/*
 * Decodes AMF3 bytes into a Value by recursive descent. value reads a marker and, for whatever can
 * be referred to, hands over to referable, which numbers it, lets inlined build it and keeps the
 * result for later references. Texts, objects and traits have a table each, and entries must be
 * added in exactly the order of the data, since references are bare indexes. A budget on what is
 * built and a bound on depth hold for the whole run, and a breach of either throws.
 */
#include <algorithm>
#include <array>
#include <bit>
#include <deque>

#include "runtime/codec/Amf3.h"
#include "runtime/codec/Amf3Format.h"
#include "runtime/codec/Xml.h"

namespace rt::amf3 {
namespace {

class Reader {
 public:
  explicit Reader(ByteView bytes) : rest_(bytes) {}

  Value value(int depth) {
    const auto marker = static_cast<Marker>(byte());
    switch (marker) {
      case Marker::Undefined:
      case Marker::Null:
        return {};
      case Marker::False:
      case Marker::True:
        return marker == Marker::True;
      case Marker::Integer:
        // Sign-extends 29 bits: 0x1FFFFFFF shifted left by 3 is 0xFFFFFFF8, which is -8 as a
        // signed number, and shifting back gives -1.
        return static_cast<std::int32_t>(head() << 3) >> 3;
      case Marker::Double:
        return real();
      case Marker::String:
        return spend(text());
      default:
        return referable(marker, depth);
    }
  }

 private:
  /// A view into the input.
  using Name = std::string_view;

  struct Traits {
    std::vector<Name> sealed;
    bool dynamic = false;
  };
  /// A value that can be referred to; none while it is still being read.
  struct Known {
    Value value;
    int height = 0;
  };
  /// The members being read at one depth. `model` lends its keys to the next map there that has the same names,
  /// which is what makes the rows of a table cheap.
  struct Level {
    std::vector<Name> names, modelNames;
    ValueList values;
    Value model;
  };

  [[noreturn]] static void fail(const char* reason) { throw CodecError(std::string("AMF3: ") + reason); }

  ByteView take(std::size_t count) {
    if (count > rest_.size()) fail("the data is cut short");
    const ByteView taken = rest_.first(count);
    rest_ = rest_.subspan(count);
    return taken;
  }

  std::uint8_t byte() { return take(1)[0]; }

  // The first three bytes carry seven bits each, with the top bit saying that more follow; a
  // fourth gives all its eight, which makes 29. The bytes 0x81 0x00 read as 1 << 7 | 0 = 128.
  std::uint32_t head() {
    std::uint32_t bits = 0;
    for (int i = 0; i < 3; ++i) {
      const std::uint8_t next = byte();
      bits = bits << 7 | (next & 0x7F);
      if (next < 0x80) return bits;
    }
    return bits << 8 | byte();
  }

  std::uint64_t bigEndian(std::size_t width) {
    std::uint64_t bits = 0;
    for (const std::uint8_t next : take(width)) bits = bits << 8 | next;
    return bits;
  }

  double real() { return std::bit_cast<double>(bigEndian(8)); }

  std::string_view text() {
    const std::uint32_t bits = head();
    if (!(bits & kInline)) return earlier(texts_, bits >> 1);
    const std::string_view read = asText(take(bits >> 1));
    // The empty text has no index of its own; entering it would shift every later reference.
    if (!read.empty()) texts_.push_back(read);
    return read;
  }

  template <class Table>
  static const typename Table::value_type& earlier(const Table& table, std::size_t index) {
    if (index >= table.size()) fail("a reference points nowhere");
    return table[index];
  }

  /// References and one-byte values let a small input stand for a huge result, so what is built is counted.
  void spend(std::size_t size) {
    if (size > budget_) fail("the data unpacks to more than is allowed");
    budget_ -= size;
  }
  std::string_view spend(std::string_view copied) {
    spend(copied.size());
    return copied;
  }

  Value member(int depth) {
    spend(sizeof(Value));
    return value(depth + 1);
  }

  Value referable(Marker marker, int depth) {
    const std::uint32_t bits = head();
    if (!(bits & kInline)) {
      const Known& known = earlier(objects_, bits >> 1);
      if (known.value.isNone()) fail("a value contains itself");
      reach(depth + known.height);
      return known.value;
    }
    spend(sizeof(Known) + sizeof(ValueMap));
    // The index is taken before the content is read, so nested values get higher ones, and a
    // reference to a value that is still open finds it empty and is refused.
    const std::size_t index = objects_.size();
    objects_.emplace_back();
    // deepest_ starts afresh to measure this value alone and is merged with its old state below. A
    // list at depth 2 whose innermost list lies at depth 4 gets height 2, so a reference to it
    // from depth 127 would reach 129 and is refused.
    const int deepestBefore = std::exchange(deepest_, 0);
    // This also keeps `depth` a valid index into levels_, which has one entry more than
    // kMaxNesting.
    reach(depth);
    Value read = inlined(marker, bits, depth);
    // Looked up by index, since nested values may have made the vector move its elements.
    objects_[index] = {read, deepest_ - depth};
    reach(deepestBefore);
    return read;
  }

  /// Nesting is bounded through references too: freeing a value recurses as deep as it goes.
  void reach(int depth) {
    if (depth > kMaxNesting) fail("nested too deeply");
    deepest_ = std::max(deepest_, depth);
  }

  Value inlined(Marker marker, std::uint32_t bits, int depth) {
    const std::uint32_t count = bits >> 1;
    switch (marker) {
      case Marker::Date:
        return Date{real()};
      case Marker::Object:
        return object(traits(bits), depth);
      case Marker::Array:
        return array(count, depth);
      case Marker::Xml:
      case Marker::XmlDocument:
        return Xml::parse(asText(take(count))).toValue();
      case Marker::ByteArray: {
        const ByteView content = take(count);
        return Bytes(content.begin(), content.end());
      }
      case Marker::IntVector:
      case Marker::UintVector:
      case Marker::DoubleVector:
      case Marker::ObjectVector:
        return vector(marker, count, depth);
      case Marker::Dictionary:
        return dictionary(count, depth);
      default:
        fail("unknown type marker");
    }
  }

  // Takes the whole head, as the bits above the flags count the sealed names: 0x23 means new
  // traits that are not dynamic, with 0x23 >> 4 = 2 names.
  const Traits& traits(std::uint32_t bits) {
    if (!(bits & kInlineTraits)) return earlier(traits_, bits >> 2);
    if (bits & kExternalizable) fail("an object in a format of its own cannot be read");
    Traits& read = traits_.emplace_back();
    read.dynamic = bits & kDynamic;
    // Read only to move past it and to give it its place in the text table.
    text();  // The class name.
    for (std::uint32_t i = 0; i < bits >> 4; ++i) {
      spend(sizeof(Name));
      read.sealed.push_back(text());
    }
    return read;
  }

  // Nested maps use the Level of the next depth, so the names and values gathered here survive the
  // calls to member. `shape` stays valid meanwhile because a deque does not move its elements when
  // it grows at the end.
  Value object(const Traits& shape, int depth) {
    Level& level = levels_[depth];
    level.names = shape.sealed;
    level.values.clear();
    level.values.reserve(level.model.size());
    for (std::size_t i = 0; i < shape.sealed.size(); ++i) level.values.push_back(member(depth));
    if (shape.dynamic) {
      for (Name name = text(); !name.empty(); name = text()) {
        level.names.push_back(name);
        level.values.push_back(member(depth));
      }
    }
    return takeMap(level);
  }

  Value takeMap(Level& level) {
    // Comparing by content counts as copying, or rows that refer to one huge name would take for ever.
    const auto same = [this](Name a, Name b) {
      return a.size() == b.size() && (a.data() == b.data() || spend(a) == b);
    };
    if (level.model.isMap() && std::ranges::equal(level.names, level.modelNames, same)) {
      level.values.shrink_to_fit();
      return ValueMap(level.model.map(), std::move(level.values));
    }
    ValueMap map;
    for (std::size_t i = 0; i < level.names.size(); ++i) map.set(spend(level.names[i]), std::move(level.values[i]));
    // modelNames must match the entries of the model one for one. Names a, b, a leave only two
    // entries, so such a map is returned without becoming the model.
    if (map.size() != level.names.size()) return map;  // A name came twice.
    level.modelNames.swap(level.names);
    return level.model = std::move(map);
  }

  // The named members come first and end at an empty name; `count` covers only the items after
  // them.
  Value array(std::uint32_t count, int depth) {
    ValueMap named;
    for (Name name = text(); !name.empty(); name = text()) named.set(spend(name), member(depth));
    ValueList items;
    for (std::uint32_t i = 0; i < count; ++i) items.push_back(member(depth));
    if (named.empty()) return items;

    ValueMap all;
    for (std::size_t i = 0; i < items.size(); ++i) all.set(std::to_string(i), std::move(items[i]));
    for (const auto [name, item] : named) all.set(name, item);
    return all;
  }

  Value vector(Marker marker, std::uint32_t count, int depth) {
    byte();  // Whether the length is fixed.
    if (marker == Marker::ObjectVector) text();
    ValueList items;
    for (std::uint32_t i = 0; i < count; ++i) {
      items.push_back(marker == Marker::ObjectVector ? member(depth) : vectorNumber(marker));
    }
    return items;
  }

  Value vectorNumber(Marker marker) {
    spend(sizeof(Value));
    if (marker == Marker::DoubleVector) return real();
    const auto word = static_cast<std::uint32_t>(bigEndian(4));
    return marker == Marker::IntVector ? Value(static_cast<std::int32_t>(word)) : Value(word);
  }

  Value dictionary(std::uint32_t count, int depth) {
    byte();  // Whether the keys are weak.
    ValueMap map;
    for (std::uint32_t i = 0; i < count; ++i) {
      // The key is read in a statement of its own because it precedes its value in the data, and
      // the order in which a call's arguments are evaluated is not fixed.
      const Value key = member(depth);
      if (key.identity()) fail("a dictionary key is neither a number nor a text");
      map.set(toText(key), member(depth));
    }
    return map;
  }

  ByteView rest_;
  std::size_t budget_ = 2 * kMaxUnpackedSize;
  int deepest_ = 0;
  std::vector<std::string_view> texts_;
  std::vector<Known> objects_;
  std::deque<Traits> traits_;
  std::array<Level, kMaxNesting + 1> levels_;
};

}  // namespace

Value decode(ByteView bytes) { return Reader(bytes).value(0); }

}  // namespace rt::amf3
