/*
 * Builds the module's windows and later takes their mediators down, both through one command class
 * registered under two names. Starting fills the container first and registers the delete name
 * last, so the notification that undoes the work is answered only once the work is done. Removal
 * withdraws both names.
 */
#include "modules/sundry/controller/SundryCommand.h"

#include "modules/sundry/view/ContinuousWin.h"
#include "modules/sundry/view/EnlistWin.h"
#include "modules/sundry/view/ForcesWin.h"
#include "modules/sundry/view/IntegralWin.h"
#include "modules/sundry/view/PartnerRechargeWin.h"
#include "modules/sundry/view/ShopWin.h"
#include "modules/sundry/view/SnowMediator.h"
#include "modules/sundry/view/SundryMediators.h"
#include "modules/sundry/view/SwapWin.h"
#include "runtime/display/Container.h"
#include "runtime/mvc/Facade.h"

namespace kesra::sundry {
namespace {

/// Each window is made, added to the container, and its mediator registered, in this order.
template <class Window, class ForMediator>
void add(const rt::Ref<rt::Container>& container) {
  const auto window = rt::make<Window>();
  container->addChild(window);
  rt::facade().registerMediator(rt::make<ForMediator>(window));
}

// Names the mediators that start() registers. A window added there needs its mediator's name here
// too, or remove() leaves that mediator registered.
constexpr std::string_view kMediators[] = {EnlistMediator::NAME, HanrenMediator::NAME,   ChijiuMediator::NAME,
                                           SwapMediator::NAME,   ForcesMediator::NAME,   ContinuousMediator::NAME,
                                           ShopMediator::NAME,   IntegralMediator::NAME, SnowMediator::NAME};

}  // namespace

// Any name other than the delete name starts the windows.
void SundryCommand::execute(const rt::Notification& note) { note.name == DELETE_NAME ? remove() : start(note); }

void SundryCommand::start(const rt::Notification& note) {
  const auto container = note.body.cast<rt::Container>();
  add<ContinuousWin, ContinuousMediator>(container);
  add<ForcesWin, ForcesMediator>(container);
  add<ShopWin, ShopMediator>(container);
  add<SwapWin, SwapMediator>(container);
  add<IntegralWin, IntegralMediator>(container);
  add<SnowWin, SnowMediator>(container);
  add<ChijiuWin, ChijiuMediator>(container);
  add<HanrenWin, HanrenMediator>(container);
  add<EnlistWin, EnlistMediator>(container);
  rt::facade().registerCommand<SundryCommand>(DELETE_NAME);
}

void SundryCommand::remove() {
  for (const std::string_view name : kMediators) {
    // A mediator that is already gone is passed over, so the rest are still removed.
    if (rt::facade().hasMediator(name)) rt::facade().removeMediator(name);
  }
  rt::facade().removeCommand(DELETE_NAME);
  rt::facade().removeCommand(NAME);
}

}  // namespace kesra::sundry
