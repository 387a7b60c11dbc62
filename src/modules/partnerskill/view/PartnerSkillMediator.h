#pragma once

#include <functional>
#include <map>
#include <string>

#include "runtime/display/InputEvents.h"
#include "runtime/mvc/Mediator.h"

namespace rt {
class Container;
}

namespace kesra::partnerskill {

class PartnerSkillProxy;
class PartnerSkillWnd;

/// Opens and closes the partner management window, carries out its buttons, and passes the partner requests and
/// replies of both partner windows to the proxy, whether a window is open or not.
class PartnerSkillMediator : public rt::Mediator {
 public:
  static constexpr char NAME[] = "PartnerSkillMediator";

  PartnerSkillMediator(const rt::Ref<rt::Container>& container, const rt::Ref<PartnerSkillProxy>& proxy);

  std::vector<std::string> listNotificationInterests() const override;
  void handleNotification(const rt::Notification& note) override;

 private:
  void openWindow(const rt::Notification& note);
  void closeWindow();
  void release(const rt::Ref<PartnerSkillWnd>& window);
  void getPartnerInfo(int id);
  void onClickRateUp(rt::PointerEvent& event);
  void onClickClose(rt::PointerEvent& event);
  void onClickFire(rt::PointerEvent& event);
  void onClickInherit(rt::PointerEvent& event);
  void onClickLineUp(rt::PointerEvent& event);

  rt::Weak<rt::Container> container_;
  rt::Ref<PartnerSkillProxy> proxy_;
  rt::Ref<PartnerSkillWnd> window_;
  std::map<std::string, std::function<void(const rt::Notification&)>, std::less<>> handlers_;
};

}  // namespace kesra::partnerskill
