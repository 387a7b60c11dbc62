#pragma once

#include <array>
#include <concepts>
#include <cstdint>
#include <string>
#include <type_traits>
#include <vector>

#include "mdata/DataStream.h"
#include "runtime/core/Object.h"

/// The one form of a wire record: a list of its fields, which both reads and writes it.
///
///     struct RankReply : wire::Record<RankReply> {
///       int result = 0, page = 0;
///       double silver = 0;
///       std::vector<RankEntry> entries;
///       void fields(auto& io) {
///         io(wire::skip<8>, result);
///         if (result == 0) io(wire::u16(page), wire::i64(silver), wire::list(entries));
///       }
///     };
///
/// A field is one of:
/// - an integer or enum, as wide as its type (`int` is 32 bits); a literal is written, and passed over in reading;
/// - anything with a `fields` list, also behind an rt::Ref, which reading makes anew;
/// - a std::array of fields;
/// - one of the forms below.
/// An rt::Property may stand wherever its value may; reading assigns it.
///
/// A short body throws EndOfDataError. `io.reading` tells the direction, `io.more()` guards an optional tail, and
/// `io.stream` is there for a layout that fits no form. Sending and receiving are in mdata/WireMessage.h.
namespace kesra::wire {

/// Walks a field list in one direction.
template <bool Reading>
struct Io {
  static constexpr bool reading = Reading;
  DataStream& stream;

  /// In reading, whether bytes remain; in writing, always true.
  bool more() const { return !Reading || stream.bytesAvailable() > 0; }

  template <class... Fields>
  void operator()(Fields&&... fields) {
    (one(fields), ...);
  }

 private:
  template <class Field>
  void one(Field& field);
};

using Reader = Io<true>;
using Writer = Io<false>;

namespace detail {

template <class T>
concept Integer = (std::is_integral_v<T> || std::is_enum_v<T>)&&!std::is_same_v<std::remove_const_t<T>, bool>;

template <class T>
concept PropertyLike = requires(T& property) {
  property = property();
};

template <class T>
inline constexpr bool kIsRef = false;
template <class T>
inline constexpr bool kIsRef<rt::Ref<T>> = true;

template <class T>
inline constexpr bool kIsArray = false;
template <class T, std::size_t N>
inline constexpr bool kIsArray<std::array<T, N>> = true;

/// Hands `use` the plain value of a field: the field itself, or a copy of a property's value that is assigned back.
template <bool Reading, class T, class Use>
void withValue(T& field, Use use) {
  if constexpr (PropertyLike<std::remove_const_t<T>>) {
    auto value = field();
    use(value);
    if constexpr (Reading) field = std::move(value);
  } else {
    use(field);
  }
}

/// Cut toward zero; NaN and what does not fit give 0.
std::uint64_t wholeBits(double number);

template <class OnWire, class T>
void number(Reader& io, T& value) {
  const auto read = static_cast<OnWire>(io.stream.readUnsigned(sizeof(OnWire)));
  if constexpr (!std::is_const_v<T>) value = static_cast<T>(read);
}

template <class OnWire, class T>
void number(Writer& io, const T& value) {
  if constexpr (std::is_floating_point_v<T>) {
    io.stream.writeUnsigned(wholeBits(value), sizeof(OnWire));
  } else {
    io.stream.writeUnsigned(static_cast<std::uint64_t>(value), sizeof(OnWire));
  }
}

void utf16(Reader& io, std::string& text, std::uint32_t byteCount);
void utf16(Writer& io, std::string_view text, std::uint32_t byteCount);
std::uint32_t utf16Size(std::string_view text);
void latin1(Reader& io, std::string& text, std::uint32_t byteCount);
void latin1(Writer& io, std::string_view text, std::uint32_t byteCount);

template <class Io, class List, class Each>
void items(Io& io, List& list, std::uint32_t count, const Each& each) {
  if constexpr (Io::reading) {
    // No item is shorter than a byte, so a false count fails here rather than after a long run.
    io.stream.require(count);
    list.clear();
    for (std::uint32_t i = 0; i < count; ++i) io(each(list.emplace_back()));
  } else {
    for (std::uint32_t i = 0; i < count; ++i) {
      typename List::value_type filler{};
      io(each(i < list.size() ? list[i] : filler));
    }
  }
}

struct AsItIs {
  template <class T>
  T& operator()(T& item) const {
    return item;
  }
};

/// A form applied to a field, which it refers to; a temporary it holds.
template <class T, class Form>
struct Formed {
  T field;
  Form form;

