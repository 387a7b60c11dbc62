/*
 * Sets up the cross-server war's windows and takes them down again, with one command class serving
 * both notifications. Starting adds each window with its mediator to the container from the body,
 * then registers the proxy and this same class under the removal name. Removal works from the
 * table of mediator names, so that table and the list of windows in start() must be kept in step.
 */
#include "modules/crossserverwar/controller/CrossServerWarCommand.h"

#include "modules/crossserverwar/controller/WarWindows.h"
#include "modules/crossserverwar/model/CrossServerProxy.h"
#include "modules/crossserverwar/view/CrossServerMediators.h"
#include "modules/crossserverwar/view/CrossServerRankWins.h"
#include "modules/crossserverwar/view/CrossServerReportWins.h"
#include "modules/crossserverwar/view/CrossServerStakeWins.h"
#include "modules/crossserverwar/view/CrossServerWarEntryMediator.h"
#include "modules/crossserverwar/view/CrossServerWarEntryWin.h"
#include "modules/crossserverwar/view/CrossServerWarInfoWin.h"

namespace kesra::crossserverwar {
namespace {

/// In the order of removal.
constexpr std::string_view kMediators[] = {
    CrossServerWarEntryMediator::NAME,        CrossServerWarInfoMediator::NAME,
    CrossServerWarLobbyMediator::NAME,        CrossServerWarMyMassElectionMediator::NAME,
    CrossServerWarMyStakeMediator::NAME,      CrossServerWarStakeMediator::NAME,
    CrossServerWarToastMediator::NAME,        CrossServerWarZhanBaoMediator::NAME,
    CrossServerWarBattleRankMediator::NAME,   CrossServerWarRankMediator::NAME,
    CrossServerWarBattleRecruitMediator::NAME};

}  // namespace

// Only DEL_CMD removes; a notification of any other name counts as a start and must bring the
// container as its body.
void CrossServerWarCommand::execute(const rt::Notification& note) { note.name == DEL_CMD ? remove() : start(note); }

void CrossServerWarCommand::start(const rt::Notification& note) {
  const auto container = note.body.cast<rt::Container>();
  // A window added to this list needs its mediator's NAME in kMediators too, as remove() hands
  // over no other record of what was made here.
  addWarWindow<CrossServerWarEntryWin, CrossServerWarEntryMediator>(container);
  addWarWindow<CrossServerWarLobbyWin, CrossServerWarLobbyMediator>(container);
  addWarWindow<CrossServerWarInfoWin, CrossServerWarInfoMediator>(container);
  addWarWindow<CrossServerWarMyMassElectionWin, CrossServerWarMyMassElectionMediator>(container);
  addWarWindow<CrossServerWarMyStakeWin, CrossServerWarMyStakeMediator>(container);
  addWarWindow<CrossServerWarStakeWin, CrossServerWarStakeMediator>(container);
  addWarWindow<CrossServerWarToastWin, CrossServerWarToastMediator>(container);
  addWarWindow<CrossServerWarZhanBaoWin, CrossServerWarZhanBaoMediator>(container);
  addWarWindow<CrossServerWarBattleRankWin, CrossServerWarBattleRankMediator>(container);
  addWarWindow<CrossServerWarBattlerRecruitWin, CrossServerWarBattleRecruitMediator>(container);
  addWarWindow<CrossServerWarRankWin, CrossServerWarRankMediator>(container);
  // Comes after the windows and mediators, so nothing that runs while they are being made can
  // count on this proxy being registered.
  rt::facade().registerProxy(rt::make<CrossServerProxy>());
  // Brings the removal notification back to execute(), where its name selects remove().
  rt::facade().registerCommand<CrossServerWarCommand>(DEL_CMD);
}

// Both command names go along with the mediators, so that the registrations made under them end as
// well.
void CrossServerWarCommand::remove() { removeWar(kMediators, INIT_CMD, DEL_CMD); }

}  // namespace kesra::crossserverwar
