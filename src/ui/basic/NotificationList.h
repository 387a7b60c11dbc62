#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "ui/basic/BasicNotification.h"

namespace kesra {

/// The notification objects of one mediator or command, by name.
class NotificationList {
 public:
  /// Replaces the object of the same name.
  void add(const rt::Ref<BasicNotification>& notification);
  void remove(std::string_view name);
  rt::Ref<BasicNotification> find(std::string_view name) const;
  /// A name without an object is a programming fault: logs and throws `complaint` followed by the name.
  rt::Ref<BasicNotification> require(const std::string& name, const std::string& complaint) const;
  std::vector<std::string> names() const;

 private:
  std::vector<rt::Ref<BasicNotification>> entries_;
};

/// A notification object that hands body and type to a handler, by whichever entry it is called.
rt::Ref<BasicNotification> handlerNotification(std::string_view name, rt::NotificationHandler handler);

}  // namespace kesra
