/*
 * Runs the inheritance window from notifications: they open it, close it, empty its stands or
 * refresh its heads, and a press on its inherit button becomes a request naming giver and
 * receiver. One window at most is held, in window_, and a null there tells the handlers that none
 * is open. The ways of closing it all meet in closeWindow.
 */
#include "modules/inherit/view/PartnerInheritMediator.h"

#include "modules/inherit/model/PartneInheritProxy.h"
#include "modules/inherit/view/PartnerInheritWnd.h"
#include "modules/partnerskill/model/PartnerSkillNote.h"
#include "runtime/display/Container.h"
#include "ui/custom/AutoAddListener.h"
#include "ui/win/BackKey.h"

namespace kesra::inherit {
namespace {

namespace Note = partnerskill::PartnerSkillNote;

constexpr char kLayout[] = "com.quorin.swc.Inherit";
constexpr char kFolder[] = "inherit";
constexpr char kReleaseWnd[] = "ReleaseInheritWnd";

}  // namespace

PartnerInheritMediator::PartnerInheritMediator(const rt::Ref<rt::Container>& container,
                                               const rt::Ref<PartneInheritProxy>& proxy)
    : Mediator(NAME, container), container_(container), proxy_(proxy) {
  using Self = PartnerInheritMediator;
  listen(Note::INIT_INHERIT_WND, {this, &Self::openWindow});
  listen(kReleaseWnd, {this, [this] { closeWindow(); }});
  listen(Note::GIVE_EXP_RESULT, {this, &Self::onGiveExpResult});
  listen(Note::UPDATE_PARTNER_INFO, {this, [this] {
                                       if (window_) window_->updatePlayerList();
                                     }});
}

void PartnerInheritMediator::openWindow(const rt::Notification& note) {
  // The old window gives up its back key hold and its wiring before window_ is overwritten.
  if (window_) closeWindow();
  using Self = PartnerInheritMediator;
  window_ = rt::make<PartnerInheritWnd>();
  // A notification without a body asks for no partner in advance, which the window reads from 0.
  window_->m_CurrSelectID = note.body.isNone() ? 0 : rt::toInt(note.body);
  // Both handlers are set before the layout is requested, because the window's describe passes
  // them on to the binding table.
  window_->onClick_close = {this, &Self::onClose};
  window_->onClick_centre_rec_smriti = {this, &Self::onInherit};
  if (const auto container = container_.lock()) container->addChild(window_);
  window_->requestLayout(kLayout, kFolder);
  // Off the window stack, over the partner window: the back key closes it as its close button does, and the partner
  // window stays.
  backkey::hold(*window_, {window_.get(), [this] { closeWindow(); }});
  rt::sendNotification(Note::SEND_GET_FORMATION);
}

void PartnerInheritMediator::closeWindow() {
  // Emptying window_ first makes a repeated or nested call return at once, while the local
  // reference keeps the window alive to the end of the clean-up.
  const auto window = std::exchange(window_, nullptr);
  if (!window) return;
  backkey::release(*window);
  window->hide();
  AutoAddListener::destoryObj(rt::Value(window));
}

void PartnerInheritMediator::onGiveExpResult(const rt::Notification& note) {
  // Any result other than 0 leaves the stands filled, so the player can change the pair and ask
  // again.
  if (window_ && rt::toInt(note.body["result"]) == 0) window_->clearLeftAndRight();
}

void PartnerInheritMediator::onClose(rt::PointerEvent&) { closeWindow(); }

void PartnerInheritMediator::onInherit(rt::PointerEvent&) {
  // Both ids read 0 when a partner has left the list, so a request names only partners the window
  // still lists.
  if (!window_ || window_->getLeftID() == 0 || window_->getRightID() == 0) return;
  rt::sendNotification(Note::SEND_GIVE_EXP,
                       rt::ValueMap{{"giverID", window_->getLeftID()}, {"targetID", window_->getRightID()}});
}

}  // namespace kesra::inherit
