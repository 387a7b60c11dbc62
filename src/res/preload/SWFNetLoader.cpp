/*
 * Fetches the library at the requested path, makes the creation screen's clip from it and passes
 * that to the request's callback, then drops the callback and its owner.
 */
#include "res/preload/SWFNetLoader.h"

#include "res/UiServices.h"
#include "res/container/BaseFileInfoVO.h"
#include "res/fetch/ValtekFileLoader.h"
#include "res/request/FileVO.h"
#include "runtime/art/ArtLibrary.h"
#include "runtime/core/Clock.h"
#include "runtime/core/Log.h"

namespace kesra {

void SWFNetLoader::setCallback(const rt::Ref<LoadCreateResVO>& request) {
  request_ = *request;
  requester_ = request->callback.owner();
}

void SWFNetLoader::startLoad() {
  const std::string& path = request_.resPath;
  const auto fetcher = rt::make<ValtekFileLoader>();
  // The time in milliseconds makes the key differ between requests for one path made at different
  // moments.
  fetcher->fileVO = FileVO::createFileGraphVO(FileType::kLibrary, path + rt::toText(rt::now().ms), path);
  fetcher->setCallback({this, &SWFNetLoader::onFetched});
  fetcher->startLoad();
}

void SWFNetLoader::dispose() {
  request_.callback = {};
  requester_.reset();
}

void SWFNetLoader::onFetched(const rt::Ref<BaseFileInfoVO>& file) {
  // The callback runs inside the try as well, so its own errors are also logged and shown.
  try {
    request_.callback(file ? file->fileContent.cast<rt::ArtLibrary>()->instantiate("com.valtek.ks.CreatRole")
                           : nullptr);
  } catch (const std::exception& error) {
    rt::reportError("character creation art", error);
    uiServices().showInfoTxt(std::string("error: ") + error.what());
  }
  dispose();
}

}  // namespace kesra
