/*
 * Sets up the shared services, makes the topmost node and starts it on the stage.
 */
#include "shell/StartClient.h"

#include "res/loading/StartupArt.h"
#include "res/native/PlatInfoManager.h"
#include "runtime/core/App.h"
#include "runtime/display/Stage.h"
#include "shell/Kesra_Pro.h"
#include "shell/StorageWatch.h"
#include "shell/Wiring.h"

namespace kesra {

rt::Ref<Kesra_Pro> makeClient() {
  // Comes first, so that a write refused during the steps below is already reported.
  rt::instance<StorageWatch>().start();
  wireClient();
  PlatInfoManager::getInstance()->initPlatInfo();
  installStartupArt();
  return rt::make<Kesra_Pro>();
}

void startClient(rt::Ref<Kesra_Pro> client) {
  if (!client) client = makeClient();
  // Must precede the start, which uses the node's stage at once.
  rt::stage()->addChild(client);
  client->start();
}

}  // namespace kesra
