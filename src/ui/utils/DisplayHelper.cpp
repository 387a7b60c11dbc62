/*
 * Finds widgets in layout dictionaries, copies, styles and takes apart display nodes, and forwards
 * calls to services that are installed from outside. Lookups by dictionary key lean on
 * `matchWithPath`, which throws on a broken path and leaves a missing last key to its caller. The
 * callbacks in `Hooks` live in one shared instance and are called through `installed`, so a setter
 * must run before the matching call. The two status callbacks are kept in `uiServices()` instead
 * and skip that check.
 */
#include "ui/utils/DisplayHelper.h"

#include <fmt/core.h>

#include <memory>
#include <utility>

#include "data/model/ClientConfigVO.h"
#include "data/model/tips/TipDataVO.h"
#include "data/utils/XMLHelper.h"
#include "engine/FZObj.h"
#include "engine/display/DelScaleBitmap.h"
#include "engine/display/MovieClip.h"
#include "engine/display/StateImage.h"
#include "engine/text/TextField.h"
#include "engine/textures/TextureAtlas.h"
#include "engine/utils/Util.h"
#include "res/UiServices.h"
#include "res/shared/ResourceVO.h"
#include "runtime/core/App.h"
#include "runtime/core/Lookup.h"
#include "runtime/core/Timer.h"
#include "runtime/display/Graphics.h"
#include "runtime/display/Picture.h"
#include "runtime/display/Shape.h"
#include "runtime/display/Stage.h"
#include "runtime/host/Host.h"
#include "runtime/host/Page.h"
#include "ui/mhelper/DisplayUIHelper.h"
#include "ui/tips/TipsVO.h"
#include "ui/utils/ScreenClass.h"

