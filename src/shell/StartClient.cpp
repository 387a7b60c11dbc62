#include "shell/StartClient.h"

#include "res/loading/StartupArt.h"
#include "res/native/PlatInfoManager.h"
#include "runtime/core/App.h"
#include "runtime/display/Stage.h"
#include "shell/Kesra_Pro.h"
#include "shell/StorageWatch.h"
#include "shell/Wiring.h"

namespace kesra {

void startClient() {
  rt::instance<StorageWatch>().start();
  wireClient();
  PlatInfoManager::getInstance()->initPlatInfo();
  installStartupArt();

  const auto client = rt::make<Kesra_Pro>();
  rt::stage()->addChild(client);
  client->start();
}

}  // namespace kesra
