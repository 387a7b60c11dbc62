#pragma once

#include "runtime/core/Property.h"

namespace kesra {

/// A property whose assignment does more than store and announce: it calls a setter of its owner, which ends in
/// `store`. It is read and bound like any other.
template <class T, class Owner>
class GuardedProperty : private rt::Property<T> {
 public:
  using Setter = void (Owner::*)(T);

  GuardedProperty(Owner& owner, Setter setter, T value = {})
      : rt::Property<T>(std::move(value)), owner_(owner), setter_(setter) {}
  GuardedProperty(const GuardedProperty&) = delete;

  GuardedProperty& operator=(T value) {
    (owner_.*setter_)(std::move(value));
    return *this;
  }
  GuardedProperty& operator=(const GuardedProperty& other) { return *this = other.get(); }
  GuardedProperty& operator+=(const T& amount) { return *this = get() + amount; }
  GuardedProperty& operator-=(const T& amount) { return *this = get() - amount; }

  using rt::Property<T>::get;
  using rt::Property<T>::operator();
  using rt::Property<T>::operator const T&;
  using rt::Property<T>::bind;
  using rt::Property<T>::unbind;
  using rt::Property<T>::unbindAll;

 private:
  friend Owner;
  void store(T value) { rt::Property<T>::set(std::move(value)); }

  Owner& owner_;
  Setter setter_;
};

}  // namespace kesra
