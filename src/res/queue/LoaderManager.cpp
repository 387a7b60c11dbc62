/*
 * Each request waits in `list_` until `serveWaiting` hands it to `start`, which builds a `Queup`
 * with one loader per file and listens to it. While the queue runs, its events become `ActionVO`
 * messages for the display. At the end `onComplete` copies the contents into the request, answers
 * it and calls `serveWaiting` again. Two flags steer this: `isLoading_` spans one request up to
 * its answer, and `isServing_` marks that the serving loop is already on the stack.
 */
#include "res/queue/LoaderManager.h"

#include <utility>

#include "data/model/ClientConfigVO.h"
#include "res/queue/BasicDataLoader.h"
#include "res/queue/BasicXMLLoader.h"
#include "res/queue/Queup.h"
#include "res/request/ActionVO.h"
#include "res/request/ResVO.h"
#include "runtime/core/Log.h"

namespace kesra {

namespace {

/// The value of the setting `cer` that shows each file's own bytes in place of the whole request's ratio.
constexpr int kProgressPerFile = 1;

rt::Ref<IFileItem> makeLoader(const FileInfoVO& file) {
  switch (file.fileType) {
    case FileType::kLibrary:
      return rt::make<DatSWFLoader>(file.address());
    case FileType::kImage:
      return rt::make<DatImageLoader>(file.address());
    case FileType::kXml:
      return rt::make<BasicXMLLoader>(file.address());
    case FileType::kData:
    case FileType::kBundle:
      return rt::make<SimpleDataLoader>(file.address());
    default:
      return nullptr;
  }
}

// A file of unknown type is logged and left out, so its request is still answered, with that
// content empty. If no file is left, the queue is empty and completes as soon as it is loaded.
void addLoader(Queup& queue, const rt::Ref<FileInfoVO>& file, const std::string& key) {
  const auto loader = makeLoader(*file);
  if (!loader) {
    rt::reportMissing("file", file->originalPath() + " (no loader for type " + rt::toText(file->fileType) + ")");
    return;
  }
  loader->fileName = file->fileShowName();
  loader->filePath = file->originalPath();
  loader->fileKey = key;
  loader->fileType = file->fileType;
  loader->setLoadFileInfo(file);
  queue.addToQue(loader);
}

// The cast relies on `addLoader` being the one that fills these queues, with file items alone.
rt::Value contentUnder(const Queup& queue, const std::string& key) {
  for (const auto& item : queue.que()) {
    const auto loader = item.cast<IFileItem>();
    if (loader->fileKey == key) return loader->fileData;
  }
  return {};
}

void fillIn(ResVO& request, const Queup& queue) {
  if (!request.mFile) {
    request.fileData = contentUnder(queue, queue.loadKey);
    return;
  }
  for (const auto& file : request.fileList) file->fileData = contentUnder(queue, file->fileKey);
}

}  // namespace

void LoaderManager::load(const rt::Ref<ResVO>& request) {
  // The entry also holds the callback's owner, so the requester stays alive until its answer, even
  // when nobody else keeps it.
  list_.push_back({request, request->back.owner()});
  serveWaiting();
}

void LoaderManager::dispose() {
  sendNotification_ = {};
  display_ = {};
}

// A request of local files is answered inside `start`; the loop, not a nested call, then takes the next.
void LoaderManager::serveWaiting() {
  // A nested call leaves at once: the loop further up the stack checks `list_` again on its next
  // turn and finds the new entry.
  if (std::exchange(isServing_, true)) return;
  while (!isLoading_ && !list_.empty()) start(list_.front().request);
  isServing_ = false;
  if (!isLoading_) show(rt::make<ActionVO>(ActionVO::kHide));
}

void LoaderManager::start(rt::Ref<ResVO> request) {
  isLoading_ = true;
  const auto action = rt::make<ActionVO>(request->isNeedShowLoading ? ActionVO::kShow : ActionVO::kHide);
  action->isInGroup = request->isInGroup;
  action->isShowBg = request->isShowBg;
  action->point = request->point;
  show(action);

  queue_ = rt::make<Queup>();
  queue_->loadKey = request->loadKey;
  queue_->point = request->point;
  // The listeners go on before `load`, because an empty queue or one of local files reports its
  // end inside that call.
  queue_->on(NetEvent::LOAD_START, {this, &LoaderManager::onFileStart});
  queue_->on(NetEvent::LOAD_PROGRESS, {this, &LoaderManager::onProgress});
  queue_->on(NetEvent::LOAD_COMPLETE, {this, &LoaderManager::onComplete});
  if (request->mFile) {
    // `addToQue` appends, so this walk from the back loads the last entry first: a, b, c are
    // fetched as c, b, a.
    for (auto file = request->fileList.rbegin(); file != request->fileList.rend(); ++file) {
      addLoader(*queue_, *file, (*file)->fileKey);
    }
  } else {
    addLoader(*queue_, request, request->loadKey);
  }
  queue_->load();
}

void LoaderManager::onFileStart() {
  const auto action = rt::make<ActionVO>(ActionVO::kFileStarts);
  action->currentNum = queue_->currentNum();
  action->totalNum = queue_->totalNum();
  action->fileName = queue_->currentFileName();
  show(action);
}

void LoaderManager::onProgress() {
  const auto action = rt::make<ActionVO>(ActionVO::kProgress);
  action->bytesLoaded = queue_->bytesLoaded();
  action->bytesTotal = queue_->bytesTotal();
  double fraction = 0;
  // Per file, 512 of 2048 bytes show as 25, and the bar starts over with each file. While the
  // total is unknown it stays at 0.
  if (clientConfig()->cer == kProgressPerFile) {
    if (action->bytesTotal > 0) fraction = action->bytesLoaded / action->bytesTotal;
    action->speedString = queue_->speedStr();
  } else {
    fraction = queue_->ratioLoaded();
  }
  action->percent = rt::toInt(fraction * 100);
  show(action);
}

void LoaderManager::onComplete() {
  const Pending served = std::move(list_.front());
  list_.pop_front();
  const auto queue = std::exchange(queue_, nullptr);
  queue->offAll(this);
  // Must come before `dispose`, which drops the contents that the items hold.
  fillIn(*served.request, *queue);
  queue->dispose();
  // `isLoading_` is still true here, so a request sent by the answer only joins `list_`. An
  // exception that got past this line would leave the flag set, and no waiting request would
  // start.
  rt::guarded("load answer", [&] { answer(served.request); });

  isLoading_ = false;
  const auto done = rt::make<ActionVO>(ActionVO::kProgress);
  done->percent = 100;
  done->bytesLoaded = done->bytesTotal = 1;
  show(done);
  serveWaiting();
}

// The callback wins over the notification. With key "rank_art" and no callback the name is
// "rank_art_back"; with neither, nothing is sent.
void LoaderManager::answer(const rt::Ref<ResVO>& request) const {
  if (request->back) {
    request->back(request);
  } else if (!request->loadKey.empty()) {
    sendNotification_(request->loadKey + "_back", request);
  }
}

void LoaderManager::show(const rt::Ref<ActionVO>& action) const {
  rt::guarded("loading display", [&] { display_(action); });
}

}  // namespace kesra
