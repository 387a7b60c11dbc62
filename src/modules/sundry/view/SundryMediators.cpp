/*
 * Turns the broadcast show and hide notifications into setShown calls on one window, picking out
 * those whose type equals key_.
 */
#include "modules/sundry/view/SundryMediators.h"

#include "data/model/MainType.h"
#include "modules/sundry/view/SundryWin.h"

namespace kesra::sundry {

SundryMediator::SundryMediator(std::string_view name, std::string_view key, const rt::Ref<SundryWin>& window,
                               HidesOn hidesOn)
    : Mediator(name, window), key_(key), window_(window) {
  listen(MainType::SHOW, {this, &SundryMediator::onShow});
  // Just one of the two closing notifications is listened to, so a window set to Remove stays open
  // on HIDE.
  listen(hidesOn == HidesOn::Hide ? MainType::HIDE : MainType::REMOVE, {this, &SundryMediator::onHide});
}

void SundryMediator::onShow(const rt::Notification& note) {
  if (note.type == key_) window_->setShown(true);
}

void SundryMediator::onHide(const rt::Notification& note) {
  if (note.type == key_) window_->setShown(false);
}

}  // namespace kesra::sundry
