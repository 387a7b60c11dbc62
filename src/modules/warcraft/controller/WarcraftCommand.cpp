#include "modules/warcraft/controller/WarcraftCommand.h"

#include "modules/warcraft/model/WarcraftProxy.h"
#include "modules/warcraft/view/WarcraftMediator.h"
#include "modules/warcraft/view/WarcraftPanel.h"
#include "runtime/display/Container.h"
#include "runtime/mvc/Facade.h"

namespace kesra::warcraft {

void WarcraftCommand::execute(const rt::Notification& note) {
  const auto panel = rt::make<WarcraftPanel>();
  note.body.cast<rt::Container>()->addChild(panel);
  rt::facade().registerProxy(rt::make<WarcraftProxy>());
  rt::facade().registerMediator(rt::make<WarcraftMediator>(panel));
}

}  // namespace kesra::warcraft
