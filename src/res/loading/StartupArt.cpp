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
  rt::Ref<rt::ArtLibrary> library;
  try {
    library = rt::ArtLibrary::load(file->unpackedPayload(), path);
  } catch (const rt::CodecError& error) {
    throw rt::Error(path + " is damaged: " + error.what());
  }
  // Its pictures are decoded only as they are shown, by handlers that cannot end the start: whatever is damaged is
  // found here, and named, so that the start ends in its failure instead of a screen that stays black.
  library->checkImages();
  library->install();
}

}  // namespace kesra
