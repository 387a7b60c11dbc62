#pragma once

#include <string_view>
#include <vector>

#include "runtime/core/Value.h"
#include "ui/mhelper/LayoutDic.h"

namespace kesra {
class MovieClipLoader;
}

/// The forgiving way to a layout's widgets: a missing widget, or one of the wrong kind, is logged and changes nothing.
namespace kesra::CompHelper {

using Dic = rt::Ref<LayoutDic>;

/// Every copy that the key leads to; none when it leads nowhere.
Widgets getComps(const Dic& dic, std::string_view key);
template <class T>
std::vector<rt::Ref<T>> getComps(const Dic& dic, std::string_view key) {
  std::vector<rt::Ref<T>> copies;
  for (const auto& widget : getComps(dic, key)) copies.push_back(widget.as<T>());
  return copies;
}
/// The widget, or the first of several copies; empty when the key leads nowhere.
template <class T = rt::Node>
rt::Ref<T> getComp(const Dic& dic, std::string_view key) {
  const Widgets copies = getComps(dic, key);
  return copies.empty() ? nullptr : copies.front().as<T>();
}

inline constexpr int kKeepColor = -1000;
/// With a quality, the text takes that partner quality's colour.
void setText(const Dic& dic, std::string_view key, const rt::Value& value, int quality = kKeepColor);
void setHtmlText(const Dic& dic, std::string_view key, const rt::Value& value);
void setVisible(const Dic& dic, std::string_view key, bool visible);
void setState(const Dic& dic, std::string_view key, int state);
void setSelect(const Dic& dic, std::string_view key, bool selected);
void setName(const Dic& dic, std::string_view key, std::string_view name);
/// Of the widget itself, not of its children.
void setMouseEnabled(const Dic& dic, std::string_view key, bool enabled);
void setBtnEnabled(const Dic& dic, std::string_view key, bool enabled);
void setCompXY(const Dic& dic, std::string_view key, int x, int y);
/// A clip stops at the frame; a progress bar shows that percentage.
void setFrame(const Dic& dic, std::string_view key, int frame);

/// Plays the clip of `path` + ".xml" and ".png" beside the widget. Unless it loops, it disposes itself at its end.
rt::Ref<MovieClipLoader> playEffectMovie(const Dic& dic, std::string_view key, std::string_view path,
                                         double offsetX = 0, double offsetY = 0, bool loop = false);

/// Logs a declaration and a look-up for each widget: a start for writing a window class.
void traceCompInitCode(const Dic& dic, std::string_view prefix = {}, bool withNumberedCopies = false);

}  // namespace kesra::CompHelper
