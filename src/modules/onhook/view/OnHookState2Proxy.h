#pragma once

#include "runtime/core/Callback.h"
#include "runtime/core/Event.h"

namespace rt {
class Container;
}

namespace kesra {
class Button;
class LayoutDic;
class TextField;
}  // namespace kesra

namespace kesra::onhook {

/// The running state: the rounds finished, the stop and the paid speed-up, each asked first. They raise "stopOnHook"
/// and "yesSpeed".
class OnHookState2Proxy : public rt::EventTarget {
 public:
  OnHookState2Proxy();

  void setUI(const rt::Ref<LayoutDic>& dic);
  void show();
  void hide();
  /// Asks to stop a stage's fight, and then runs `then`; an instance's stops at once.
  void tipsStopOnHook(rt::Callback<> then = {});
  void dispose();

  /// Gold for each round not yet fought.
  int price() const { return price_; }

 private:
  void onStop() { tipsStopOnHook(); }
  void onSpeedUp();
  void onStopAnswer(int answer, const rt::Value&);
  void onSpeedUpAnswer(int answer, const rt::Value&);

  int price_ = 0;
  rt::Callback<> afterStop_;
  rt::Ref<rt::Container> onHooking_, noMaxBtn_, drInfo_, onHook_tip_, chooseMaxBtn_;
  rt::Ref<Button> stopBtn_, speedBtn_, maxButton_;
  rt::Ref<TextField> counterLabel_, counter_, time_, number_;
};

}  // namespace kesra::onhook