  template <class Io>
  void fields(Io& io) {
    withValue<Io::reading>(field, [&](auto& value) { form.transfer(io, value); });
  }
};

template <class T, class Form>
Formed<T, Form> formed(T&& field, Form form) {
  return {std::forward<T>(field), form};
}

/// The base of the forms without arguments: `form(field)` is the field in that form.
template <class Self>
struct PlainForm {
  template <class T>
  Formed<T, Self> operator()(T&& field) const {
    return {std::forward<T>(field), Self{}};
  }
};

template <class OnWire>
struct NumberForm : PlainForm<NumberForm<OnWire>> {
  void transfer(auto& io, auto& value) const { number<OnWire>(io, value); }
};

struct RealForm : PlainForm<RealForm> {
  void transfer(Reader& io, double& value) const { value = io.stream.readDouble(); }
  void transfer(Writer& io, double value) const { io.stream.writeDouble(value); }
};

template <std::uint32_t Units>
struct TextForm : PlainForm<TextForm<Units>> {
  void transfer(auto& io, auto& text) const { utf16(io, text, 2 * Units); }
};

template <std::uint32_t Size>
struct Latin1Form : PlainForm<Latin1Form<Size>> {
  void transfer(auto& io, auto& text) const { latin1(io, text, Size); }
};

template <class Length, std::uint32_t BytesPerStep>
struct SizedTextForm : PlainForm<SizedTextForm<Length, BytesPerStep>> {
  template <class Io>
  void transfer(Io& io, auto& text) const {
    auto length = static_cast<Length>(Io::reading ? 0 : utf16Size(text) / BytesPerStep);
    io(length);
    if constexpr (Io::reading) io.stream.require(std::uint64_t{length} * BytesPerStep);
    utf16(io, text, length * BytesPerStep);
  }
};

template <class Size>
struct TextOfForm {
  const Size& byteCount;
  void transfer(auto& io, auto& text) const { utf16(io, text, static_cast<std::uint32_t>(byteCount)); }
};

template <class Count, class Each>
struct ListForm {
  Each each;
  void transfer(auto& io, auto& list) const {
    auto count = static_cast<Count>(list.size());
    io(count);
    items(io, list, count, each);
  }
};

template <class Count, class Each>
struct RepeatForm {
  const Count& count;
  Each each;
  void transfer(auto& io, auto& list) const { items(io, list, static_cast<std::uint32_t>(count), each); }
};

template <class Count, class Each>
struct MapForm {
  Each each;

  template <class Map>
  void transfer(Reader& io, Map& map) const {
    Count count = 0;
    io(count);
    map.clear();
    for (; count > 0; --count) {
      typename Map::key_type key{};
      io(key);
      io(each(map[key]));
    }
  }

