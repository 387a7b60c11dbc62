/*
 * Routes notifications to the reaction objects in notificationList and ties a panel's events and
 * windows to the mediator. Facade notifications enter by handleNotification, calls from windows by
 * componentCallBack; both look the name up in the same list. Event listeners gathered by watch
 * live until onRemove releases them.
 */
#include "ui/basic/BasicMediator.h"

#include <algorithm>

#include "ui/basic/BasicEventListener.h"
#include "ui/basic/BasicPanel.h"

namespace kesra {
namespace {

class HandlerEventListener : public BasicEventListener {
 public:
  // The base constructor subscribes before handler_ is filled, so the target must not emit the
  // event while it is being subscribed to.
  HandlerEventListener(const rt::Ref<rt::EventTarget>& target, std::string_view event,
                       rt::Callback<void(rt::Event&)> handler)
      : BasicEventListener(target, event), handler_(std::move(handler)) {}

 protected:
  void handle(rt::Event& event) override { handler_(event); }

 private:
  rt::Callback<void(rt::Event&)> handler_;
};

}  // namespace

BasicMediator::BasicMediator(std::string_view name, const rt::Ref<rt::Object>& view, Dispatch dispatch)
    : Mediator(name, view), dispatch_(dispatch) {
  if (const auto panel = view.as<BasicPanel>()) panel->setCallBack({this, &BasicMediator::componentCallBack});
}

void BasicMediator::registerNotification(const rt::Ref<BasicNotification>& notification) {
  // The name may have belonged to a handler; once forgotten here, the new object follows
  // dispatch_.
  std::erase(handlerNames_, notification->getName());
  notificationList.add(notification);
  notification->setPanel(viewComponent());
}

void BasicMediator::registerNotification(std::string_view name, rt::NotificationHandler handler) {
  registerNotification(handlerNotification(name, std::move(handler)));
  // Must come after the registration above, which erases the name from handlerNames_.
  handlerNames_.emplace_back(name);
}

void BasicMediator::handleNotification(const rt::Notification& notification) {
  const auto reaction = notificationList.require(notification.name, "ERROR handleNotification, name=");
  // Handlers go by execute2 even under Dispatch::Record, because their execute would pass an empty
  // type.
  if (dispatch_ == Dispatch::BodyAndType || std::ranges::count(handlerNames_, notification.name) > 0) {
    reaction->execute2(notification.body, notification.type);
  } else {
    reaction->execute(notification.body.as<BasicVO>());
  }
}

void BasicMediator::componentCallBack(const std::string& name, const rt::Ref<BasicVO>& record) {
  if (const auto reaction = notificationList.find(name)) {
    reaction->execute(record);
  } else {
    rt::sendNotification(name, record);
  }
}

void BasicMediator::onRemove() {
  // The list is emptied before the first release, so a second call finds nothing to release.
  for (const auto& listener : std::exchange(eventListeners_, {})) listener->release();
}

void BasicMediator::watch(const rt::Ref<rt::EventTarget>& target, std::string_view event,
                          rt::Callback<void(rt::Event&)> handler) {
  watch(rt::make<HandlerEventListener>(target, event, std::move(handler)));
}

}  // namespace kesra
