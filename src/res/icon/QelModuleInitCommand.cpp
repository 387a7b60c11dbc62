/*
 * Registers the icon mediator only when none is registered, because constructing a second one
 * would take over the shared slots.
 */
#include "res/icon/QelModuleInitCommand.h"

#include "res/icon/QelModuleMediator.h"
#include "runtime/mvc/Facade.h"

namespace kesra {

void QelModuleInitCommand::execute(const rt::Notification&) {
  if (!rt::facade().hasMediator(QelModuleMediator::NAME)) rt::facade().registerMediator(rt::make<QelModuleMediator>());
}

}  // namespace kesra
