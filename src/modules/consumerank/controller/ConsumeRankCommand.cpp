/*
 * Starts the consumption ranking: its panel goes into the container given as the body, then the
 * proxy and a mediator built on that same panel are registered. The window is not made here but by
 * the panel when first asked for.
 */
#include "modules/consumerank/controller/ConsumeRankCommand.h"

#include "modules/consumerank/model/ConsumeRankProxy.h"
#include "modules/consumerank/view/ConsumeRankMediator.h"
#include "modules/consumerank/view/ConsumeRankPanel.h"
#include "runtime/display/Container.h"
#include "runtime/mvc/Facade.h"

namespace kesra::consumerank {

void ConsumeRankCommand::execute(const rt::Notification& note) {
  const auto panel = rt::make<ConsumeRankPanel>();
  note.body.cast<rt::Container>()->addChild(panel);
  rt::facade().registerProxy(rt::make<ConsumeRankProxy>());
  rt::facade().registerMediator(rt::make<ConsumeRankMediator>(panel));
}

}  // namespace kesra::consumerank
