/*
 * The command registers one notification, whose execution puts a new panel into the requested
 * container and then registers the proxy and the mediator that serve it.
 */
#include "modules/onhook/controller/OnHookModCommand.h"

#include "engine/display/Sprite.h"
#include "engine/utils/ValtekDebug.h"
#include "modules/onhook/model/OnHookModProxy.h"
#include "modules/onhook/view/OnHookModMediator.h"
#include "modules/onhook/view/OnHookModePanel.h"
#include "runtime/mvc/Facade.h"
#include "ui/basic/Requests.h"

namespace kesra::onhook {
namespace {

/// Builds the module in the container of a CreatePanelVo.
class OnHookCreateNotification : public BasicNotification {
 public:
  OnHookCreateNotification() : BasicNotification(OnHookNote::COMMAND) {}

  void execute(const rt::Ref<BasicVO>& record) override {
    const auto request = record.as<CreatePanelVo>();
    // A body of another type or a request without a root ends here with a log entry, before
    // anything is built or registered.
    if (!request || !request->root) {
      ValtekDebug::log("ERROR!!OnHookModCommand without a container");
      return;
    }
    const auto panel = rt::make<OnHookModePanel>();
    request->root->addChild(panel);
    // The proxy goes first, so it is already registered when the mediator, which holds the panel,
    // comes in.
    rt::facade().registerProxy(rt::make<OnHookModProxy>());
    rt::facade().registerMediator(rt::make<OnHookModMediator>(panel));
  }
};

}  // namespace

OnHookModCommand::OnHookModCommand() { registerNotification(rt::make<OnHookCreateNotification>()); }

}  // namespace kesra::onhook
