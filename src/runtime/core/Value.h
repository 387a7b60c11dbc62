#pragma once

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "runtime/core/Bytes.h"
#include "runtime/core/Object.h"

namespace rt {

class Value;
class ValueMap;
using ValueList = std::vector<Value>;

/// A moment, in milliseconds since 1970 (UTC).
struct Date {
  double ms = 0;
  bool operator==(const Date&) const = default;
};

/// Carries a plain struct (a point, a callback, a request) where an object is needed. See `Value::of`.
template <class T>
struct Box : Object {
  explicit Box(T v) : value(std::move(v)) {}
  T value;
};

/// The one dynamic type: table rows, decoded JSON and AMF3, notification bodies, `obj` and `data`.
///
/// Copies share their bytes, list, map or object, so an edit in place is seen through every copy.
class Value {
 public:
  enum class Kind : std::uint8_t { None, Bool, Number, Date, Text, Bytes, List, Map, Object };

  Value() noexcept : number_(0) {}
  Value(std::nullptr_t) noexcept : Value() {}
  template <class T>
  requires std::is_arithmetic_v<T> || std::is_enum_v<T> Value(T number)
  noexcept : kind_(std::is_same_v<T, bool> ? Kind::Bool : Kind::Number), number_(static_cast<double>(number)) {}
  Value(Date date) noexcept : kind_(Kind::Date), number_(date.ms) {}
  Value(std::string text);
  Value(std::string_view text) : Value(std::string(text)) {}
  Value(const char* text) : Value(std::string(text)) {}
  Value(Bytes bytes);
  Value(ValueList list);
  Value(ValueMap map);
  /// An empty handle gives none.
  template <bool Owning>
  Value(const detail::Handle<Owning>& handle) : Value(handle.object()) {}
  template <class T>
  requires std::is_base_of_v<Object, T> Value(T* object) : Value() {
    holdObject(const_cast<std::remove_const_t<T>*>(object));
  }
  /// Boxes a plain struct; `unbox<T>()` gives it back.
  template <class T>
  static Value of(T value) {
    return make<Box<T>>(std::move(value));
  }

  Value(const Value& other);
  Value(Value&& other) noexcept;
  Value& operator=(Value other) noexcept;
  ~Value() {
    if (kind_ >= Kind::Text) clear();
  }

  Kind kind() const { return kind_; }
  bool isNone() const { return kind_ == Kind::None; }
  bool isBool() const { return kind_ == Kind::Bool; }
  bool isNumber() const { return kind_ == Kind::Number; }
  bool isDate() const { return kind_ == Kind::Date; }
  bool isText() const { return kind_ == Kind::Text; }
  bool isBytes() const { return kind_ == Kind::Bytes; }
  bool isList() const { return kind_ == Kind::List; }
  bool isMap() const { return kind_ == Kind::Map; }
  bool isObject() const { return kind_ == Kind::Object; }
  /// False for none, false, 0, NaN and the empty text.
  explicit operator bool() const;

  /// These throw TypeError for another kind. To convert, use `toInt`, `toNumber` and `toText`.
  bool boolean() const;
  double number() const;
  Date date() const;
  const std::string& text() const;
  Bytes& bytes() const;
  ValueList& list() const;
  ValueMap& map() const;

  /// The object, when it is a `T`; else empty.
  template <class T>
  Ref<T> as() const {
    return isObject() ? object_.as<T>() : Ref<T>();
  }
  /// The object as a `T`; throws when it is none or something else.
  template <class T>
  Ref<T> cast() const {
    return as<Object>().template cast<T>();
  }
  template <class T>
  bool holds() const {
    return isObject() && object_.is<Box<T>>();
  }
  template <class T>
  T& unbox() const {
    return cast<Box<T>>()->value;
  }

  /// A map's entry or a list's element; none when absent, or when this is of another kind.
  const Value& operator[](std::string_view key) const;
  const Value& operator[](const char* key) const { return (*this)[std::string_view(key)]; }
  template <class Index>
  requires std::is_integral_v<Index>
  const Value& operator[](Index index) const { return element(static_cast<std::size_t>(index)); }
  /// The length of a list, map or byte string; else 0.
  std::size_t size() const;

  /// The address of the shared bytes, list, map or object; null for the other kinds.
  const void* identity() const;
  /// Same kind and same value; bytes, lists, maps and objects are compared by identity.
  bool operator==(const Value& other) const;

 private:
  void holdObject(Object* object);
  const Value& element(std::size_t index) const;
  void clear() noexcept;
  void take(Value&& other) noexcept;
  void require(Kind kind) const;

  Kind kind_ = Kind::None;
  union {
    double number_;
    std::string text_;
    std::shared_ptr<void> shared_;
    Ref<Object> object_;
  };
};

/// Text keys to values, in order of insertion. The rows of one table can share their keys.
class ValueMap {
 public:
  struct Keys;
  struct Entry {
    const std::string& key;
    const Value& value;
  };
  struct Iterator {
    const ValueMap* map;
    std::size_t index;
    Entry operator*() const { return {map->keyAt(index), map->valueAt(index)}; }
    void operator++() { ++index; }
    bool operator==(const Iterator&) const = default;
  };

  ValueMap() = default;
  ValueMap(std::initializer_list<std::pair<std::string_view, Value>> entries);
  /// A map with the keys of `model` (shared, not copied) and one value for each of them.
  ValueMap(const ValueMap& model, ValueList values);

  std::size_t size() const { return values_.size(); }
  bool empty() const { return values_.empty(); }
  bool contains(std::string_view key) const { return find(key) != nullptr; }
  const Value* find(std::string_view key) const;
  /// None when absent.
  const Value& get(std::string_view key) const;
  void set(std::string_view key, Value value) { (*this)[key] = std::move(value); }
  /// Adds the key when absent.
  Value& operator[](std::string_view key);
  bool erase(std::string_view key);
  void clear() { *this = ValueMap(); }

  const std::string& keyAt(std::size_t index) const;
  const Value& valueAt(std::size_t index) const { return values_.at(index); }
  const ValueList& values() const { return values_; }
  /// `for (auto [key, value] : map)`
  Iterator begin() const { return {this, 0}; }
  Iterator end() const { return {this, size()}; }

 private:
  Keys& ownKeys();

  std::shared_ptr<Keys> keys_;
  ValueList values_;
};

/// None, false and blank text give 0, true 1, "0x1F" 31; junk and the other kinds give NaN.
double toNumber(const Value& value);
/// Cuts toward zero and wraps to 32 bits; NaN, infinities and junk give 0.
std::int32_t toInt(const Value& value);
inline std::uint32_t toUint(const Value& value) { return static_cast<std::uint32_t>(toInt(value)); }
/// 2.0 gives "2" and reals their shortest form; none gives the empty text; a list its elements joined by commas.
std::string toText(const Value& value);
/// The nearest whole number, halves going up: 10.5 gives 11 and -2.5 gives -2.
double roundHalfUp(double number);

/// Equal in content, at every depth. Objects are compared by identity.
bool deepEqual(const Value& a, const Value& b);

}  // namespace rt
