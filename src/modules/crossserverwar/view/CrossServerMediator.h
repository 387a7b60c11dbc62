#pragma once

#include <string>
#include <string_view>

#include "runtime/mvc/Mediator.h"

namespace kesra::crossserverwar {

class CrossServerWin;

/// Shows and hides one window of the war on "show" and "hide" of its type; "init" and "remove" do nothing.
class CrossServerMediator : public rt::Mediator {
 public:
  enum class Front { Yes, No };

  CrossServerMediator(std::string_view name, std::string_view type, const rt::Ref<CrossServerWin>& window,
                      Front front = Front::Yes);

 protected:
  const rt::Ref<CrossServerWin>& window() const { return window_; }
  virtual void onShow(const rt::Notification& note);

 private:
  void onHide(const rt::Notification& note);

  std::string type_;
  rt::Ref<CrossServerWin> window_;
  Front front_;
};

}  // namespace kesra::crossserverwar
