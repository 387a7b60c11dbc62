#include "modules/guy/controller/GuyModCommand.h"

#include "engine/display/Sprite.h"
#include "modules/guy/model/GuyModProxy.h"
#include "modules/guy/view/GuyModMediator.h"
#include "modules/guy/view/GuyModePanel.h"
#include "runtime/mvc/Facade.h"

namespace kesra::guy {
namespace {

/// Makes the panel in the container, then the proxy and the mediator. No window is made yet.
class InitGuyListNotification : public BasicNotification {
 public:
  InitGuyListNotification() : BasicNotification(GuyModCommand::NAME) {}

  void execute(const rt::Ref<BasicVO>& record) override {
    const auto request = record.as<CreatePanelVo>();
    if (!request) throw rt::Error("ERROR!!GuyModePanel;;data is null");
    const auto panel = rt::make<GuyModePanel>();
    request->root->addChild(panel);
    rt::facade().registerProxy(rt::make<GuyModProxy>());
    rt::facade().registerMediator(rt::make<GuyModMediator>(panel));
  }
};

}  // namespace

GuyModCommand::GuyModCommand() { registerNotification(rt::make<InitGuyListNotification>()); }

}  // namespace kesra::guy
