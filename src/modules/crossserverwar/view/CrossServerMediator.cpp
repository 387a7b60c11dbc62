/*
 * Answers the "show" and "hide" notes for one window. Both handlers compare the note's type with
 * their own, since notes for other windows arrive here too.
 */
#include "modules/crossserverwar/view/CrossServerMediator.h"

#include "data/model/MainType.h"
#include "modules/crossserverwar/view/CrossServerWin.h"

namespace kesra::crossserverwar {

CrossServerMediator::CrossServerMediator(std::string_view name, std::string_view type,
                                         const rt::Ref<CrossServerWin>& window, Front front)
    : Mediator(name, window), type_(type), window_(window), front_(front) {
  // Bound through a pointer to a virtual method, so a derived mediator's onShow is the one that
  // runs.
  listen(MainType::SHOW, {this, &CrossServerMediator::onShow});
  listen(MainType::HIDE, {this, &CrossServerMediator::onHide});
}

void CrossServerMediator::onShow(const rt::Notification& note) {
  if (note.type != type_) return;
  window_->showWith(note.body);
  if (front_ == Front::Yes) window_->toFront();
}

void CrossServerMediator::onHide(const rt::Notification& note) {
  if (note.type == type_) window_->setVisible(false);
}

}  // namespace kesra::crossserverwar
