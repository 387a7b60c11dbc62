/*
 * Starts either recharge ranking through one template, which differs only in the panel, proxy and
 * mediator types it is given.
 */
#include "modules/chargerank/controller/ChargeRankCommand.h"

#include "modules/chargerank/model/ChargeRanking.h"
#include "modules/chargerank/view/ChargeRankMediator.h"
#include "modules/chargerank/view/ChargeRankPanel.h"
#include "runtime/display/Container.h"
#include "runtime/mvc/Facade.h"

namespace kesra::chargerank {

namespace {

// The mediator's constructor must take the very panel type that is made here, as the second
// ranking's does. The panel makes no window yet; that waits for its first use.
template <class Panel, class Proxy, class Mediator>
void start(const rt::Notification& note) {
  const auto panel = rt::make<Panel>();
  note.body.cast<rt::Container>()->addChild(panel);
  rt::facade().registerProxy(rt::make<Proxy>());
  rt::facade().registerMediator(rt::make<Mediator>(panel));
}

}  // namespace

void ChargeRankCommand::execute(const rt::Notification& note) {
  start<ChargeRankPanel, ChargeRankProxy, ChargeRankMediator>(note);
}

void ChargeRankTwoCommand::execute(const rt::Notification& note) {
  start<ChargeRankTwoPanel, ChargeRankTwoProxy, ChargeRankTwoMediator>(note);
}

}  // namespace kesra::chargerank
