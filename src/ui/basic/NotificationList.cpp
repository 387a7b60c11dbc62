/*
 * Keeps reactions in a plain list, searched from the front by name, with at most one entry for
 * each name. A bare handler is wrapped in a HandlerNotification, so that the list holds objects of
 * one kind.
 */
#include "ui/basic/NotificationList.h"

#include "engine/utils/ValtekDebug.h"

namespace kesra {
namespace {

class HandlerNotification : public BasicNotification {
 public:
  HandlerNotification(std::string_view name, rt::NotificationHandler handler)
      : BasicNotification(name), handler_(std::move(handler)) {}
  // This entry has no type to give, so the handler sees an empty one.
  void execute(const rt::Ref<BasicVO>& record) override { execute2(record, {}); }
  void execute2(const rt::Value& body, const std::string& type) override { handler_({getName(), body, type}); }

 private:
  rt::NotificationHandler handler_;
};

}  // namespace

void NotificationList::add(const rt::Ref<BasicNotification>& notification) {
  // Removing first keeps names unique. A replaced name moves to the end of the list, and so of
  // names().
  remove(notification->getName());
  entries_.push_back(notification);
}

void NotificationList::remove(std::string_view name) {
  std::erase_if(entries_, [&](const auto& entry) { return entry->getName() == name; });
}

rt::Ref<BasicNotification> NotificationList::find(std::string_view name) const {
  for (const auto& entry : entries_) {
    if (entry->getName() == name) return entry;
  }
  return nullptr;
}

rt::Ref<BasicNotification> NotificationList::require(const std::string& name, const std::string& complaint) const {
  if (auto found = find(name)) return found;
  // Logged before the throw, so the name is on record even if a caller catches the error.
  ValtekDebug::log(complaint, name);
  throw rt::Error(complaint + name);
}

std::vector<std::string> NotificationList::names() const {
  std::vector<std::string> result;
  for (const auto& entry : entries_) result.push_back(entry->getName());
  return result;
}

rt::Ref<BasicNotification> handlerNotification(std::string_view name, rt::NotificationHandler handler) {
  return rt::make<HandlerNotification>(name, std::move(handler));
}

}  // namespace kesra
