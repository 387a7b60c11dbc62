#include "modules/chargerank/controller/ChargeRankCommand.h"

#include "modules/chargerank/model/ChargeRanking.h"
#include "modules/chargerank/view/ChargeRankMediator.h"
#include "modules/chargerank/view/ChargeRankPanel.h"
#include "runtime/display/Container.h"
#include "runtime/mvc/Facade.h"

namespace kesra::chargerank {

void ChargeRankCommand::start(const ChargeRanking& kind, const rt::Notification& note) {
  const auto panel = rt::make<ChargeRankPanel>(kind);
  note.body.cast<rt::Container>()->addChild(panel);
  rt::facade().registerProxy(rt::make<ChargeRankProxy>(kind));
  rt::facade().registerMediator(rt::make<ChargeRankMediator>(kind, panel));
}

void ChargeRankCommand::execute(const rt::Notification& note) { start(kFirstRanking, note); }

void ChargeRankTwoCommand::execute(const rt::Notification& note) { start(kSecondRanking, note); }

}  // namespace kesra::chargerank
