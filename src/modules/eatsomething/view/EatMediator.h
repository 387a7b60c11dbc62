#pragma once

#include "modules/eatsomething/view/EatPanel.h"
#include "ui/basic/ViewMediator.h"

namespace kesra::eatsomething {

class EatEvent;

/// Opens and closes the feast, sends its feasts and list requests, keeps the character's foods and hands the window
/// what to show.
class EatMediator : public ViewMediator<EatMediator, EatPanel> {
 public:
  static constexpr char NAME[] = "EatMediator";

  EatMediator(std::string_view name, const rt::Ref<EatPanel>& panel);

  void onRegister() override;

  int zhuceBoolean = 0;
  bool m_bShow = false;

 private:
  void onShow(const rt::Notification& note);
  void onHide(const rt::Notification& note);
  void onFoods(const rt::Notification& note);
  void onFeast(const rt::Notification& note);
  void onAction(EatEvent& event);
  void closeWindow();
  void onWindowHidden();
  void askFoods();

  bool closing_ = false;
};

}  // namespace kesra::eatsomething
