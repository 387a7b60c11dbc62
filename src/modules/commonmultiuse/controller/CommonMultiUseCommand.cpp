/*
 * Answers the create notification by building the dialog's panel, adding it to the root that the
 * request names and registering a mediator around it. The constructor registers the handler that
 * does this.
 */
#include "modules/commonmultiuse/controller/CommonMultiUseCommand.h"

#include "engine/display/Sprite.h"
#include "engine/utils/ValtekDebug.h"
#include "modules/commonmultiuse/view/CommonMultiUseMediator.h"
#include "modules/commonmultiuse/view/CommonMultiUsePanel.h"
#include "runtime/mvc/Facade.h"

namespace kesra::commonmultiuse {
namespace {

class CommonMultiUseCreateNotification : public BasicNotification {
 public:
  CommonMultiUseCreateNotification() : BasicNotification(CommonMultiUseCommand::NAME) {}

  void execute(const rt::Ref<BasicVO>& record) override {
    // A record of another type counts as no data: it is logged and nothing is built.
    const auto request = record.as<CreatePanelVo>();
    if (!request) {
      ValtekDebug::log("ERROR!!CommonMultiUseCreateNotification;;data is null");
      return;
    }
    const auto panel = rt::make<CommonMultiUsePanel>();
    request->root->addChild(panel);
    rt::facade().registerMediator(rt::make<CommonMultiUseMediator>(panel));
  }
};

}  // namespace

CommonMultiUseCommand::CommonMultiUseCommand() { registerNotification(rt::make<CommonMultiUseCreateNotification>()); }

}  // namespace kesra::commonmultiuse
