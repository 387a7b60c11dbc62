/*
 * Compares the type of a show or hide notification with its key, since the mediators built on this
 * class listen to the same two names, and touches its window only on a match.
 */
#include "modules/forceswar/view/ForcesMediator.h"

#include "data/model/MainType.h"
#include "modules/forceswar/view/ForcesWin.h"

namespace kesra::forceswar {

ForcesMediator::ForcesMediator(std::string_view name, std::string_view key, const rt::Ref<ForcesWin>& window)
    : Mediator(name, window), key_(key), window_(window) {
  // onShow is virtual, so a subclass's override is what runs, as ForcesWarStakeMediator relies on.
  listen(MainType::SHOW, {this, &ForcesMediator::onShow});
  listen(MainType::HIDE, {this, &ForcesMediator::onHide});
}

void ForcesMediator::onShow(const rt::Notification& note) {
  if (note.type != key_) return;
  window_->toFront();
  window_->setVisible(true);
}

void ForcesMediator::onHide(const rt::Notification& note) {
  if (note.type == key_) window_->setVisible(false);
}

}  // namespace kesra::forceswar
