/*
 * Runs two independent loading jobs. Icon requests come in through the `IconHelper` slot as a
 * notification, join `queue_`, and leave it one at a time into `loading_`; the picture comes from
 * `buffer_` or from a file request whose answer returns as another notification. `shown_` records
 * what lies on which widget, for the wait clip and the finished icon alike, so a new icon can
 * replace the old one. Files for `GameResXMLManager` bypass this queue and go back to that
 * manager.
 */
#include "res/icon/QelModuleMediator.h"

#include <algorithm>
#include <utility>

#include "engine/FZObj.h"
#include "engine/display/MovieClip.h"
#include "engine/textures/TextureAtlas.h"
#include "mdata/MessageVO.h"
#include "res/animation/AnimationManager.h"
#include "res/animation/GameResXMLManager.h"
#include "res/request/ResVO.h"
#include "res/util/DisplayUtil.h"
#include "runtime/core/Log.h"
#include "runtime/core/Text.h"
#include "runtime/display/Picture.h"

namespace kesra {

namespace {

constexpr std::string_view kWaitClipBundle = "animation/com.quorin.swc.CARD48";
constexpr int kWaitClipFps = 24;

/// A network message stands for the data of its body.
rt::Value bodyOf(const rt::Notification& notification) {
  const auto message = notification.body.as<MessageVO>();
  return message ? rt::Value(message->contentData.bytes()) : notification.body;
}

bool canCarryIcon(const rt::Ref<rt::Node>& widget) { return widget && widget->parent(); }

void attachIcon(const IconRequest& request) {
  const auto& icon = request.content;
  const auto& widget = request.comp;
  icon->setScale(request.scale);
  if (request.bAddToComp) {
    icon->setPosition(0, 0);
    widget.cast<rt::Container>()->addChild(icon);
    return;
  }
  // Centres by half the difference: a widget at x 100, 60 wide, puts an icon 40 wide at 100 + 20 /
  // 2 = 110.
  icon->setPosition(widget->x() + (widget->width() - icon->width()) / 2,
                    widget->y() + (widget->height() - icon->height()) / 2);
  widget->parent()->addChildAt(icon, widget->parent()->getChildIndex(widget) + 1);
}

}  // namespace

QelModuleMediator::QelModuleMediator() : Mediator(NAME) {
  listen(kSetIcon, {this, &QelModuleMediator::onSetIcon});
  listen("componenttSetIconLoading_back", {this, &QelModuleMediator::onIconLoaded});
  listen("loadSrcAndXML_back", {this, &QelModuleMediator::onFilesLoaded});
  GameResXMLManager::instance()->m_LoadFile = {this, &QelModuleMediator::loadFile};
  IconHelper::slots().m_SetIcon = {this, &QelModuleMediator::setIcon};
  IconHelper::slots().clearAllBuffer = {this, &QelModuleMediator::clearAllBuffer};
}

void QelModuleMediator::onRegister() {
  AnimationManager::getInstance()->loadAnimationRes(
      AnimationFileVO::createAFV(kWaitClipBundle, AnimationFileVO::kAtlas, {this, &QelModuleMediator::onWaitAtlas}));
}

std::vector<std::string> QelModuleMediator::bufferedUrls() const {
  std::vector<std::string> urls;
  for (const auto& [url, bitmap] : buffer_) urls.push_back(url);
  return urls;
}

void QelModuleMediator::loadFile(const std::string& xmlPath, const std::string& imagePath,
                                 const std::vector<std::string>& nodeKeys) {
  // With both paths the pair is loaded as an atlas bundle, named by the image path without its
  // last four characters: "ui/a.png" gives "ui/a".
  if (!xmlPath.empty() && !imagePath.empty()) {
    const auto handOver = [](const rt::Ref<AnimationFileVO>& bundle) {
      GameResXMLManager::instance()->onFileLoadComplete(bundle);
    };
    const auto request =
        AnimationFileVO::createAFV(rt::text::slice(imagePath, 0, -4), AnimationFileVO::kAtlas, handOver);
    request->keyList = rt::text::join(nodeKeys, ",");
    return AnimationManager::getInstance()->loadAnimationRes(request);
  }
  const auto request = ResVO::createResLoad("loadSrcAndXML");
  request->mFile = true;
  if (!xmlPath.empty()) request->addFile(FileType::kXml, xmlPath);
  if (!imagePath.empty()) request->addFile(FileType::kImage, imagePath);
  request->send();
}

void QelModuleMediator::onFilesLoaded(const rt::Notification& notification) {
  const auto request = bodyOf(notification).cast<ResVO>();
  const auto xml = request->fileOfType(FileType::kXml);
  const auto image = request->fileOfType(FileType::kImage);
  GameResXMLManager::instance()->onFileLoadComplete(xml ? xml->fileData : rt::Value(),
                                                    image ? image->image() : nullptr);
}

void QelModuleMediator::onWaitAtlas(const rt::Ref<AnimationFileVO>& answer) { waitAtlas_ = answer->textureAtlas; }

void QelModuleMediator::onSetIcon(const rt::Notification& notification) {
  const auto request = bodyOf(notification).cast<IconRequest>();
  request->type = "icon";
  // For a widget with an entry, the new url is recorded before its picture arrives, so a repeat of
  // that url is dropped while the first is still loading.
  if (const auto shown = findShown(request->comp); shown != shown_.end()) {
    if (shown->url == request->url) return;
    shown->url = request->url;
  }
  request->bLoaded = false;
  if (request->loadingDisplay) showWaitClip(request);
  queue_.push_back(request);
  loadNextIcon();
}

void QelModuleMediator::showWaitClip(const rt::Ref<IconRequest>& request) {
  // The wait clip is optional: until its atlas has arrived, the icon loads without one.
  if (!waitAtlas_ || !canCarryIcon(request->comp)) return;
  const auto clip = waitAtlas_->mc(kWaitClipFps);
  request->content = clip;
  place(request);
  FZObj::getInstance()->mJuggler->add(clip);
}

void QelModuleMediator::loadNextIcon() {
  // An icon still loading stops the loop; a removal or a buffered picture is finished at once and
  // lets it go on. Removals wait in the queue too, so they keep their order among the requests.
  while (!loading_ && !queue_.empty()) {
    const auto request = queue_.front();
    queue_.pop_front();
    if (request->url.empty() || !request->comp) {
      removeIconOf(request->comp);
      continue;
    }
    // Set before `show`, which works on `loading_`. A request made from a callback in there finds
    // it set and only queues; this loop then takes it up.
    loading_ = request;
    if (const auto buffered = buffer_.find(request->url); buffered != buffer_.end()) {
      show(buffered->second);
      continue;
    }
    const auto load = ResVO::createResLoad("componenttSetIconLoading");
    load->addFile(FileType::kImage, request->url);
    load->send();
  }
}

void QelModuleMediator::onIconLoaded(const rt::Notification& notification) {
  if (!loading_) return;
  // The answer is matched to `loading_` alone, without comparing urls, which relies on one icon
  // file being requested at a time. A failed file has no bitmap and is not buffered, so a later
  // load of that url asks for the file again.
  const auto bitmap = bodyOf(notification).cast<ResVO>()->fileOfType(FileType::kImage)->image();
  if (bitmap) buffer_[loading_->url] = bitmap;
  show(bitmap);
  loadNextIcon();
}

void QelModuleMediator::show(const rt::Ref<rt::Bitmap>& bitmap) {
  if (bitmap) {
    loading_->content = rt::make<rt::Picture>(bitmap);
    loading_->bLoaded = true;
    rt::guarded("icon", [this] { place(loading_); });
  } else {
    rt::guarded("icon", [this] { loading_->onFailed(loading_); });
  }
  loading_.reset();
}

void QelModuleMediator::place(const rt::Ref<IconRequest>& request) {
  if (!canCarryIcon(request->comp)) return;
  // The old entry must go before the new one is added: `removeIconOf` drops every entry of the
  // widget, so the reverse order would discard the new icon.
  removeIconOf(request->comp);
  shown_.push_back({request->comp, request->content, request->url});
  attachIcon(*request);
  // The wait clip passes through here too, with `bLoaded` false, and must not run the callback.
  if (request->bLoaded) request->callBack(request);
}

std::vector<QelModuleMediator::Shown>::iterator QelModuleMediator::findShown(const rt::Ref<rt::Node>& widget) {
  return std::ranges::find_if(shown_, [&](const Shown& shown) { return widget && shown.widget == widget; });
}

void QelModuleMediator::removeIconOf(const rt::Ref<rt::Node>& widget) {
  // Takes the whole list out and puts back the entries to keep. With an empty `widget`, only the
  // entries whose widget is gone fall out.
  for (const Shown& shown : std::exchange(shown_, {})) {
    if (shown.widget && shown.widget != widget) {
      shown_.push_back(shown);
    } else {
      DisplayUtil::discard(shown.icon.lock());
    }
  }
}

}  // namespace kesra
