/*
 * Fills two input fields from the launch parameters and sends their text as a LoginEvent on the
 * EventHelper, where LoginMediator picks it up. The button and the Enter key both lead to confirm,
 * which leaves the window open, so another attempt can follow.
 */
#include "shell/login/LoginWin.h"

#include "data/model/event/EventHelper.h"
#include "engine/FZObj.h"
#include "engine/text/TextField.h"
#include "runtime/display/InputEvents.h"
#include "runtime/display/Stage.h"
#include "runtime/host/Page.h"
#include "shell/login/LoginEvent.h"
#include "ui/utils/DisplayHelper.h"

namespace kesra::login {

void LoginWin::init() {
  BaseWin::init();
  DisplayHelper::centerGraph(this, {0, 0, FZObj::getInstance()->stageWidth, FZObj::getInstance()->stageHeight});
  func_(true);
  addListener();
  account_ = inputField("zhanghaosr", "devAccount");
  password_ = inputField("mimasr", "devPassword");
  password_->setDisplayAsPassword(true);
}

rt::Ref<TextField> LoginWin::inputField(std::string_view key, std::string_view setting) {
  const auto field = widget<TextField>(key);
  // A launch parameter that was not given leaves the field empty.
  field->setText(rt::launchParameter(setting).value_or(""));
  DisplayHelper::toggleTxtType(field);
  return field;
}

void LoginWin::addListener() {
  widget("enter")->on(rt::Click, {this, &LoginWin::confirm});
  rt::stage()->on(rt::KeyDown, {this, &LoginWin::onKey});
}

// The key listener sits on the stage, not on the window, so it must be taken off before the window
// is disposed of. While dic is null there are no widgets to look up, and nothing is taken off.
void LoginWin::removeListener() {
  if (!dic) return;
  widget("enter")->offAll(this);
  rt::stage()->offAll(this);
}

void LoginWin::onKey(const rt::KeyEvent& event) {
  if (event.keyCode == rt::key::Enter) confirm();
}

void LoginWin::confirm() { EventHelper::getInstance()->dispatch(LoginEvent(account_->text(), password_->text())); }

}  // namespace kesra::login
