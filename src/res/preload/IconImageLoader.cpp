/*
 * Fetches one picture by the record's path plus an extension, stores the bitmap in the record and
 * answers through the base class, leaving the display to others.
 */
#include "res/preload/IconImageLoader.h"

#include "res/container/BaseFileInfoVO.h"
#include "res/fetch/ValtekFileLoader.h"
#include "res/preload/PreloadVO.h"
#include "res/request/FileVO.h"
#include "runtime/display/Bitmap.h"

namespace kesra {

void IconImageLoader::startLoad() {
  const std::string path = plv()->path() + (plv()->imageType == PreloadVO::kJpg ? ".jpg" : ".png");
  const auto fetcher = rt::make<ValtekFileLoader>();
  // Kept before the start, because onFetched uses it and may run inside startLoad.
  fetcher_ = fetcher;
  fetcher->fileVO = FileVO::createFileGraphVO(FileType::kImage, plv()->key() + "image", path);
  fetcher->setCallback({this, &IconImageLoader::onFetched});
  fetcher->startLoad();
}

void IconImageLoader::onFetched(const rt::Ref<BaseFileInfoVO>& file) {
  // Empty after dispose: a late file is ignored.
  if (!plv()) return;
  plv()->bitmap = file ? file->fileContent.as<rt::Bitmap>() : nullptr;
  if (!plv()->bitmap) fetcher_->rejectContent();
  finish();
}

}  // namespace kesra
