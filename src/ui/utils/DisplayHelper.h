#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "res/util/DisplayUtil.h"
#include "runtime/core/Callback.h"
#include "runtime/core/Clock.h"
#include "ui/icon/QualityImage.h"
#include "ui/mhelper/LayoutDic.h"
#include "ui/utils/InfoText.h"

namespace rt {
class Picture;
class TextBox;
}  // namespace rt

namespace kesra {
class Graph;
class MovieClip;
class PreloadVO;
class Sprite;
struct ObjectResourceVO;
struct StatusVO;
struct TipDataVO;
}  // namespace kesra

/// Small display jobs that nearly every window needs, and the services that the start-up lends to the windows.
namespace kesra::DisplayHelper {

// Widgets

/// Throws when the key or its path is missing; empty for an index past the end. `BaseWin::widget` is the strict form.
rt::Ref<rt::Node> getChildByKey(std::string_view key, const rt::Ref<LayoutDic>& dic, int index = 0);
/// Also throws when the widget is of another kind.
template <class T>
rt::Ref<T> getChildByKey(std::string_view key, const rt::Ref<LayoutDic>& dic, int index = 0) {
  return getChildByKey(key, dic, index) ? dic->get<T>(key, index) : nullptr;
}
/// Every copy. Throws when the path is missing; empty when only the last key is.
Widgets getChildrenByKey(std::string_view key, const rt::Ref<LayoutDic>& dic);
/// Likewise for a container's dictionary.
rt::Ref<LayoutDic> getChildDic(std::string_view key, const rt::Ref<LayoutDic>& dic);
/// Depth first, through engine sprites only.
rt::Ref<Sprite> getChildByKeyName(const rt::Ref<rt::Container>& container, std::string_view name);
/// Builds the record's layout into its window.
rt::Ref<LayoutDic> initModule(const rt::Ref<ModuleDataFileVO>& files);

// Hooks. A call before its hook is installed throws, except for the status line.

/// Throws when a pair is installed already.
void setLoadFunc(rt::Callback<int(const rt::Ref<PreloadVO>&)> load, rt::Callback<void(int loadIndex)> remove);
/// The index by which the load can be cancelled, or 0 when it cannot.
int setPreLoad(const rt::Ref<PreloadVO>& request);
void removePreLoad(int loadIndex);
void setGetStoragyFunc(rt::Callback<void(const rt::Ref<ObjectResourceVO>&)> fetch);
void getRoleResource(const rt::Ref<ObjectResourceVO>& request);
void setManageSocket(rt::Callback<> close);
void closeSocket();
void setShowStatusInfoFunc(rt::Callback<void(bool isShow, const std::string& text)> show);
void showStatusInfo(bool isShow, const std::string& value = {});
void setShowStatusHandler(rt::Callback<void(const StatusVO&)> handler);

// Children, layout and style

using DisplayUtil::centerGraph;
using DisplayUtil::clearGraph;
using DisplayUtil::clearItems;
using DisplayUtil::disableStage;
using DisplayUtil::getScreenSizeStr;

/// Takes apart the children that can be disposed, clips off the animation clock too; the others stay.
void disposeMCComponent(const rt::Ref<rt::Container>& container);
/// A deep copy with the same position and name. A class with content of its own overrides `makeClone`; of any other,
/// the copy is an empty node of the nearest engine kind with copies of the children.
rt::Ref<rt::Node> clone(const rt::Ref<rt::Node>& node);
/// Mode 0 makes an input field of it, any other mode a label.
void toggleTxtType(const rt::Ref<rt::TextBox>& text, int mode = 0);
/// A phone has no caret to place: on a touch build a tap on the field selects all it holds, so that the digits
/// typed next replace the figure instead of joining it. With a mouse the click that puts the focus in the field
/// does the same; a further click places the caret.
void replaceOnTap(const rt::Ref<rt::TextBox>& text);
void toggleEnableComponent(const rt::Ref<rt::Container>& container, bool isEnable = false);
/// The count in the corner of an icon.
void setTxtStyle(const rt::Ref<rt::TextBox>& text);
/// An aid for laying out.
void drawBorder(const rt::Ref<rt::Container>& container);
/// One of the two shared shadows. Throws for another index.
rt::Ref<rt::Picture> getShadow(int index = 0);
/// Wait animation 1 or 2; empty for another type.
rt::Ref<MovieClip> getPreloadingMC(int type = 1, int fps = 24);
rt::Ref<TipDataVO> createSimpleTipVO(std::string_view text);
/// Gives the widget a tip that names the VIP level which opens the feature, or else the given text.
void showVipLevelStr(const rt::Ref<Graph>& widget, std::string_view key, std::string_view myCustonStr = "-1");

// The app

void delayCall(rt::Callback<void(const rt::Value& btn)> function, rt::Millis time = 1000ms, rt::Value btn = {});
/// Opens an http or https address; without one, the operator's home page.
void navigate(std::optional<std::string> url = {}, std::string_view target = "_self");
void exitApp();
/// The bytes behind a resource container's magic.
rt::Bytes decode(const rt::Bytes& bytes);

}  // namespace kesra::DisplayHelper
