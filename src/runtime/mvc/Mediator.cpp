/*
 * Maps each notification name to one handler, and offers the names as the mediator's interests.
 */
#include "runtime/mvc/Mediator.h"

namespace rt {

std::vector<std::string> Mediator::listNotificationInterests() const {
  std::vector<std::string> names;
  for (const auto& [name, handler] : handlers_) names.push_back(name);
  return names;
}

void Mediator::handleNotification(const Notification& notification) {
  for (const auto& [name, handler] : handlers_) {
    if (name == notification.name) return handler(notification);
  }
}

void Mediator::listen(std::string_view name, NotificationHandler handler) {
  // Erasing first keeps names unique, so handleNotification() may stop at its first match; the new
  // handler moves to the end.
  std::erase_if(handlers_, [&](const auto& entry) { return entry.first == name; });
  handlers_.emplace_back(name, std::move(handler));
}

}  // namespace rt
