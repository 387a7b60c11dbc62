/*
 * Loads art libraries with one request each and keeps the pending ones in loading_. Cancelling and
 * arriving both go through take(), which removes the entry and ends its waiting display, so
 * whichever comes first settles the load.
 */
#include "shell/game/LibraryPreloader.h"

#include <algorithm>

#include "engine/display/Graph.h"
#include "res/preload/NetHelper.h"
#include "res/preload/PreloadVO.h"
#include "res/preload/SWFDataLoader.h"
#include "res/request/ResVO.h"
#include "runtime/art/ArtLibrary.h"
#include "runtime/core/Log.h"
#include "ui/overlay/WaitHelper.h"

namespace kesra::game {
namespace {

constexpr int kLibrarySubType = 2;

}  // namespace

int LibraryPreloader::preLoadFunc(const rt::Ref<PreloadVO>& preload) {
  if (preload->type != PreloadVO::kLibrary) {
    NetHelper::getInstance()->loadPersonalAnimation(preload);
    return 0;
  }
  // Counting starts at 1, which leaves 0 free as the answer for loads that cannot be cancelled.
  const int index = preload->loadIndex = ++lastIndex_;
  preload->addPreLoadAnimation();
  if (preload->g) WaitHelper::getInstance()->showWait(preload->g);
  loading_.push_back(preload);

  const auto request = ResVO::createResLoad("pre_load_files");
  request->isNeedShowLoading = preload->isNeedShowLoading;
  if (preload->isNeedShowLoading) request->subType = kLibrarySubType;
  const std::string extension(rt::ArtLibrary::kExtension);
  // The preload travels with the file, and onLoaded() reads its index from there.
  request->addFile(FileType::kLibrary, preload->path() + extension, preload->key() + extension)->data = preload;
  request->send();
  return index;
}

void LibraryPreloader::cancel(int loadIndex) { take(loadIndex); }

void LibraryPreloader::onLoaded(const rt::Notification& note) {
  const auto request = note.body.cast<ResVO>();
  rt::guarded("library preload", [&] {
    const auto file = request->fileList.at(0);
    const auto preload = take(file->data.cast<PreloadVO>()->loadIndex);
    // Cancelled in the meantime: the library is dropped and nobody is answered.
    if (!preload) return;
    if (const auto library = file->library()) preload->commc = SWFDataLoader::contentOf(library);
    if (preload->commc && preload->g) preload->g->addChild(preload->commc);
    // Called even if no library came, so the requester hears of the end in either case.
    preload->answer();
    preload->data = {};
  });
  // Outside the guarded part, so that the request is released after an error as well.
  request->dispose();
}

rt::Ref<PreloadVO> LibraryPreloader::take(int loadIndex) {
  const auto found = std::ranges::find(loading_, loadIndex, &PreloadVO::loadIndex);
  if (found == loading_.end()) return nullptr;
  const auto preload = *found;
  loading_.erase(found);
  if (preload->g) WaitHelper::getInstance()->removeWait(preload->g);
  preload->removePreShow();
  return preload;
}

}  // namespace kesra::game
