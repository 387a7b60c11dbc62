#pragma once

#include "runtime/mvc/Mediator.h"

namespace kesra::log {

class LogWin;

/// Opens the log book on "show" with the module key "log" and a category.
class LogMediator : public rt::Mediator {
 public:
  static constexpr char NAME[] = "LogMediator";
  explicit LogMediator(const rt::Ref<LogWin>& window);

 private:
  void onShow(const rt::Notification& note);

  const rt::Ref<LogWin> window_;
};

}  // namespace kesra::log
