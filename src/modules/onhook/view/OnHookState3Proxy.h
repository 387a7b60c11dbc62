#pragma once

#include "modules/onhook/model/OnHookNote.h"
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

/// The done state: the rounds finished, the enemies left and the summed rewards. Its return button raises
/// "backOnHook".
class OnHookState3Proxy : public rt::EventTarget {
 public:
  void setUI(const rt::Ref<LayoutDic>& dic);
  void show();
  void hide();
  void updateInfo(int exp, int silver, int giftGold);
  void dispose();

  rt::Ref<TextField> info_Award;

 private:
  void onBack() { emit("backOnHook"); }
  void onEnemyScroll();
  void onAwardScroll();

  rt::Ref<Button> returnBtn_;
  rt::Ref<rt::Container> settlement_, noMaxBtn_, chooseMaxBtn_, onHook_tip_;
  rt::Ref<TextField> enemies_, counterLabel_, counter_, time_, number_, tipText_;
  rt::Ref<VScrollBar> enemyBar_, awardBar_;
};

}  // namespace kesra::onhook
