#pragma once

#include <memory>
#include <string_view>

#include "runtime/mvc/Command.h"
#include "runtime/mvc/Mediator.h"
#include "runtime/mvc/Proxy.h"

namespace rt {

/// Owns the commands, mediators and proxies, and delivers notifications. All three may come and go during a delivery:
/// a newcomer first hears the next notification, and one that was removed hears no more.
class Facade : public Object {
 public:
  using CommandFactory = Ref<Command> (*)();

  Facade();
  ~Facade() override;

  /// Replaces the command of that name, keeping its place in the order of delivery.
  template <class C>
  void registerCommand(std::string_view name) {
    registerCommand(name, []() -> Ref<Command> { return make<C>(); });
  }
  void registerCommand(std::string_view name, CommandFactory factory);
  void removeCommand(std::string_view name);
  bool hasCommand(std::string_view name) const;

  /// Does nothing when the name is taken.
  void registerMediator(const Ref<Mediator>& mediator);
  Ref<Mediator> removeMediator(std::string_view name);
  bool hasMediator(std::string_view name) const { return static_cast<bool>(retrieveMediator(name)); }
  /// Empty when there is none.
  Ref<Mediator> retrieveMediator(std::string_view name) const;
  template <class M>
  Ref<M> retrieveMediator(std::string_view name = M::NAME) const {
    return retrieveMediator(name).as<M>();
  }

  /// Replaces the proxy of that name.
  void registerProxy(const Ref<Proxy>& proxy);
  Ref<Proxy> removeProxy(std::string_view name);
  bool hasProxy(std::string_view name) const { return static_cast<bool>(retrieveProxy(name)); }
  /// Empty when there is none.
  Ref<Proxy> retrieveProxy(std::string_view name) const;
  template <class P>
  Ref<P> retrieveProxy(std::string_view name = P::NAME) const {
    return retrieveProxy(name).as<P>();
  }

  /// For a listener that is neither command nor mediator. Added twice is added once.
  void observe(std::string_view name, NotificationHandler handler);
  void unobserve(std::string_view name, const NotificationHandler& handler);
  /// Every name that someone listens to, sorted.
  std::vector<std::string> observedNames() const;

  void notify(const Notification& notification);

 private:
  void runCommand(const Notification& notification);

  struct State;
  std::unique_ptr<State> state_;
};

Facade& facade();

}  // namespace rt
