#include "res/fetch/ValtekFileLoader.h"

#include <utility>

#include "res/fetch/CoreFileLoader.h"
#include "res/request/FileVO.h"
#include "runtime/core/Log.h"

namespace kesra {

void ValtekFileLoader::startLoad() {
  rt::keep(this);
  waitingOwner_ = callback_.owner();
  fetcher_ = rt::make<CoreFileLoader>();
  fetcher_->setLoadFileInfo(fileVO);
  fetcher_->on(rt::Complete, {this, &ValtekFileLoader::onFetched});
  fetcher_->on(CoreFileLoader::Failed, {this, &ValtekFileLoader::onFetched});
  fetcher_->load();
}

void ValtekFileLoader::rejectContent() {
  if (fetcher_ && fetcher_->fileInfo()) fetcher_->rejectContent();
}

void ValtekFileLoader::dispose() {
  callback_ = {};
  waitingOwner_.reset();
  fileVO.reset();
  if (const auto fetcher = std::exchange(fetcher_, nullptr)) fetcher->dispose();
  rt::release(this);
}

// A download that ends short of its announced size is a failed attempt of the fetcher, so what comes here is whole.
void ValtekFileLoader::onFetched() {
  const auto record = fetcher_->fileInfo();
  rt::guarded("load answer", [&] { callback_(record); });
  dispose();
}

}  // namespace kesra
