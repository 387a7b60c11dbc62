/*
 * Runs three small windows of the war that talk to the server by messages and take their layout
 * and opening steps from CrossServerWin. In the first, a click sends a request, a successful
 * sign-up asks for the state again, and that state comes back through updateSignUp, which picks
 * the controls to show. The second blocks its own button between request and reply, and the third
 * sends one request at each opening.
 */
#include "modules/crossserverwar/view/CrossServerWarEntryWin.h"

#include "modules/crossserverwar/model/CrossServerText.h"

#include "data/model/reward/Bonus.h"
#include "data/model/role/CMD_MSG_ROLE_DATA.h"
#include "data/model/war/CrossServerWarMessages.h"
#include "data/utils/XMLHelper.h"
#include "mdata/Core.h"
#include "runtime/core/Text.h"
#include "runtime/display/InputEvents.h"
#include "ui/tips/TipsHelper.h"
#include "ui/utils/InfoText.h"
#include "ui/win/WinInstance.h"

namespace kesra::crossserverwar {

void CrossServerWarEntryWin::build() {
  signUp_ = win()->widget("Rule.baoming");
  upload_ = win()->widget("Rule.shangchuan");
  takesPart_ = win()->widget("Rule.cansai");
  signUp_->on(rt::Click, {this, [](rt::PointerEvent&) { Core::msg().send(M10320::create()); }});
  upload_->on(rt::Click, {this, [](rt::PointerEvent&) { Core::msg().send(M10322::create()); }});
  const auto rewards = win()->widget("Rule.replskill");
  TipsHelper::removeTips(rewards);
  TipsHelper::addTips(rewards);
  TipsHelper::setTips(rewards, rewardLines(1));
  win()->widget("close")->on(rt::Click, {this, [this](rt::PointerEvent&) { setVisible(false); }});
  Core::msg().addListener(M20320::kId, {this, &CrossServerWarEntryWin::onSignedUp});
}

void CrossServerWarEntryWin::openComplete() {
  Core::msg().send(M10318::create());
  // Hidden until updateSignUp brings an answer, so that buttons from an earlier opening don't stay
  // up while the new state is on its way.
  for (const auto& control : {signUp_, upload_, takesPart_}) control->setVisible(false);
}

void CrossServerWarEntryWin::updateSignUp(bool isSignUp, int isSign) {
  // Until build has run, the three controls are null.
  if (!built()) return;
  // isSign is tested first and outranks isSignUp: (true, 1) hides both buttons, (true, 0) offers
  // the upload, (false, 0) the sign-up.
  if (isSign == 1) {
    signUp_->setVisible(false);
    upload_->setVisible(false);
  } else if (isSignUp) {
    signUp_->setVisible(false);
    upload_->setVisible(true);
    takesPart_->setVisible(true);
  } else {
    signUp_->setVisible(true);
    upload_->setVisible(false);
  }
}

void CrossServerWarEntryWin::onSignedUp(const rt::Ref<MessageVO>& received) {
  const M20320 reply = wire::reply<M20320>(received);
  // Only a success changes the silver, while the text below is shown for any result that has one.
  if (reply.result == M20320::kSuccess) role()->silver = reply.silver;
  if (const std::string text = crossServerText(M20320::msg, reply.result); !text.empty()) {
    DisplayHelper::showInfoTxt(text);
  }
  if (reply.result == M20320::kSuccess) Core::msg().send(M10318::create());
}

void CrossServerWarLobbyWin::setVisible(bool visible) {
  if (!visible) return BaseWin::setVisible(false);
  // `this->` is needed because the parameter hides the method of the same name.
  if (!this->visible() || !parent()) {
    Core::msg().send(M10319::create());
    return;
  }
  win()->open();
}

void CrossServerWarLobbyWin::build() {
  signUpBtn_ = win()->widget("signUpBtn");
  const auto rules = win()->widget("ruleInfo");
  signUpBtn_->on(rt::Click, {this, [this](rt::PointerEvent&) {
                               Core::msg().send(M10320::create());
                               // Stops a second sign-up while one is pending; updateFrom gives the
                               // input back when M20320 arrives, whatever its result.
                               signUpBtn_->setMouseEnabled(false);
                             }});
  win()->widget("ruleBtn")->on(rt::Click, {this, [rules](rt::PointerEvent&) { rules->setVisible(true); }});
  win()->widget("close")->on(rt::Click, {this, [this](rt::PointerEvent&) { BaseWin::setVisible(false); }});
}

void CrossServerWarLobbyWin::updateFrom(int replyID) {
  // The button is null until build has run, so a reply that comes earlier is ignored.
  if (replyID == M20320::kId && signUpBtn_) signUpBtn_->setMouseEnabled(true);
}

void CrossServerWarToastWin::build() {
  win()->widget("close")->on(rt::Click, {this, [this](rt::PointerEvent&) { setVisible(false); }});
}

void CrossServerWarToastWin::openComplete() { Core::msg().send(M10329::create()); }

}  // namespace kesra::crossserverwar
