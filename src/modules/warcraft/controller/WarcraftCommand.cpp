#include "modules/warcraft/controller/WarcraftCommand.h"

#include "modules/warcraft/model/WarcraftProxy.h"
#include "modules/warcraft/view/WarcraftMediator.h"
#include "modules/warcraft/view/WarcraftPanel.h"
#include "runtime/display/Container.h"
#include "runtime/mvc/Facade.h"

namespace kesra::warcraft {

void WarcraftCommand::execute(const rt::Notification& note) {
  const auto panel = rt::make<WarcraftPanel>();
  // The tracker at the screen's edge belongs to the main screen: every window that opens in the layer covers it.
  note.body.cast<rt::Container>()->addChildAt(panel, 0);
  rt::facade().registerProxy(rt::make<WarcraftProxy>());
  rt::facade().registerMediator(rt::make<WarcraftMediator>(panel));
}

}  // namespace kesra::warcraft
