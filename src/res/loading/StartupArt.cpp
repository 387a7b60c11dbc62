#include "res/loading/StartupArt.h"

#include "res/container/BaseFileInfoVO.h"
#include "runtime/art/ArtLibrary.h"
#include "runtime/io/Storage.h"

namespace kesra {

void installStartupArt() {
  const std::string path = "assets/startup" + std::string(rt::ArtLibrary::kExtension);
  const auto file = BaseFileInfoVO::parse(rt::Storage::package().read(path)).as<ValtekFileInfoVO>();
  if (!file) throw rt::Error(path + " is damaged");
  rt::ArtLibrary::load(file->unpackedPayload())->install();
}

}  // namespace kesra
