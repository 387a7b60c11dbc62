/*
 * Takes a window from the request for its layout through building, showing and hiding to disposal,
 * after which it can be built again. The window holds two layers, the shade and the content, and
 * passes child calls on to the content. A showing asked for too early waits in showOnceBuilt_
 * until initBuilt runs it, while hiding or disposal drops it. Hiding remembers the parent and
 * leaves it, and showing returns there, unless the art is missing.
 */
#include "ui/custom/BaseWin.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "engine/FZObj.h"
#include "engine/display/MovieClip.h"
#include "engine/text/TextField.h"
#include "engine/utils/ValtekDebug.h"
#include "runtime/core/Clock.h"
#include "runtime/display/Graphics.h"
#include "runtime/display/Stage.h"
#include "runtime/mvc/Notification.h"
#include "runtime/tween/Tween.h"
#include "ui/mhelper/ModuleDataFileVO.h"
#include "ui/utils/ConstString.h"
#include "ui/utils/InfoText.h"
#include "ui/win/UILayoutManager.h"

namespace kesra {
namespace {

// Swallows only std::exception and its kin, so that one failing widget does not stop the release
// of the rest.
template <class Step>
void tryLogging(const char* complaint, Step step) {
  try {
    step();
  } catch (const std::exception& error) {
    ValtekDebug::log(complaint, error.what());
  }
}

// The removal is guarded apart from the juggler and dispose step, so that a failure in the first
// does not skip the second. Nodes that are neither sprites nor text fields are only detached.
void releaseWidget(const rt::Ref<rt::Node>& widget) {
  if (const auto sprite = widget.as<Sprite>()) {
    tryLogging("removeError:", [&] { sprite->removeFromParent(); });
    tryLogging("MovieClip Remove Error:", [&] {
      FZObj::getInstance()->mJuggler->remove(sprite.as<MovieClip>());
      sprite->dispose();
    });
  } else if (const auto text = widget.as<TextField>()) {
    text->dispose();
  }
  widget->detach();
}

void releaseWidgets(LayoutDic& dic) {
  // A copy, because releasing a widget may reach back into the dictionary.
  for (const LayoutDic::Entry& entry : std::vector(dic.entries())) {
    if (entry.nested) releaseWidgets(*entry.nested);
    for (const auto& widget : entry.widgets) releaseWidget(widget);
  }
}

}  // namespace

BaseWin::BaseWin(std::string_view name)
    : panelCon(rt::make<Graph>()), panelContainer(rt::make<Graph>()), winName_(name) {
  // The qualified call is needed: the window's own addChild would send both layers into
  // panelContainer, even panelContainer into itself. The shade is added first and so lies below.
  Graph::addChild(panelCon);
  Graph::addChild(panelContainer);
}

void BaseWin::requestLayout(std::string_view layout, std::string_view imagePath, rt::Callback<> then) {
  // The receiver reads these by position; the empty third value keeps the window in fourth place,
  // and the callback is a fifth only when there is one.
  rt::ValueList request{layout, imagePath, {}, this};
  if (then) request.push_back(rt::Value::of(std::move(then)));
  rt::sendNotification(ConstString::ANALYSIS_XML, std::move(request));
}

void BaseWin::initBuilt() {
  // Taken out before init, since an init that hides the window goes through setVisible, which
  // clears showOnceBuilt_; the waiting show would be lost.
  const auto waiting = std::exchange(showOnceBuilt_, nullptr);
  init();
  if (waiting) waiting();
}

void BaseWin::showOnceBuilt(rt::Callback<> show) {
  if (isInit_) return show();
  showOnceBuilt_ = std::move(show);
}

void BaseWin::dispose() {
  showOnceBuilt_ = nullptr;
  // The member is emptied before the release starts, so that a second dispose, even one set off by
  // the first, finds no widgets to release again.
  if (const auto built = std::exchange(dic, nullptr)) {
    if (built->mdf) built->mdf->clearAll();
    releaseWidgets(*built);
    built->clear();
  }
  Graph::dispose();
  isInit_ = false;
}

void BaseWin::setMode(bool modal) {
  mode_ = modal;
  rt::Graphics& shade = panelCon->graphics();
  // Clearing first keeps repeated calls from piling up: two layers at alpha 0.5 would darken to
  // 0.75. The shade takes the stage's size of this moment, so a changed stage needs another call.
  shade.clear();
  if (!modal) return;
  shade.beginFill(0, modeAlpha_);
  shade.drawRect(0, 0, FZObj::getInstance()->stageWidth, FZObj::getInstance()->stageHeight);
  shade.endFill();
}

void BaseWin::markArtMissing() {
  artMissing_ = true;
  // Only the flag is changed here. The window's own setVisible would also detach it and drop a
  // waiting show.
  Graph::setVisible(false);
  tellArtMissing();
}

void BaseWin::tellArtMissing() {
  constexpr double kTextShownMs = 3000;
  const double now = rt::elapsedMs();
  // Zero means never told. After a notice at 10000 ms a call at 12000 is silent, and one at 13000
  // tells again.
  if (toldArtMissingAtMs_ > 0 && now - toldArtMissingAtMs_ < kTextShownMs) return;
  toldArtMissingAtMs_ = now;
  DisplayHelper::showInfoTxt("资源加载失败，请重新启动游戏");
}

void BaseWin::setVisible(bool visible) {
  if (!visible) showOnceBuilt_ = nullptr;
  if (visible && artMissing_) {
    // Without its atlas it would show texts without frames, and often no close.
    tellArtMissing();
    visible = false;
  }
  // A window that is still on its parent keeps its place there, and one without a remembered
  // parent only gets the flag. A showing refused for missing art arrives here as a hiding.
  if (visible && !parent() && thisparent_) {
    std::exchange(thisparent_, nullptr)->addChild(this);
  } else if (!visible && parent()) {
    // Must come before detach, after which parent() is empty.
    thisparent_ = parent();
    detach();
  }
  Graph::setVisible(visible);
}

// A hidden window has left the tree, yet its stage handlers can still be bound and unbound through
// this.
rt::Ref<rt::Stage> BaseWin::stage() const { return rt::stage(); }

// Joins the bounds of the visible direct children: pieces from x 10 to 60 and from 40 to 100 give
// 10 to 100.
std::optional<rt::Rect> BaseWin::shownArea() const {
  if (!isShowing()) return std::nullopt;
  std::optional<rt::Rect> shown;
  for (const auto& piece : panelContainer->children()) {
    if (!piece->visible()) continue;
    shown = shown ? shown->united(piece->globalBounds()) : piece->globalBounds();
  }
  return shown;
}

// The descent stops at a shown window, so windows inside it are not listed on their own. Anything
// else that is visible is searched as a group.
std::vector<rt::Ref<BaseWin>> shownWindowsIn(const rt::Ref<rt::Node>& layer) {
  std::vector<rt::Ref<BaseWin>> found;
  const auto group = layer.as<rt::Container>();
  if (!group || !layer->visible()) return found;
  for (const auto& child : group->children()) {
    if (const auto win = child.as<BaseWin>(); win && win->isShowing()) {
      found.push_back(win);
    } else {
      std::ranges::move(shownWindowsIn(child), std::back_inserter(found));
    }
  }
  return found;
}

// Reads the state, so call it after BaseWin::setVisible. A window that is visible but has no
// dictionary yet is neither added nor removed.
void BaseWin::followStack(std::string_view key, std::optional<rt::Rect> size) {
  if (!visible()) {
    UILayoutManager::getInstance()->removeItem(key);
  } else if (dic) {
    UILayoutManager::getInstance()->addItem(this, key, size);
  }
}

// Alpha belongs to the window and not to the content layer, so the shade fades in with it.
void BaseWin::fadeIn() {
  setAlpha(0);
  rt::finishChildTweens(this);
  rt::tween(this, 0.5s, {.alpha = 1}, {.ease = rt::ease::linear});
}

// From here on children and indexes are those of the content layer: index 0 is its first piece,
// and the shade is never counted.
void BaseWin::addChild(const rt::Ref<rt::Node>& child) { panelContainer->addChild(child); }

void BaseWin::addChildAt(const rt::Ref<rt::Node>& child, int index) { panelContainer->addChildAt(child, index); }

void BaseWin::removeChild(const rt::Ref<rt::Node>& child) { panelContainer->removeChild(child); }

rt::Ref<rt::Node> BaseWin::removeChildAt(int index) { return panelContainer->removeChildAt(index); }

int BaseWin::numChildren() const { return panelContainer->numChildren(); }

rt::Ref<rt::Node> BaseWin::getChildAt(int index) const { return panelContainer->getChildAt(index); }

rt::Ref<rt::Node> BaseWin::getChildByName(std::string_view name) const { return panelContainer->getChildByName(name); }

int BaseWin::getChildIndex(const rt::Ref<rt::Node>& child) const { return panelContainer->getChildIndex(child); }

void BaseWin::setChildIndex(const rt::Ref<rt::Node>& child, int index) { panelContainer->setChildIndex(child, index); }

void BaseWin::swapChildren(const rt::Ref<rt::Node>& first, const rt::Ref<rt::Node>& second) {
  panelContainer->swapChildren(first, second);
}

void BaseWin::swapChildrenAt(int first, int second) { panelContainer->swapChildrenAt(first, second); }

// The window itself and its shade count as outside.
bool BaseWin::contains(const rt::Ref<rt::Node>& node) const { return panelContainer->contains(node); }

std::vector<rt::Ref<rt::Node>> BaseWin::getObjectsUnderPoint(rt::Point global) const {
  return panelContainer->getObjectsUnderPoint(global);
}

}  // namespace kesra
