#pragma once

#include <string>
#include <string_view>

#include "runtime/mvc/Mediator.h"

namespace kesra::forceswar {

class ForcesWin;

/// Puts its window on top and shows it on "show" of its key, and hides it on "hide"; "init" and "remove" do nothing.
class ForcesMediator : public rt::Mediator {
 public:
  ForcesMediator(std::string_view name, std::string_view key, const rt::Ref<ForcesWin>& window);

 protected:
  virtual void onShow(const rt::Notification& note);
  const std::string& key() const { return key_; }

 private:
  void onHide(const rt::Notification& note);

  std::string key_;
  rt::Ref<ForcesWin> window_;
};

}  // namespace kesra::forceswar
