/*
 * Brings the activity module to life: a single command, known by the module's name, takes a
 * CreatePanelVo, adds a new panel to its root, and registers a proxy and a mediator that holds
 * that panel.
 */
#include "modules/activitymod/controller/ActivityModCommand.h"

#include "runtime/core/Error.h"

#include "engine/display/Sprite.h"
#include "modules/activitymod/model/ActivityModProxy.h"
#include "modules/activitymod/view/ActivityModMediator.h"
#include "modules/activitymod/view/ActivityModPanel.h"
#include "runtime/mvc/Facade.h"

namespace kesra::activitymod {
namespace {

class InitActivityModCommand : public BasicNotification {
 public:
  InitActivityModCommand() : BasicNotification(ActivityModCommand::NAME) {}

  void execute(const rt::Ref<BasicVO>& record) override {
    const auto request = record.as<CreatePanelVo>();
    // A missing body and a body of another type both end here, before a panel is added or anything
    // is registered.
    if (!request) throw rt::Error("ERROR!!ActivityModePanel;;data is null");
    const auto panel = rt::make<ActivityModPanel>();
    request->root->addChild(panel);
    rt::facade().registerProxy(rt::make<ActivityModProxy>());
    rt::facade().registerMediator(rt::make<ActivityModMediator>(panel));
  }
};

}  // namespace

ActivityModCommand::ActivityModCommand() { registerNotification(rt::make<InitActivityModCommand>()); }

}  // namespace kesra::activitymod
