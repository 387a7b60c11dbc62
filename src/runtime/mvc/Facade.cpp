/*
 * Routes notifications to commands and mediators, and keeps proxies, all by name. One observer
 * table serves every delivery: registering a command or mediator calls observe(), and removing it
 * calls unobserve(). notify() walks the handlers of a name; a command's handler then looks up its
 * factory, while a mediator picks its own handler. The onRegister() and onRemove() hooks run last,
 * when the tables are already up to date.
 */
#include "runtime/mvc/Facade.h"

#include <algorithm>
#include <map>

#include "runtime/core/App.h"
#include "runtime/core/Lookup.h"

namespace rt {
namespace {

// std::less<> allows lookup by string_view without building a string.
template <class T>
using ByName = std::map<std::string, T, std::less<>>;

}  // namespace

struct Facade::State {
  // Interests are kept as they were at registration, so removal undoes exactly those observe()
  // calls even if the mediator's list has changed since.
  struct Registration {
    Ref<Mediator> mediator;
    std::vector<std::string> interests;
  };
  ByName<CommandFactory> commands;
  ByName<Registration> mediators;
  ByName<Ref<Proxy>> proxies;
  /// A handler is emptied on removal, which is how a running delivery learns of it.
  ByName<std::vector<std::shared_ptr<NotificationHandler>>> observers;
};

Facade::Facade() : state_(std::make_unique<State>()) {}

Facade::~Facade() = default;

void Facade::registerCommand(std::string_view name, CommandFactory factory) {
  state_->commands[std::string(name)] = factory;
  // Every command shares this one handler, so registering a name again swaps the factory and
  // observe() finds the handler already in place.
  observe(name, {this, &Facade::runCommand});
}

void Facade::removeCommand(std::string_view name) {
  state_->commands.erase(std::string(name));
  unobserve(name, {this, &Facade::runCommand});
}

bool Facade::hasCommand(std::string_view name) const { return state_->commands.contains(name); }

void Facade::runCommand(const Notification& notification) {
  // The temporary Ref holds the new command until execute() returns. Without a factory nothing
  // runs.
  if (const CommandFactory factory = valueOr(state_->commands, notification.name)) factory()->execute(notification);
}

void Facade::registerMediator(const Ref<Mediator>& mediator) {
  if (state_->mediators.contains(mediator->mediatorName())) return;
  const std::vector<std::string> interests = mediator->listNotificationInterests();
  state_->mediators[mediator->mediatorName()] = {mediator, interests};
  for (const std::string& name : interests) observe(name, {mediator, &Mediator::handleNotification});
  // Comes last, so that the mediator can already be found and hears what it sends from here.
  mediator->onRegister();
}

Ref<Mediator> Facade::removeMediator(std::string_view name) {
  const auto found = state_->mediators.find(name);
  if (found == state_->mediators.end()) return nullptr;
  // Taken out of the map before any callback; the local reference keeps the mediator alive through
  // onRemove().
  const auto [mediator, interests] = std::move(state_->mediators.extract(found).mapped());
  for (const std::string& interest : interests) unobserve(interest, {mediator, &Mediator::handleNotification});
  mediator->onRemove();
  return mediator;
}

Ref<Mediator> Facade::retrieveMediator(std::string_view name) const {
  const auto found = state_->mediators.find(name);
  return found == state_->mediators.end() ? nullptr : found->second.mediator;
}

void Facade::registerProxy(const Ref<Proxy>& proxy) {
  state_->proxies[proxy->proxyName()] = proxy;
  proxy->onRegister();
}

Ref<Proxy> Facade::removeProxy(std::string_view name) {
  const Ref<Proxy> proxy = retrieveProxy(name);
  if (!proxy) return nullptr;
  state_->proxies.erase(proxy->proxyName());
  proxy->onRemove();
  return proxy;
}

Ref<Proxy> Facade::retrieveProxy(std::string_view name) const { return valueOr(state_->proxies, name); }

void Facade::observe(std::string_view name, NotificationHandler handler) {
  auto& observers = state_->observers[std::string(name)];
  std::erase_if(observers, [](const auto& observer) { return !*observer; });
  if (std::ranges::any_of(observers, [&](const auto& observer) { return *observer == handler; })) return;
  // Held by pointer, so that emptying it in unobserve() is seen by whoever else holds it.
  observers.push_back(std::make_shared<NotificationHandler>(std::move(handler)));
}

void Facade::unobserve(std::string_view name, const NotificationHandler& handler) {
  const auto found = state_->observers.find(name);
  if (found == state_->observers.end()) return;
  for (const auto& observer : found->second) {
    if (*observer == handler) *observer = nullptr;
  }
  std::erase_if(found->second, [](const auto& observer) { return !*observer; });
  // A name without observers must not linger, or observedNames() would list it.
  if (found->second.empty()) state_->observers.erase(found);
}

std::vector<std::string> Facade::observedNames() const {
  std::vector<std::string> names;
  for (const auto& [name, observers] : state_->observers) names.push_back(name);
  return names;
}

// Deliveries nest: a notification sent by a handler is delivered before the next observer here is
// called.
void Facade::notify(const Notification& notification) {
  for (const auto& observer : valueOr(state_->observers, notification.name)) (*observer)(notification);
}

Facade& facade() { return instance<Facade>(); }

void sendNotification(std::string_view name, Value body, std::string_view type) {
  facade().notify({std::string(name), std::move(body), std::string(type)});
}

}  // namespace rt
