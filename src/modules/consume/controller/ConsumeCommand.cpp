#include "modules/consume/controller/ConsumeCommand.h"

#include "modules/consume/model/ConsumeProxy.h"
#include "modules/consume/view/ConsumeMediator.h"
#include "modules/consume/view/ConsumePanel.h"
#include "runtime/core/Log.h"
#include "runtime/display/Container.h"
#include "runtime/io/LocalStore.h"
#include "runtime/mvc/Facade.h"
#include "ui/win/AlertBox.h"

namespace kesra::consume {

void ConsumeCommand::execute(const rt::Notification& note) {
  // A "not again today" lasts at most until the game is started again, the confirm box's as well.
  rt::guarded("the ticks' erasure", [] { rt::LocalStore::open(AlertBox::CHECK_STATE)->clear(); });
  const auto panel = rt::make<ConsumePanel>();
  note.body.cast<rt::Container>()->addChild(panel);
  rt::facade().registerProxy(rt::make<ConsumeProxy>());
  rt::facade().registerMediator(rt::make<ConsumeMediator>(panel));
}

}  // namespace kesra::consume
