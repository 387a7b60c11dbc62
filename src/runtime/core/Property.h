#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "runtime/core/Callback.h"

namespace rt {

/// Whether assigning the value that a property holds already is told to its bindings.
enum class Repeats { Quiet, Told };

/// A field that can be bound: one call when bound, then one per change.
///
///   role()->gold.bind({this, &RankWin::showGold});   // void showGold(int current[, int previous])
///   role()->gold = role()->gold() + 5;
///
/// A copy takes the value and none of the bindings. Assigning the value held already tells no one, unless the field
/// is a `Property<T, Repeats::Told>`, whose every assignment is news.
template <class T, Repeats kRepeats = Repeats::Quiet>
class Property {
 public:
  /// Gets the current value, then the one that this binding saw last (a default value at the first call).
  using Listener = Callback<void(const T& current, const T& previous)>;
  /// Turns what is assigned into what is stored, for example by clamping.
  using Normaliser = T (*)(T);

  Property() = default;
  Property(T value, Normaliser normalise = nullptr) : value_(std::move(value)), normalise_(normalise) {}
  Property(const Property& other) : value_(other.value_), normalise_(other.normalise_) {}
  Property& operator=(const Property& other) { return *this = other.value_; }
  Property& operator=(T value) {
    set(std::move(value));
    return *this;
  }
  Property& operator+=(const T& amount) { return *this = static_cast<T>(value_ + amount); }
  Property& operator-=(const T& amount) { return *this = static_cast<T>(value_ - amount); }

  const T& get() const { return value_; }
  const T& operator()() const { return value_; }
  operator const T&() const { return value_; }
  /// For a change in place; follow it with `announce`.
  T& edit() { return value_; }

  void set(T value) {
    value_ = normalise_ ? normalise_(std::move(value)) : std::move(value);
    if constexpr (kRepeats == Repeats::Told) {
      tellEveryBinding();
    } else {
      announce();
    }
  }

  /// Calls every binding that last saw another value than the current one.
  void announce() {
    if (bindings_.empty()) return;
    std::erase_if(bindings_, [](const auto& binding) { return !binding->listener; });
    for (const auto& binding : Bindings(bindings_)) {
      if (!(binding->seen == value_)) deliver(*binding);
    }
  }

  /// Binding the same listener twice has no further effect.
  void bind(Listener listener) {
    std::erase_if(bindings_, [](const auto& binding) { return !binding->listener; });
    for (const auto& binding : bindings_) {
      if (binding->listener == listener) return;
    }
    const auto binding = std::make_shared<Binding>(std::move(listener));
    bindings_.push_back(binding);
    deliver(*binding);
  }

  void unbind(const Listener& listener) {
    for (const auto& binding : bindings_) {
      if (binding->listener == listener) binding->listener = nullptr;
    }
  }
  void unbindAll(const Object* owner) {
    for (const auto& binding : bindings_) {
      if (binding->listener.owner() == owner) binding->listener = nullptr;
    }
  }

 private:
  struct Binding {
    explicit Binding(Listener l) : listener(std::move(l)) {}
    Listener listener;
    T seen{};
  };
  using Bindings = std::vector<std::shared_ptr<Binding>>;

  void tellEveryBinding() {
    std::erase_if(bindings_, [](const auto& binding) { return !binding->listener; });
    for (const auto& binding : Bindings(bindings_)) {
      if (binding->listener) deliver(*binding);
    }
  }

  void deliver(Binding& binding) {
    const T current = value_;
    const T previous = std::exchange(binding.seen, current);
    binding.listener(current, previous);
  }

  T value_{};
  Normaliser normalise_ = nullptr;
  Bindings bindings_;
};

}  // namespace rt
