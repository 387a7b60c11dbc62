#include "modules/crossserverwar/controller/CrossServerWarCommand.h"

#include "modules/crossserverwar/model/CrossServerProxy.h"
#include "modules/crossserverwar/view/CrossServerMediators.h"
#include "modules/crossserverwar/view/CrossServerRankWins.h"
#include "modules/crossserverwar/view/CrossServerReportWins.h"
#include "modules/crossserverwar/view/CrossServerStakeWins.h"
#include "modules/crossserverwar/view/CrossServerWarEntryMediator.h"
#include "modules/crossserverwar/view/CrossServerWarEntryWin.h"
#include "modules/crossserverwar/view/CrossServerWarInfoWin.h"
#include "runtime/display/Container.h"
#include "runtime/mvc/Facade.h"

namespace kesra::crossserverwar {
namespace {

template <class Window, class ForMediator>
void add(const rt::Ref<rt::Container>& container) {
  const auto window = rt::make<Window>();
  container->addChild(window);
  rt::facade().registerMediator(rt::make<ForMediator>(window));
}

/// In the order of removal.
constexpr std::string_view kMediators[] = {
    CrossServerWarEntryMediator::NAME,        CrossServerWarInfoMediator::NAME,
    CrossServerWarLobbyMediator::NAME,        CrossServerWarMyMassElectionMediator::NAME,
    CrossServerWarMyStakeMediator::NAME,      CrossServerWarStakeMediator::NAME,
    CrossServerWarToastMediator::NAME,        CrossServerWarZhanBaoMediator::NAME,
    CrossServerWarBattleRankMediator::NAME,   CrossServerWarRankMediator::NAME,
    CrossServerWarBattleRecruitMediator::NAME};

}  // namespace

void CrossServerWarCommand::execute(const rt::Notification& note) { note.name == DEL_CMD ? remove() : start(note); }

void CrossServerWarCommand::start(const rt::Notification& note) {
  const auto container = note.body.cast<rt::Container>();
  add<CrossServerWarEntryWin, CrossServerWarEntryMediator>(container);
  add<CrossServerWarLobbyWin, CrossServerWarLobbyMediator>(container);
  add<CrossServerWarInfoWin, CrossServerWarInfoMediator>(container);
  add<CrossServerWarMyMassElectionWin, CrossServerWarMyMassElectionMediator>(container);
  add<CrossServerWarMyStakeWin, CrossServerWarMyStakeMediator>(container);
  add<CrossServerWarStakeWin, CrossServerWarStakeMediator>(container);
  add<CrossServerWarToastWin, CrossServerWarToastMediator>(container);
  add<CrossServerWarZhanBaoWin, CrossServerWarZhanBaoMediator>(container);
  add<CrossServerWarBattleRankWin, CrossServerWarBattleRankMediator>(container);
  add<CrossServerWarBattlerRecruitWin, CrossServerWarBattleRecruitMediator>(container);
  add<CrossServerWarRankWin, CrossServerWarRankMediator>(container);
  rt::facade().registerProxy(rt::make<CrossServerProxy>());
  rt::facade().registerCommand<CrossServerWarCommand>(DEL_CMD);
}

void CrossServerWarCommand::remove() {
  for (const std::string_view name : kMediators) {
    if (rt::facade().hasMediator(name)) rt::facade().removeMediator(name);
  }
  rt::facade().removeCommand(DEL_CMD);
  rt::facade().removeCommand(INIT_CMD);
}

}  // namespace kesra::crossserverwar
