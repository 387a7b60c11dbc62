#pragma once

#include <vector>

#include "runtime/core/Event.h"
#include "runtime/mvc/Mediator.h"
#include "ui/basic/NotificationList.h"

namespace kesra {

class BasicEventListener;

/// A mediator that does no switching of its own. Its constructor lists what it reacts to, one line each:
///
///   registerNotification(MainType::SHOW, {this, &ShipMediator::onShow});
///   registerNotification(rt::make<SendMessageNotification>("ShipSendMessage"));
///   watch(panel, rt::Click, {this, &ShipMediator::onClick});
class BasicMediator : public rt::Mediator {
 public:
  /// Which entry of a notification object the facade's notifications take.
  enum class Dispatch { Record, BodyAndType };

  explicit BasicMediator(std::string_view name = {}, const rt::Ref<rt::Object>& view = {},
                         Dispatch dispatch = Dispatch::Record);

  /// Register in the constructor: the facade reads the interests only once.
  void registerNotification(const rt::Ref<BasicNotification>& notification);
  /// The handler gets body and type as they came, whatever the mediator's dispatch.
  void registerNotification(std::string_view name, rt::NotificationHandler handler);
  void removeNotification(std::string_view name) { notificationList.remove(name); }

  std::vector<std::string> listNotificationInterests() const override { return notificationList.names(); }
  void handleNotification(const rt::Notification& notification) override;
  /// What the panel's windows call: a name of this mediator runs at once, any other goes through the facade.
  void componentCallBack(const std::string& name, const rt::Ref<BasicVO>& record);
  /// Releases the event listeners.
  void onRemove() override;

 protected:
  /// Listens to the panel until the mediator is removed.
  void watch(const rt::Ref<rt::EventTarget>& target, std::string_view event, rt::Callback<void(rt::Event&)> handler);
  void watch(const rt::Ref<BasicEventListener>& listener) { eventListeners_.push_back(listener); }

  NotificationList notificationList;

 private:
  using Mediator::listen;

  Dispatch dispatch_;
  std::vector<std::string> handlerNames_;
  std::vector<rt::Ref<BasicEventListener>> eventListeners_;
};

}  // namespace kesra
