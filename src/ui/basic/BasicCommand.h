#pragma once

#include "runtime/mvc/Command.h"
#include "ui/basic/NotificationList.h"

namespace kesra {

/// A command that runs the notification object registered, by its constructor, under the notification's name.
class BasicCommand : public rt::Command {
 public:
  void execute(const rt::Notification& notification) override {
    notifications_.require(notification.name, "ERROR BaseCommand::execute, name=")
        ->execute(notification.body.as<BasicVO>());
  }

 protected:
  void registerNotification(const rt::Ref<BasicNotification>& notification) { notifications_.add(notification); }
  void registerNotification(std::string_view name, rt::NotificationHandler handler) {
    notifications_.add(handlerNotification(name, std::move(handler)));
  }

 private:
  NotificationList notifications_;
};

}  // namespace kesra
