#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "runtime/mvc/Notification.h"

namespace rt {

/// Stands between a module's view and the notifications. The usual one lists what it hears in its constructor:
///
///   listen(MainType::SHOW, {this, &RankMediator::onShow});
class Mediator : public Object {
 public:
  explicit Mediator(std::string_view name, Ref<Object> view = {}) : name_(name), view_(std::move(view)) {}

  const std::string& mediatorName() const { return name_; }
  const Ref<Object>& viewComponent() const { return view_; }
  void setViewComponent(Ref<Object> view) { view_ = std::move(view); }

  /// Read once, when the mediator is registered.
  virtual std::vector<std::string> listNotificationInterests() const;
  virtual void handleNotification(const Notification& notification);
  virtual void onRegister() {}
  virtual void onRemove() {}

 protected:
  /// A later handler of the same name replaces the earlier.
  void listen(std::string_view name, NotificationHandler handler);

 private:
  std::string name_;
  Ref<Object> view_;
  std::vector<std::pair<std::string, NotificationHandler>> handlers_;
};

}  // namespace rt
