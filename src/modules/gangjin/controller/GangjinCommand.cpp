/*
 * Puts a fresh GangjinPanel into the container carried by the notification, then registers a
 * GangjinMediator that holds the same panel and drives it.
 */
#include "modules/gangjin/controller/GangjinCommand.h"

#include "modules/gangjin/view/GangjinMediator.h"
#include "modules/gangjin/view/GangjinPanel.h"
#include "runtime/mvc/Facade.h"

namespace kesra::gangjin {

void GangjinCommand::execute(const rt::Notification& note) {
  const auto panel = rt::make<GangjinPanel>();
  note.body.cast<rt::Container>()->addChild(panel);
  rt::facade().registerMediator(rt::make<GangjinMediator>(panel));
}

}  // namespace kesra::gangjin
