#include "modules/forceswar/controller/ForcesWarCommand.h"

#include "modules/forceswar/view/ForcesMediators.h"
#include "modules/forceswar/view/ForcesWarEntryMediator.h"
#include "modules/forceswar/view/ForcesWarEntryWin.h"
#include "modules/forceswar/view/ForcesWarFightWin.h"
#include "modules/forceswar/view/ForcesWarReportWins.h"
#include "modules/forceswar/view/ForcesWarStakeWin.h"
#include "runtime/display/Container.h"
#include "runtime/mvc/Facade.h"

namespace kesra::forceswar {
namespace {

template <class Window, class ForMediator>
void add(const rt::Ref<rt::Container>& container) {
  const auto window = rt::make<Window>();
  container->addChild(window);
  rt::facade().registerMediator(rt::make<ForMediator>(window));
}

/// In the order of removal.
constexpr std::string_view kMediators[] = {ForcesWarFightMediator::NAME, ForcesWarStakeMediator::NAME,
                                           ForcesWarStarMediator::NAME, ForcesWarEntryMediator::NAME,
                                           ForcesWarInfoMediator::NAME};

}  // namespace

void ForcesWarCommand::execute(const rt::Notification& note) { note.name == DEL_CMD ? remove() : start(note); }

void ForcesWarCommand::start(const rt::Notification& note) {
  const auto container = note.body.cast<rt::Container>();
  add<ForcesWarFightWin, ForcesWarFightMediator>(container);
  add<ForcesWarEntryWin, ForcesWarEntryMediator>(container);
  add<ForcesWarStakeWin, ForcesWarStakeMediator>(container);
  add<ForcesWarStarWin, ForcesWarStarMediator>(container);
  add<ForcesWarInfoWin, ForcesWarInfoMediator>(container);
  rt::facade().registerCommand<ForcesWarCommand>(DEL_CMD);
}

void ForcesWarCommand::remove() {
  for (const std::string_view name : kMediators) {
    if (rt::facade().hasMediator(name)) rt::facade().removeMediator(name);
  }
  rt::facade().removeCommand(DEL_CMD);
  rt::facade().removeCommand(INIT_CMD);
}

}  // namespace kesra::forceswar
