/*
 * Builds the revive countdown's panel on request, adds it to the root that the request names and
 * registers a mediator for it. The command itself only registers the handler that does this.
 */
#include "modules/revivetips/controller/ReviveTipsCommand.h"

#include "engine/display/Sprite.h"
#include "engine/utils/ValtekDebug.h"
#include "modules/revivetips/view/ReviveTipsMediator.h"
#include "modules/revivetips/view/ReviveTipsPanel.h"
#include "runtime/mvc/Facade.h"

namespace kesra::revivetips {
namespace {

class ReviveTipsCreateNotification : public BasicNotification {
 public:
  ReviveTipsCreateNotification() : BasicNotification(ReviveTipsCommand::NAME) {}

  void execute(const rt::Ref<BasicVO>& record) override {
    const auto request = record.as<CreatePanelVo>();
    // A body of another type is logged and nothing is made, since there is no root to add a panel
    // to.
    if (!request) {
      ValtekDebug::log("ERROR!!ReviveTipsCreateNotification;;data is null");
      return;
    }
    const auto panel = rt::make<ReviveTipsPanel>();
    request->root->addChild(panel);
    rt::facade().registerMediator(rt::make<ReviveTipsMediator>(panel));
  }
};

}  // namespace

ReviveTipsCommand::ReviveTipsCommand() { registerNotification(rt::make<ReviveTipsCreateNotification>()); }

}  // namespace kesra::revivetips
