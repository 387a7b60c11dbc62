#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <utility>

#include "runtime/core/Error.h"

/// The object model.
///
///   rt::Ref<Window> window = rt::make<Window>("rank");  // owns
///   rt::Weak<Window> back = window;                     // does not own
///   back->close();                                      // throws rt::NullError once the window is gone
///   if (auto panel = window.as<Panel>()) ...            // empty unless it is a Panel
///
/// An object whose last Ref went is freed at the end of the loop's turn, never under a running handler. Without an
/// App (tools, plain unit tests) it is freed at once. Handles belong to the thread that made the object.
namespace rt {

class Heap;
class Object;
template <class T>
class Ref;
template <class T>
class Weak;

namespace detail {

/// The counts of one object. It outlives the object for as long as a handle points at it, so no handle dangles.
struct Life {
  Object* object = nullptr;
  std::uint32_t strong = 1;
  std::uint32_t weak = 0;
  Heap* heap = nullptr;
  Life* previous = nullptr;
  Life* next = nullptr;
  bool made = false;
  bool doomed = false;
};

void lastRefGone(Life* life) noexcept;
void releaseWeak(Life* life) noexcept;
[[noreturn]] void throwNull(const std::type_info& handle);
[[noreturn]] void throwBadCast(const Object* object, const std::type_info& wanted);

struct Access;

}  // namespace detail

/// The root of nodes, records, mediators and loaders. One may also live on the stack or inside another object (a
/// record read by value, a test fixture): its handles then go empty when it ends.
class Object {
 public:
  Object();
  Object(const Object&) : Object() {}
  Object& operator=(const Object&) { return *this; }
  virtual ~Object();

 protected:
  /// Called by `make` once the object is whole: the place for set-up that calls overridden operations.
  virtual void onMade() {}

 private:
  friend struct detail::Access;
  detail::Life* life_;
};

/// The readable name of a type, or of the object's most derived class.
std::string typeName(const std::type_info& type);
std::string typeName(const Object& object);

namespace detail {

struct Access {
  template <class T>
  static Life* lifeOf(const T* pointer) {
    if constexpr (std::is_base_of_v<Object, T>) {
      return pointer ? static_cast<const Object*>(pointer)->life_ : nullptr;
    } else {
      return lifeOf(dynamic_cast<const Object*>(pointer));
    }
  }
  /// Hands the object over to its first Ref and runs its `onMade`.
  static void adopt(Object& object);
};

/// What Ref and Weak share, free of the pointee's type so that it is compiled once.
template <bool Owning>
class Handle {
 public:
  Handle() = default;
  explicit Handle(Life* life) noexcept : life_(life) {
    if (life_) ++(Owning ? life_->strong : life_->weak);
  }
  Handle(const Handle& other) noexcept : Handle(other.life_) {}
  Handle(Handle&& other) noexcept : life_(other.life_) { other.life_ = nullptr; }
  Handle& operator=(Handle other) noexcept {
    std::swap(life_, other.life_);
    return *this;
  }
  ~Handle() {
    if (!life_) return;
    if constexpr (Owning) {
      if (--life_->strong == 0) lastRefGone(life_);
    } else {
      releaseWeak(life_);
    }
  }

  explicit operator bool() const noexcept { return life_ && life_->object; }
  /// The object behind the handle, whatever interface the handle is typed as; null when empty.
  Object* object() const noexcept { return life_ ? life_->object : nullptr; }
  /// Names the object for as long as this handle lasts, even after the object is gone.
  Life* identity() const noexcept { return life_; }

  /// The same object as another class or interface; empty when it is not one.
  template <class U>
  Ref<U> as() const {
    return Ref<U>(dynamic_cast<U*>(object()), life_);
  }
  /// Like `as`, but throws when the handle is empty or the object is of another kind.
  template <class U>
  Ref<U> cast() const {
    Ref<U> result = as<U>();
    if (!result) throwBadCast(object(), typeid(U));
    return result;
  }
  template <class U>
  bool is() const {
    return dynamic_cast<U*>(object()) != nullptr;
  }

 protected:
  Life* life_ = nullptr;
};

template <bool A, bool B>
bool operator==(const Handle<A>& a, const Handle<B>& b) noexcept {
  return a.object() == b.object();
}
template <bool Owning>
bool operator==(const Handle<Owning>& handle, const Object* object) noexcept {
  return handle.object() == object;
}

template <class From, class To>
concept PointsTo = std::is_convertible_v<From*, To*>;

}  // namespace detail

/// An owning handle. `T` may be forward-declared, or an interface that the object implements.
template <class T>
class Ref : public detail::Handle<true> {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  template <detail::PointsTo<T> U>
  Ref(U* pointer) : Ref(pointer, detail::Access::lifeOf(pointer)) {}
  template <detail::PointsTo<T> U>
  Ref(const Ref<U>& other) : Ref(other.get(), other.identity()) {}
  template <detail::PointsTo<T> U>
  Ref(const Weak<U>& other) : Ref(other.get(), other.identity()) {}
  Ref(T* pointer, detail::Life* life) : Handle(pointer ? life : nullptr), pointer_(pointer) {}

  T* get() const noexcept { return life_ && life_->object ? pointer_ : nullptr; }
  T* operator->() const {
    if (!life_ || !life_->object) detail::throwNull(typeid(Ref));
    return pointer_;
  }
  T& operator*() const { return *operator->(); }
  void reset() noexcept { *this = Ref(); }

 private:
  T* pointer_ = nullptr;
};

/// A handle for every way back: child to parent, window to mediator, registries of widgets.
template <class T>
class Weak : public detail::Handle<false> {
 public:
  Weak() = default;
  Weak(std::nullptr_t) {}
  template <detail::PointsTo<T> U>
  Weak(U* pointer) : Handle(detail::Access::lifeOf(pointer)), pointer_(pointer) {}
  template <detail::PointsTo<T> U>
  Weak(const Ref<U>& other) : Handle(other.identity()), pointer_(other.get()) {}
  template <detail::PointsTo<T> U>
  Weak(const Weak<U>& other) : Handle(other.identity()), pointer_(other.get()) {}

  Ref<T> lock() const { return Ref<T>(get(), life_); }
  T* get() const noexcept { return life_ && life_->object ? pointer_ : nullptr; }
  T* operator->() const {
    if (!life_ || !life_->object) detail::throwNull(typeid(Weak));
    return pointer_;
  }
  T& operator*() const { return *operator->(); }
  void reset() noexcept { *this = Weak(); }

 private:
  T* pointer_ = nullptr;
};

template <class T>
Ref(T*) -> Ref<T>;
template <class T>
Weak(T*) -> Weak<T>;
template <class T>
Weak(Ref<T>) -> Weak<T>;

template <class T, class... Args>
Ref<T> make(Args&&... args) {
  Ref<T> result(new T(std::forward<Args>(args)...));
  detail::Access::adopt(*result.object());
  return result;
}

/// Keeps alive an object that lives only through its callbacks, until `release` or the end of the app.
void keep(const Ref<Object>& object);
void release(const Ref<Object>& object);

}  // namespace rt
