/*
 * Takes layout requests from a queue and carries each through loading, building and the caller's
 * callback. `serveQueue` starts a request; a layout that needs no files is built on the spot,
 * while for others a load request goes out and `onFiles` continues when the answer comes. `busy_`
 * marks a request in hand, from its start to `finish`, and `current_`, `layout_` and
 * `currentModuleName_` belong to that request alone. `serving_` keeps the starting loop from being
 * entered twice.
 */
#include "ui/mhelper/MHelperMediator.h"

#include <algorithm>

#include "data/model/ClientConfigVO.h"

#include "engine/utils/ValtekDebug.h"
#include "res/container/BaseFileInfoVO.h"
#include "res/loading/ResCommand.h"
#include "res/loading/ResMediator.h"
#include "res/request/FileVO.h"
#include "res/request/ResVO.h"
#include "res/shared/ResourceVO.h"
#include "runtime/core/Log.h"
#include "runtime/core/Text.h"
#include "ui/custom/BaseWin.h"
#include "ui/mhelper/ModuleDataFileVO.h"
#include "ui/mhelper/ModuleXMLHelper.h"
#include "ui/utils/ConstString.h"
#include "ui/utils/DisplayHelper.h"

namespace kesra {
namespace {

constexpr char kLoadKey[] = "module_ui";
constexpr char kFilesLoaded[] = "module_ui_back";
constexpr char kLayoutFolder[] = "images/valtekui/";
constexpr char kClipFolder[] = "images/mcFiles/";

/// The window's atlas, which draws its frames and buttons, did not come as a picture: its fetcher gave up on it, and
/// dropped a damaged copy. Without a clip's bundle a window lacks only that clip.
bool lacksArt(const ResVO& answer) {
  // The web build's first file is the bundle. Elsewhere the first file is the atlas picture only
  // if the layout names one; otherwise it may be a clip, or there may be no file at all, so the
  // name is checked before the list is touched.
  if (isWebBuild()) return !answer.fileList.at(0)->group();
  return !answer.data.cast<UIDataVO>()->moduleFileName.empty() && !answer.fileList.at(0)->image();
}

// The values of a layout's `loadintype` that show anything.
constexpr int kWithLoadingScreen = 2;
constexpr int kWithLoadingBackground = 3;

}  // namespace

MHelperMediator::MHelperMediator() : Mediator(NAME) {
  listen(ConstString::ANALYSIS_XML, {this, &MHelperMediator::onRequest});
  listen(kFilesLoaded, {this, &MHelperMediator::onFiles});
}

void MHelperMediator::onRequest(const rt::Notification& note) {
  if (note.body.size() == 0) return;
  // Slot 0 carries the layout's name, slot 3 the window and slot 4 an optional callback; anything
  // else in slot 4 leaves the callback empty.
  const rt::Value& callback = note.body[4];
  const rt::Callback<> then = callback.holds<rt::Callback<>>() ? callback.unbox<rt::Callback<>>() : rt::Callback<>();
  // The callback's owner is stored beside it so that it stays alive while the request waits.
  queue_.push_back({rt::toText(note.body[0]), note.body[3].cast<BaseWin>(), then, then.owner()});
  serveQueue();
}

// A nested call, for instance when a finished window's callback asks for another layout, returns
// at once and leaves the new request to the loop that is already running. The loop stops when a
// request has to wait for files, and `onFiles` calls in again later. A request whose start throws
// is finished here, so it can't block those behind it.
void MHelperMediator::serveQueue() {
  // A request may end, and others may arrive, while it is being started.
  if (std::exchange(serving_, true)) return;
  while (!busy_ && !queue_.empty()) {
    busy_ = true;
    current_ = std::move(queue_.front());
    queue_.pop_front();
    if (!rt::guarded("layout " + current_.moduleName, [this] { start(); })) finish();
  }
  serving_ = false;
}

void MHelperMediator::start() {
  const rt::Xml stored = ResourceVO::getXMLByModName(current_.moduleName);
  if (!stored) throw rt::Error(current_.moduleName + "没有找到,请找执行美术解决");
  layout_ = stored;
  // "shop.qdat" becomes "shop"; without the attribute the layout's own name serves as the bundle
  // name.
  const std::string bundle = rt::text::replaceFirst(layout_.child("TextureAtlas").attr("mdeFiles"), ".qdat", "");
  currentModuleName_ = bundle.empty() ? current_.moduleName : bundle;

  const rt::Ref<UIDataVO> files = ModuleXMLHelper::getInstance()->hasModuleFile(layout_);
  if (!files) {
    build(rt::make<ModuleDataFileVO>());
    return finish();
  }
  const rt::Ref<ResVO> request = loadRequest(files);
  const bool dims = request->isNeedShowLoading;
  rt::sendNotification(ResCommand::NAME, rt::ValueList{request});
  // The answer may arrive while the notification is still being sent. `finish` has then cleared
  // `busy_` and the loading screen has been told to hide, so showing it now would leave it up.
  if (dims && busy_) {
    rt::sendNotification(ResMediator::LOCK_LOADING_BG);
    rt::sendNotification(ResMediator::SHOW_LOADING_ICO);
  }
}

rt::Ref<ResVO> MHelperMediator::loadRequest(const rt::Ref<UIDataVO>& files) const {
  const rt::Ref<ResVO> request = ResVO::createResLoad(kLoadKey);
  const int display = layout_.child("TextureAtlas").integer("loadintype");
  request->mFile = true;
  request->isNeedShowLoading = display == kWithLoadingScreen || display == kWithLoadingBackground;
  request->isShowBg = display == kWithLoadingBackground;

  if (isWebBuild()) {
    request->addFile(FileType::kData, kLayoutFolder + currentModuleName_ + ".qdat", currentModuleName_);
    return request;
  }
  request->data = files;
  if (!files->moduleFileName.empty()) {
    request->addFile(FileType::kImage, kLayoutFolder + files->moduleFileName, currentModuleName_);
  }
  // The order matters: the picture, if there is one, comes first and the clips follow in list
  // order, because `parseResVO` matches files to items by position alone.
  for (int position = 0; const ItemObjDataVO& clip : files->mcFileList) {
    request->addFile(FileType::kBundle, kClipFolder + clip.n + ".valtek", clip.n + rt::toText(position++));
  }
  return request;
}

void MHelperMediator::onFiles(const rt::Notification& note) {
  // With no request in hand there is no window to build into, so the answer is dropped.
  if (!busy_) return;
  const auto answer = note.body.cast<ResVO>();
  // This has to be asked before the build, since `parseResVO` disposes of the answer. Missing art
  // only marks the window; the build still goes ahead.
  if (lacksArt(*answer)) {
    rt::log("layout " + current_.moduleName + ": its atlas could not be had");
    current_.window->markArtMissing();
  }
  buildFrom(answer);
  finish();
  rt::sendNotification(ResMediator::UNLOCK_LOADING_BG);
  rt::sendNotification(ResMediator::HIDE_LOADING_ICO);
  serveQueue();
}

// An exception is caught here, so `onFiles` goes on to `finish` and the next request even when the
// build fails. The callback must be set before either parse call, as both end by invoking it.
void MHelperMediator::buildFrom(const rt::Ref<ResVO>& answer) {
  rt::guarded("layout " + current_.moduleName, [&] {
    const auto files = rt::make<ModuleDataFileVO>();
    files->setCallback({this, &MHelperMediator::build});
    isWebBuild() ? files->parse(answer->fileList.at(0)->group()) : files->parseResVO(answer);
  });
}

// `init` reads the window and the layout from `files`, so they are filled in first; it also cuts
// the module atlas before the widgets are made. The caller's callback comes last, when the window
// has its dictionary and `initBuilt` has run.
void MHelperMediator::build(const rt::Ref<ModuleDataFileVO>& files) {
  for (const auto& file : files->fileListData) ValtekDebug::log(file->fileName);
  files->pTextureAtlas = resources()->PUBLIC_TEXTUREATLAS;
  files->moduleName = currentModuleName_;
  files->baseContainer = current_.window;
  files->moduleXML = layout_;
  files->init(clientConfig()->platform);

  current_.window->dic = DisplayHelper::initModule(files);
  current_.window->initBuilt();
  current_.then();
}

// Clearing `current_` also lets go of the window, the callback and its owner. A second call does
// no harm.
void MHelperMediator::finish() {
  busy_ = false;
  currentModuleName_ = kIdle;
  current_ = {};
  layout_ = {};
}

}  // namespace kesra
