/*
 * Builds the welfare window hidden and opens it only once dic is there.
 */
#include "modules/warcraft/view/FuliWin.h"

#include "runtime/display/InputEvents.h"
#include "ui/win/UILayoutKey.h"

namespace kesra::warcraft {

void FuliWin::init() {
  BaseWin::init();
  setMode(true);
  area_ = {0, 0, width(), height()};
  // The base version is called, so that building the window doesn't reach followStack before area_
  // is ever shown.
  BaseWin::setVisible(false);
  widget("close")->on(rt::Click, {this, [this](rt::Event&) { setVisible(false); }});
  if (func_) func_({});
}

void FuliWin::showModel() {
  if (!dic) return;
  setVisible(true);
  fadeIn();
}

void FuliWin::setVisible(bool visible) {
  BaseWin::setVisible(visible);
  followStack(UILayoutKey::FULI_KEY, area_);
}

}  // namespace kesra::warcraft
