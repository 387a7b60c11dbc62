#pragma once

#include <string>
#include <string_view>

#include "mdata/BasicVO.h"
#include "runtime/mvc/Notification.h"

namespace kesra {

class BasicPanel;

/// The reaction to one notification as an object of its own. A reaction without state needs no class: see
/// `BasicMediator::registerNotification(name, handler)`.
class BasicNotification : public rt::Object {
 public:
  explicit BasicNotification(std::string_view name = "BaseNotification") : name_(name) {}

  const std::string& getName() const { return name_; }
  const std::string& getType() const { return name_; }
  rt::Value getBody() { return this; }
  /// Anything but a BasicPanel counts as none.
  void setPanel(const rt::Ref<rt::Object>& panel);

  /// The entry of mediators that dispatch records, of commands, and of the windows' callback.
  virtual void execute(const rt::Ref<BasicVO>& /*record*/) {}
  /// The entry of mediators that dispatch body and type.
  virtual void execute2(const rt::Value& /*body*/, const std::string& /*type*/) {}

 protected:
  template <class Panel = BasicPanel>
  rt::Ref<Panel> panel() const {
    return panel_.as<Panel>();
  }

 private:
  std::string name_;
  rt::Weak<BasicPanel> panel_;
};

/// Passes a LoadWinVo on to the layout builder.
class LoadWinNotification : public BasicNotification {
 public:
  using BasicNotification::BasicNotification;
  void execute(const rt::Ref<BasicVO>& record) override;
};

/// Sends a message record to the server.
class SendMessageNotification : public BasicNotification {
 public:
  using BasicNotification::BasicNotification;
  void execute(const rt::Ref<BasicVO>& record) override;
};

}  // namespace kesra
