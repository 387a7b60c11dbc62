#pragma once

#include "runtime/display/InputEvents.h"
#include "runtime/mvc/Mediator.h"

namespace rt {
class Container;
}

namespace kesra::inherit {

class PartneInheritProxy;
class PartnerInheritWnd;

/// Opens and closes the inheritance window and empties its stands after a successful inheritance.
class PartnerInheritMediator : public rt::Mediator {
 public:
  static constexpr char NAME[] = "PartnerExtendsMediator";

  PartnerInheritMediator(const rt::Ref<rt::Container>& container, const rt::Ref<PartneInheritProxy>& proxy);

 private:
  void openWindow(const rt::Notification& note);
  void closeWindow();
  void onGiveExpResult(const rt::Notification& note);
  void onClose(rt::PointerEvent& event);
  void onInherit(rt::PointerEvent& event);

  rt::Weak<rt::Container> container_;
  rt::Ref<PartneInheritProxy> proxy_;
  rt::Ref<PartnerInheritWnd> window_;
};

}  // namespace kesra::inherit
