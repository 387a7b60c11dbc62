#include "shell/main/MainCommand.h"

#include "runtime/mvc/Facade.h"
#include "runtime/mvc/Proxy.h"
#include "shell/main/MainMediator.h"
#include "shell/main/MainPanel.h"

namespace kesra::main {
namespace {

/// The module keeps its data in the model, so its proxy has none.
struct MainProxy : rt::Proxy {
  MainProxy() : rt::Proxy("MainProxy") {}
};

}  // namespace

void MainCommand::execute(const rt::Notification& notification) {
  if (const auto running = rt::facade().retrieveMediator<MainMediator>()) return running->logInAgain();
  const auto panel = rt::make<MainPanel>();
  notification.body.cast<Sprite>()->addChild(panel);
  rt::facade().registerMediator(rt::make<MainMediator>(panel));
  rt::facade().registerProxy(rt::make<MainProxy>());
}

}  // namespace kesra::main
