/*
 * Filters show notifications by their type and passes the window a category, with -1 standing in
 * for a notification without a body.
 */
#include "modules/log/view/LogMediator.h"

#include "data/model/MainType.h"
#include "modules/log/view/LogWin.h"

namespace kesra::log {

LogMediator::LogMediator(const rt::Ref<LogWin>& window) : Mediator(NAME, window), window_(window) {
  listen(MainType::SHOW, {this, &LogMediator::onShow});
}

void LogMediator::onShow(const rt::Notification& note) {
  if (note.type != MainType::LOG) return;
  window_->show(note.body.isNone() ? -1 : rt::toInt(note.body));
}

}  // namespace kesra::log