  void transfer(Writer& io, auto& map) const {
    io(static_cast<Count>(map.size()));
    for (auto& [key, value] : map) io(key, each(value));
  }
};

template <std::uint32_t Size>
struct Skip {
  void fields(Reader& io) const { io.stream.readBytes(Size); }
  void fields(Writer& io) const { io.stream.writeZeros(Size); }
};

}  // namespace detail

// A number or bool in a width of its own: `wire::u16(page)`. A `double` that travels as a 64-bit integer is
// `wire::i64`.
inline constexpr detail::NumberForm<std::int8_t> i8;
inline constexpr detail::NumberForm<std::uint8_t> u8;
inline constexpr detail::NumberForm<std::int16_t> i16;
inline constexpr detail::NumberForm<std::uint16_t> u16;
inline constexpr detail::NumberForm<std::int32_t> i32;
inline constexpr detail::NumberForm<std::uint32_t> u32;
inline constexpr detail::NumberForm<std::int64_t> i64;
/// A 64-bit IEEE real.
inline constexpr detail::RealForm real;

/// `wire::skip<8>`: bytes that are passed over, and written as zeros.
template <std::uint32_t Size>
inline constexpr detail::Skip<Size> skip;

/// `wire::text<32>(name)`: that many UTF-16 units, padded with zero units.
template <std::uint32_t Units>
inline constexpr detail::TextForm<Units> text;

/// `wire::latin1<16>(ip)`: that many bytes of ISO-8859-1, padded with zeros.
template <std::uint32_t Size>
inline constexpr detail::Latin1Form<Size> latin1;

/// `wire::sizedText(line)`: a u32 length in bytes, then the UTF-16 units.
inline constexpr detail::SizedTextForm<std::uint32_t, 1> sizedText;
/// `wire::countedText(line)`: a u32 length in units, then the UTF-16 units.
inline constexpr detail::SizedTextForm<std::uint32_t, 2> countedText;

/// UTF-16 units whose length in bytes is an earlier field. To write one, set that field to `wire::byteSize(text)`.
template <class T, class Size>
auto textOf(T&& field, const Size& byteCount) {
  return detail::formed(std::forward<T>(field), detail::TextOfForm<Size>{byteCount});
}
inline std::uint32_t byteSize(std::string_view field) { return detail::utf16Size(field); }

/// A count, then that many items: `wire::list(ids)`, `wire::list<std::uint16_t>(lobbies)`, `wire::list(times,
/// wire::i64)`.
template <class Count = std::uint32_t, class T, class Each = detail::AsItIs>
auto list(T&& field, Each each = {}) {
  return detail::formed(std::forward<T>(field), detail::ListForm<Count, Each>{each});
}

/// `count` items with no count before them; it is a constant or an earlier field. Writing fills up a shorter list.
template <class T, class Count, class Each = detail::AsItIs>
auto repeat(T&& field, const Count& count, Each each = {}) {
  return detail::formed(std::forward<T>(field), detail::RepeatForm<Count, Each>{count, each});
}

/// A count, then that many pairs of key and value, for a std::map. `each` is the form of the values.
template <class Count = std::uint32_t, class T, class Each = detail::AsItIs>
auto map(T&& field, Each each = {}) {
  return detail::formed(std::forward<T>(field), detail::MapForm<Count, Each>{each});
}

template <bool Reading>
template <class Field>
void Io<Reading>::one(Field& field) {
  using Plain = std::remove_const_t<Field>;
  if constexpr (detail::Integer<Plain>) {
    detail::number<Plain>(*this, field);
  } else if constexpr (detail::kIsRef<Plain>) {
    using Target = std::remove_reference_t<decltype(*field)>;
    if constexpr (Reading) field = rt::make<Target>();
    one(*(field ? field : rt::make<Target>()));
  } else if constexpr (detail::kIsArray<Plain>) {
    for (auto& item : field) one(item);
  } else if constexpr (detail::PropertyLike<Plain>) {
    detail::withValue<Reading>(field, [this](auto& value) { one(value); });
  } else {
    static_assert(
        requires(Plain & record) { record.fields(*this); },
        "not a wire field: give a double, bool, text or list its form, as in wire::i64(x)");
    // One list serves both directions and so cannot be const; writing changes nothing.
    const_cast<Plain&>(field).fields(*this);
  }
}

/// Reads fields at the stream's position: `wire::read(body, wire::skip<8>, result)`.
template <class First, class... Rest>
void read(DataStream& stream, First&& first, Rest&&... rest) {
  Reader{stream}(first, rest...);
}

/// Reads one field of that type: `wire::read<LobbyInfo>(body)`, `wire::read<rt::Ref<EquipVO>>(body)`.
template <class T>
T read(DataStream& stream) {
  T field{};
  Reader{stream}(field);
  return field;
}

/// Writes fields at the stream's position.
template <class... Fields>
void write(DataStream& stream, Fields&&... fields) {
  Writer{stream}(fields...);
}

/// The bytes of the fields.
template <class... Fields>
rt::Bytes bytes(Fields&&... fields) {
  DataStream stream;
  Writer{stream}(fields...);
  return stream.bytes();
}

/// An optional base for a plain record, which gives it its operations by name.
template <class Self>
struct Record {
  static Self readData(DataStream& stream) { return read<Self>(stream); }
  void writeData(DataStream& stream) const { write(stream, static_cast<const Self&>(*this)); }
  bool operator==(const Record&) const = default;
};

}  // namespace kesra::wire
