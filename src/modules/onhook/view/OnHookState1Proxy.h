#pragma once

#include "runtime/core/Event.h"

namespace rt {
class Container;
}

namespace kesra {
class Button;
class LayoutDic;
class TextField;
class VScrollBar;
}  // namespace kesra

namespace kesra::onhook {

/// The choose state: the enemies, the number of rounds (a stage) or the waves left (an instance), and the start
/// button, which raises "startOnHook" once its checks pass.
class OnHookState1Proxy : public rt::EventTarget {
 public:
  void setUI(const rt::Ref<LayoutDic>& dic);
  void show();
  void hide();
  int getInputNumber() const;
  void dispose();

 private:
  void onStart();
  void onMax();
  void onInputChanged();
  void onScroll();
  void setRounds(int rounds);

  rt::Ref<Button> startBtn_, maxButton_;
  rt::Ref<rt::Container> chooseMaxBtn_, noMaxBtn_, drInfo_, onHook_tip_;
  rt::Ref<TextField> number_, counterLabel_, counter_, time_, enemies_, tipText_;
  rt::Ref<VScrollBar> bar_;
};

}  // namespace kesra::onhook