namespace kesra::DisplayHelper {
namespace {

struct Hooks {
  rt::Callback<int(const rt::Ref<PreloadVO>&)> loadFunc;
  rt::Callback<void(int)> removeLoadFunc;
  rt::Callback<void(const rt::Ref<ObjectResourceVO>&)> getStoragyFunc;
  rt::Callback<> manageSocket;
};

Hooks& hooks() { return rt::instance<Hooks>(); }

// Hands back the stored hook itself, so the caller can invoke it in the same expression; `caller`
// serves only the error text.
template <class Hook>
const Hook& installed(const Hook& hook, std::string_view caller) {
  if (!hook) throw rt::Error(fmt::format("{} was called before its hook was installed", caller));
  return hook;
}

LayoutDic::Match matchWithPath(std::string_view key, const rt::Ref<LayoutDic>& dic) {
  LayoutDic::Match match = dic->match(key);
  if (!match.pathExists) throw rt::Error("no way to the widget " + dic->describe(key));
  return match;
}

// Null tells `clone` that the node has no copy method used here, and that it must build an empty
// node and copy the children itself.
rt::Ref<rt::Node> ownClone(const rt::Ref<rt::Node>& node) {
  if (const auto graph = node.as<Graph>()) return graph->clone();
  if (const auto text = node.as<TextField>()) return text->clone();
  if (const auto frame = node.as<DelScaleBitmap>()) return frame->clone();
  return nullptr;
}

// The first match wins, so the order matters: a `Sprite` is also a container and must be tested
// before `rt::Container`, because `clone` casts the copy of a sprite back to `Sprite` to add
// children.
rt::Ref<rt::Node> emptyNodeLike(const rt::Ref<rt::Node>& node) {
  if (node.is<Graph>()) return rt::make<Graph>();
  if (node.is<Sprite>()) return rt::make<Sprite>();
  if (node.is<rt::Container>()) return rt::make<rt::Container>();
  if (node.is<TextField>()) return rt::make<TextField>();
  if (node.is<rt::TextBox>()) return rt::make<rt::TextBox>();
  if (node.is<rt::Picture>()) return rt::make<rt::Picture>();
  return rt::make<rt::Shape>();
}

/// Keeps the function's owner and argument alive while the time runs.
struct DelayedCall : rt::Object {
  void run() const { function(argument); }
  rt::Callback<void(const rt::Value&)> function;
  rt::Ref<rt::Object> owner;
  rt::Value argument;
};

}  // namespace

rt::Ref<rt::Node> getChildByKey(std::string_view key, const rt::Ref<LayoutDic>& dic, int index) {
  const LayoutDic::Match match = matchWithPath(key, dic);
  // An unwrapped match counts as missing here, although `getChildrenByKey` returns its widgets.
  if (!match.keyExists || match.unwrapped) throw rt::Error("no list of widgets " + dic->describe(key));
  return rt::itemOr(match.widgets, index);
}

Widgets getChildrenByKey(std::string_view key, const rt::Ref<LayoutDic>& dic) {
  return matchWithPath(key, dic).widgets;
}

rt::Ref<LayoutDic> getChildDic(std::string_view key, const rt::Ref<LayoutDic>& dic) {
  const rt::Ref<LayoutDic> nested = dic->findSub(key);
  // Called only for its exception: a broken path throws, while a missing last key falls through
  // and the null is returned.
  if (!nested) matchWithPath(key, dic);
  return nested;
}

// A child is tested before what lies below it, and its whole subtree before the next sibling. With
// children A, which holds an X, and then another X, the X inside A is returned. A child that is
// not a `Sprite` is skipped along with its contents.
rt::Ref<Sprite> getChildByKeyName(const rt::Ref<rt::Container>& container, std::string_view name) {
  for (int i = 0; i < container->numChildren(); ++i) {
    const auto child = container->getChildAt(i).as<Sprite>();
    if (!child) continue;
    if (child->name() == name) return child;
    if (auto below = getChildByKeyName(child, name)) return below;
  }
  return nullptr;
}

rt::Ref<LayoutDic> initModule(const rt::Ref<ModuleDataFileVO>& files) {
  return DisplayUIHelper(clientConfig()->platform).initComponent(files);
}

void setLoadFunc(rt::Callback<int(const rt::Ref<PreloadVO>&)> load, rt::Callback<void(int)> remove) {
  // One installed half is enough to refuse a new pair, and the test comes before the moves, so a
  // refused call leaves the old pair as it was.
  if (hooks().loadFunc || hooks().removeLoadFunc) throw rt::Error("不能再设置了");
  hooks().loadFunc = std::move(load);
  hooks().removeLoadFunc = std::move(remove);
}

int setPreLoad(const rt::Ref<PreloadVO>& request) { return installed(hooks().loadFunc, "setPreLoad")(request); }

void removePreLoad(int loadIndex) { installed(hooks().removeLoadFunc, "removePreLoad")(loadIndex); }

void setGetStoragyFunc(rt::Callback<void(const rt::Ref<ObjectResourceVO>&)> fetch) {
  hooks().getStoragyFunc = std::move(fetch);
}

void getRoleResource(const rt::Ref<ObjectResourceVO>& request) {
  installed(hooks().getStoragyFunc, "getRoleResource")(request);
}

void setManageSocket(rt::Callback<> close) { hooks().manageSocket = std::move(close); }

void closeSocket() { installed(hooks().manageSocket, "closeSocket")(); }

void setShowStatusInfoFunc(rt::Callback<void(bool, const std::string&)> show) {
  uiServices().showStatusInfoFunc = std::move(show);
}

void showStatusInfo(bool isShow, const std::string& value) { uiServices().showStatusInfoFunc(isShow, value); }

void setShowStatusHandler(rt::Callback<void(const StatusVO&)> handler) {
  uiServices().showStatusFunc = std::move(handler);
}

void disposeMCComponent(const rt::Ref<rt::Container>& container) {
  if (!container) return;
  // Runs from the last index down because the branches remove children: taking out index 2 of
  // three leaves 0 and 1 where they were, while an upward walk would skip some.
  for (int i = container->numChildren() - 1; i >= 0; --i) {
    const rt::Ref<rt::Node> child = container->getChildAt(i);
    if (const auto clip = child.as<MovieClip>()) {
      FZObj::getInstance()->mJuggler->remove(clip);
      clip->removeFromParent();
    } else if (const auto sprite = child.as<Sprite>()) {
      sprite->removeFromParent();
      // The sprite has already left its parent; the local handles keep it alive while its own
      // children are taken apart.
      disposeMCComponent(sprite);
    } else if (const auto disposable = child.as<IDataVO>()) {
      disposable->dispose();
      child->detach();
    }
  }
}

// Works in three steps: get a copy from the node's class or an empty node, fill the empty one with
// cloned children, then set position, name and key on either. A copy made by the class keeps the
// scale that its `clone` gave it, except for a `StateImage`.
rt::Ref<rt::Node> clone(const rt::Ref<rt::Node>& node) {
  rt::Ref<rt::Node> copy = ownClone(node);
  const bool own = copy != nullptr;
  if (!own) copy = emptyNodeLike(node);
  // A holder or a state image that its layout draws at a scale, such as a portrait's on the large screen, keeps it
  // in its copies.
  if (!own || node.is<StateImage>()) {
    copy->setScaleX(node->scaleX());
    copy->setScaleY(node->scaleY());
  }
  // A copy made by the class is taken as complete, so its children are not walked. The null sprite
  // then ends the loop below before its first pass.
  const auto sprite = own ? nullptr : node.as<Sprite>();
  for (int i = 0; sprite && i < sprite->numChildren(); ++i) copy.cast<Sprite>()->addChild(clone(sprite->getChildAt(i)));
  copy->setPosition(node->position());
  copy->setName(node->name());
  copy->setKey(node->key());
  return copy;
}

void toggleTxtType(const rt::Ref<rt::TextBox>& text, int mode) {
  const bool editable = mode == 0;
  text->setType(editable ? rt::TextType::Input : rt::TextType::Dynamic);
  text->setSelectable(editable);
  text->setMouseEnabled(editable);
}

void replaceOnTap(const rt::Ref<rt::TextBox>& text) {
  const auto selectAll = [](rt::Event& event) {
    // For a field holding "250" this selects from 0 to 3, so typing 7 leaves "7" and not "2507".
    if (const auto box = event.currentTarget().as<rt::TextBox>()) box->setSelection(0, box->length());
  };
  if (isTouchBuild()) {
    text->on(rt::Click, selectAll);
    return;
  }
  // With a mouse only the click that brings the focus selects; a click in a field that has it places the caret.
  const auto focusedByPress = std::make_shared<bool>(false);
  // The focus arrives while the button is still down, and the click follows on release, so the
  // flag tells that click what the press did. Focus gained with the pointer up leaves it false,
  // and the next click just places the caret.
  text->on(rt::FocusIn, {text, [focusedByPress](rt::FocusEvent& event) {
                           const auto box = event.currentTarget().as<rt::TextBox>();
                           *focusedByPress = box && box->stage() && box->stage()->isPointerDown();
                         }});
  // Without this, a press whose click never came would leave the flag set for a later one.
  text->on(rt::FocusOut, {text, [focusedByPress](rt::FocusEvent&) { *focusedByPress = false; }});
  text->on(rt::Click, {text, [focusedByPress, selectAll](rt::PointerEvent& event) {
                         // Reading the flag also resets it, so a second click in the focused field
                         // no longer selects everything.
                         if (std::exchange(*focusedByPress, false)) selectAll(event);
                       }});
}

void toggleEnableComponent(const rt::Ref<rt::Container>& container, bool isEnable) {
  container->setMouseEnabled(isEnable);
  container->setMouseChildren(isEnable);
}

void setTxtStyle(const rt::Ref<rt::TextBox>& text) {
  const bool large = isFullHdScreen();
  const rt::TextFormat format{.size = large ? 36 : 11, .color = 0xFFFFFF, .bold = true};
  // The default format applies to text set later, the next call to the text that is already there;
  // both are needed whichever comes first.
  text->setDefaultTextFormat(format);
  text->setTextFormat(format);
  text->setFilters({rt::GlowFilter{.color = 0, .blurX = 2, .blurY = 2, .strength = 20}});
  // Overwrites any earlier position, so a caller that wants another place must set it after this
  // call.
  text->setPosition(large ? rt::Point{110, 110} : rt::Point{50, 50});
}

void drawBorder(const rt::Ref<rt::Container>& container) {
  constexpr double kInset = 50;
  rt::Graphics& pen = container->graphics();
  // Drops the border of an earlier call, and with it anything else drawn on the container's own
  // graphics.
  pen.clear();
  pen.lineStyle(1, 0xFF0000);
  pen.drawRect(kInset, kInset, container->width() - kInset, container->height() - kInset);
}

rt::Ref<rt::Picture> getShadow(int index) {
  const auto& shadows = resources()->SHADOW_BITMAP;
  if (index < 0 || index >= std::ssize(shadows)) throw rt::RangeError(fmt::format("Error Index{}", index));
  // A new picture for each call, so that callers can place theirs independently while the bitmap
  // is shared.
  return rt::make<rt::Picture>(shadows[index]);
}

rt::Ref<MovieClip> getPreloadingMC(int type, int fps) {
  if (type != 1 && type != 2) return nullptr;
  return (type == 1 ? resources()->PRETT_1 : resources()->PRETT_2)->mc(fps);
}

rt::Ref<TipDataVO> createSimpleTipVO(std::string_view text) {
  const auto lines = rt::make<SimpleTipsVO>();
  lines->arr.emplace_back(text);
  return rt::make<TipDataVO>(TipKind::kText, lines);
}

void showVipLevelStr(const rt::Ref<Graph>& widget, std::string_view key, std::string_view myCustonStr) {
  // A level of 0 or less is raised to 1, so the text never names a VIP0.
  const int level = std::max(1, XMLHelper::getVipLevelByKey(key));
  widget->setObj(createSimpleTipVO(myCustonStr == "-1" ? fmt::format("需要达到VIP{}开启", level) : myCustonStr));
  if (const auto tips = TipsVO::getInstance()->bagTipsWin) tips->showTip(widget);
  // This also switches on a widget that was disabled for the mouse; a caller that wants it
  // disabled must do so after this call.
  widget->setMouseEnabled(true);
}

void delayCall(rt::Callback<void(const rt::Value&)> function, rt::Millis time, rt::Value btn) {
  const auto call = rt::make<DelayedCall>();
  // The owner has to be read before the next line moves the function away.
  call->owner = function.owner();
  call->function = std::move(function);
  call->argument = std::move(btn);
  rt::after(time, {call, &DelayedCall::run});
}

void navigate(std::optional<std::string> url, std::string_view target) {
  // Only an absent address falls back to the home page; an empty string that is present is passed
  // on as it is. The configuration is read in either case, because the argument of `value_or` is
  // evaluated first.
  rt::openInBrowser(url.value_or(clientConfig()->homePageUrl), target);
}

void exitApp() { rt::host().quit(); }

rt::Bytes decode(const rt::Bytes& bytes) { return Util::decode(bytes); }

}  // namespace kesra::DisplayHelper
