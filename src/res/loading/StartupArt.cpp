#include "res/loading/StartupArt.h"

#include "res/container/BaseFileInfoVO.h"
#include "runtime/art/ArtLibrary.h"
#include "runtime/codec/CodecError.h"
#include "runtime/io/Storage.h"

namespace kesra {

void installStartupArt() {
  const std::string path = "assets/startup" + std::string(rt::ArtLibrary::kExtension);
  const auto file = BaseFileInfoVO::parse(rt::Storage::package().read(path)).as<ValtekFileInfoVO>();
  if (!file) throw rt::Error(path + " is damaged");
  try {
    // Its pictures are decoded as they are shown, and one that is damaged names the file then.
    rt::ArtLibrary::load(file->unpackedPayload(), path)->install();
  } catch (const rt::CodecError& error) {
    throw rt::Error(path + " is damaged: " + error.what());
  }
}

}  // namespace kesra
