#pragma once

#include <cstring>
#include <memory>
#include <type_traits>
#include <utility>

#include "runtime/core/Object.h"

namespace rt {
namespace detail {

/// Calls `f` with as many of the leading arguments as it takes.
template <class F>
decltype(auto) callLeading(F& f) {
  return f();
}
template <class F, class A>
decltype(auto) callLeading(F& f, A& a) {
  if constexpr (requires { f(a); }) {
    return f(a);
  } else {
    return callLeading(f);
  }
}
template <class F, class A, class B>
decltype(auto) callLeading(F& f, A& a, B& b) {
  if constexpr (requires { f(a, b); }) {
    return f(a, b);
  } else {
    return callLeading(f, a);
  }
}
template <class F, class A, class B, class C, class... Rest>
decltype(auto) callLeading(F& f, A& a, B& b, C& c, Rest&... rest) {
  if constexpr (requires { f(a, b, c, rest...); }) {
    return f(a, b, c, rest...);
  } else {
    return callLeading(f, a, b);
  }
}

template <class Owner, class Method>
struct BoundMethod {
  Owner* owner;
  Method method;
  template <class... Args>
  auto operator()(Args&... args) const -> decltype((owner->*method)(args...)) {
    return (owner->*method)(args...);
  }
};

struct CallbackBody {
  virtual ~CallbackBody() = default;
  /// The bytes of the method or function pointer; a lambda has none and is equal only to copies of its callback.
  unsigned char code[2 * sizeof(void*)] = {};
  bool hasCode = false;
};

}  // namespace detail

/// The owner and identity of a callback, whatever its signature.
class CallbackBase {
 public:
  /// False when empty, and once the owner is gone.
  explicit operator bool() const noexcept { return body_ && (!owner_.identity() || owner_); }
  /// Pending work stores this to keep the owner alive until it ends. Empty for a free function.
  Ref<Object> owner() const { return owner_.lock(); }
  bool operator==(const CallbackBase& other) const noexcept;

 protected:
  Weak<Object> owner_;
  std::shared_ptr<detail::CallbackBody> body_;
};

template <class Signature = void()>
class Callback;

/// A function that holds its owner weakly and does nothing once the owner is gone, or when it is empty.
///
///   button->on(rt::Click, {this, &RankWin::close});
///   rt::after(500ms, {this, [this] { list_->scrollToTop(); }});
///
/// The function may leave out trailing arguments. Owner plus method is the identity, for removal and for "added twice
/// is added once"; to remove a lambda, keep its Callback. A capturing lambda without an owner does not compile.
template <class R, class... Args>
class Callback<R(Args...)> : public CallbackBase {
 public:
  Callback() = default;
  Callback(std::nullptr_t) {}

  /// A free function, or a lambda that captures nothing.
  template <class F>
  requires std::is_function_v<std::remove_pointer_t<F>> ||
      (std::is_class_v<F>&& std::is_empty_v<F>)Callback(F function) {
    if constexpr (std::is_pointer_v<F>) {
      if (!function) return;
      setBody(function);
      setCode(function);
    } else {
      setBody(function);
    }
  }

  template <class Owner, class F>
  requires std::is_polymorphic_v<Owner> Callback(Owner* owner, F function) {
    owner_ = Ref<Object>(ownerObject(owner));
    if (!owner_.identity()) return;
    if constexpr (std::is_member_function_pointer_v<F>) {
      setBody(detail::BoundMethod<Owner, F>{owner, function});
      setCode(function);
    } else {
      setBody(std::move(function));
    }
  }
  template <class Owner, class F>
  Callback(const Ref<Owner>& owner, F function) : Callback(owner.get(), std::move(function)) {}
  template <class Owner, class F>
  Callback(const Weak<Owner>& owner, F function) : Callback(owner.get(), std::move(function)) {}

  R operator()(Args... args) const { return call(*this, args...); }

  /// Calls a callback of this signature that was stored as its base.
  static R call(const CallbackBase& base, Args&... args) {
    if (!base) return R();
    // The function may overwrite the very callback that it runs from.
    Callback running;
    static_cast<CallbackBase&>(running) = base;
    const Ref<Object> owner = running.owner();
    return static_cast<Body&>(*running.body_).run(args...);
  }

 private:
  struct Body : detail::CallbackBody {
    virtual R run(Args&... args) = 0;
  };
  template <class F>
  struct BodyOf final : Body {
    explicit BodyOf(F f) : function(std::move(f)) {}
    R run(Args&... args) override { return static_cast<R>(detail::callLeading(function, args...)); }
    F function;
  };

  template <class Owner>
  static Ref<Object> ownerObject(Owner* owner) {
    const Object* object = nullptr;
    if constexpr (std::is_base_of_v<Object, Owner>) {
      object = owner;
    } else {
      object = dynamic_cast<const Object*>(owner);
      if (owner && !object) throw TypeError("the owner of a callback must derive from rt::Object");
    }
    return const_cast<Object*>(object);
  }
  template <class F>
  void setBody(F function) {
    body_.reset(static_cast<detail::CallbackBody*>(new BodyOf<F>(std::move(function))));
  }
  template <class Pointer>
  void setCode(Pointer pointer) {
    static_assert(sizeof pointer <= sizeof body_->code);
    std::memcpy(body_->code, &pointer, sizeof pointer);
    body_->hasCode = true;
  }
};

}  // namespace rt
