/*
 * Sets up and takes down the faction war with one command class that serves two notification
 * names. start puts the five windows with their mediators into the container from the notification
 * and registers DEL_CMD; remove hands the mediators' names and both command names to removeWar.
 */
#include "modules/forceswar/controller/ForcesWarCommand.h"

#include "modules/crossserverwar/controller/WarWindows.h"
#include "modules/forceswar/view/ForcesMediators.h"
#include "modules/forceswar/view/ForcesWarEntryMediator.h"
#include "modules/forceswar/view/ForcesWarEntryWin.h"
#include "modules/forceswar/view/ForcesWarFightWin.h"
#include "modules/forceswar/view/ForcesWarReportWins.h"
#include "modules/forceswar/view/ForcesWarStakeWin.h"

namespace kesra::forceswar {
namespace {

/// In the order of removal.
constexpr std::string_view kMediators[] = {ForcesWarFightMediator::NAME, ForcesWarStakeMediator::NAME,
                                           ForcesWarStarMediator::NAME, ForcesWarEntryMediator::NAME,
                                           ForcesWarInfoMediator::NAME};

}  // namespace

// Every name other than DEL_CMD starts the war.
void ForcesWarCommand::execute(const rt::Notification& note) { note.name == DEL_CMD ? remove() : start(note); }

void ForcesWarCommand::start(const rt::Notification& note) {
  const auto container = note.body.cast<rt::Container>();
  crossserverwar::addWarWindow<ForcesWarFightWin, ForcesWarFightMediator>(container);
  crossserverwar::addWarWindow<ForcesWarEntryWin, ForcesWarEntryMediator>(container);
  crossserverwar::addWarWindow<ForcesWarStakeWin, ForcesWarStakeMediator>(container);
  crossserverwar::addWarWindow<ForcesWarStarWin, ForcesWarStarMediator>(container);
  crossserverwar::addWarWindow<ForcesWarInfoWin, ForcesWarInfoMediator>(container);
  // Registered here and not earlier, so there is a removal command only once the windows have been
  // made.
  rt::facade().registerCommand<ForcesWarCommand>(DEL_CMD);
}

// INIT_CMD goes as well, so it has to be registered again before another start.
void ForcesWarCommand::remove() { crossserverwar::removeWar(kMediators, INIT_CMD, DEL_CMD); }

}  // namespace kesra::forceswar
