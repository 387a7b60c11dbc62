#pragma once

#include "ui/basic/BasicNotification.h"

namespace kesra::qelactivity {

/// Opens a new list window. Its layout is built into it; the list is asked for once it is ready.
class OpenQelActivityWndNotification : public BasicNotification {
 public:
  static constexpr char NAME[] = "OpenQelActivityWnd";
  OpenQelActivityWndNotification() : BasicNotification(NAME) {}
  void execute2(const rt::Value& body, const std::string& type) override;
};

/// Destroys the window. The story waits for the close that follows.
class CloseQelActivityWndNotification : public BasicNotification {
 public:
  static constexpr char NAME[] = "CloseQelActivityWnd";
  CloseQelActivityWndNotification() : BasicNotification(NAME) {}
  void execute2(const rt::Value& body, const std::string& type) override;
};

/// Keeps each list, and shows it in a built window.
class OnRecieveMsg20150QelActivityNotification : public BasicNotification {
 public:
  OnRecieveMsg20150QelActivityNotification();
  void execute2(const rt::Value& body, const std::string& type) override;
};

/// Keeps each claim's outcome; applies the rewards of this module's own claims, and shows the outcome in a built
/// window.
class OnRecieveMsg20151QelActivityNotification : public BasicNotification {
 public:
  OnRecieveMsg20151QelActivityNotification();
  void execute2(const rt::Value& body, const std::string& type) override;
};

}  // namespace kesra::qelactivity
