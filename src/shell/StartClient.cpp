#include "shell/StartClient.h"

#include "res/container/BaseFileInfoVO.h"
#include "res/native/PlatInfoManager.h"
#include "runtime/art/ArtLibrary.h"
#include "runtime/display/Stage.h"
#include "runtime/io/Storage.h"
#include "shell/Kesra_Pro.h"
#include "shell/Wiring.h"

namespace kesra {
namespace {

/// The art of the screens that show before anything can be loaded, and of the loading displays themselves.
void installStartupArt() {
  const std::string path = "assets/startup" + std::string(rt::ArtLibrary::kExtension);
  const auto file = BaseFileInfoVO::parse(rt::Storage::package().read(path)).as<ValtekFileInfoVO>();
  if (!file) throw rt::Error(path + " is damaged");
  rt::ArtLibrary::load(file->unpackedPayload())->install();
}

}  // namespace

void startClient() {
  wireClient();
  PlatInfoManager::getInstance()->initPlatInfo();
  installStartupArt();

  const auto client = rt::make<Kesra_Pro>();
  rt::stage()->addChild(client);
  client->start();
}

}  // namespace kesra
