/*
 * Fetches the library file named by the record's path and the library extension, makes its content
 * node and finishes through the base class.
 */
#include "res/preload/SWFDataLoader.h"

#include "res/container/BaseFileInfoVO.h"
#include "res/fetch/ValtekFileLoader.h"
#include "res/preload/PreloadVO.h"
#include "res/request/FileVO.h"
#include "runtime/art/ArtClip.h"
#include "runtime/art/ArtLibrary.h"
#include "runtime/core/Log.h"

namespace kesra {

rt::Ref<rt::Node> SWFDataLoader::contentOf(const rt::Ref<rt::ArtLibrary>& library) {
  return library->instantiate("valtek_all");
}

void SWFDataLoader::startLoad() {
  const std::string path = plv()->path() + std::string(rt::ArtLibrary::kExtension);
  const auto fetcher = rt::make<ValtekFileLoader>();
  fetcher_ = fetcher;
  fetcher->fileVO = FileVO::createFileGraphVO(FileType::kLibrary, plv()->key() + "swf", path);
  fetcher->fileVO->data = plv();
  fetcher->setCallback({this, &SWFDataLoader::onFetched});
  fetcher->startLoad();
}

void SWFDataLoader::onFetched(const rt::Ref<BaseFileInfoVO>& file) {
  // A record of another type, or one let go by dispose, ends here without an answer.
  if (!plv() || plv()->type != PreloadVO::kLibrary) return dispose();
  if (const auto library = file ? file->fileContent.as<rt::ArtLibrary>() : nullptr) {
    // contentOf throws when the symbol is absent; the error stops here, so finish still runs and
    // commc stays empty.
    rt::guarded("art library", [&] { plv()->commc = contentOf(library); });
  } else {
    fetcher_->rejectContent();
  }
  finish();
}

}  // namespace kesra
