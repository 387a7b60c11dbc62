/*
 * Finds widgets in a layout dictionary by key and changes them, logging what cannot be done
 * instead of failing. The setters need a key that names exactly one widget, ask for the kind they
 * can handle and otherwise end in a complaint; getComps accepts several copies. traceCompInitCode
 * goes the other way: it walks a dictionary and its nested ones and writes the C++ text that would
 * bind the widgets.
 */
#include "ui/custom/CompHelper.h"

#include <fmt/core.h>

#include "data/utils/XMLHelper.h"
#include "engine/display/Button.h"
#include "engine/display/CLoading.h"
#include "engine/display/MovieClip.h"
#include "engine/display/StateImage.h"
#include "engine/display/ToggleButton.h"
#include "engine/text/TextField.h"
#include "engine/utils/ValtekDebug.h"
#include "res/animation/GameResXMLManager.h"
#include "runtime/core/Log.h"
#include "runtime/core/Text.h"
#include "ui/custom/AutoAddListener.h"

namespace kesra::CompHelper {
namespace {

constexpr std::uint32_t kPlainNameColor = 0xFFF799;

/// A key with several copies and no number names no one widget.
rt::Ref<rt::Node> soleWidget(const Dic& dic, std::string_view key) {
  // An empty dictionary counts as one without matches. Two copies give nothing, just as none do,
  // so a setter changes neither of them, whereas getComp in the header takes the first.
  const Widgets copies = dic ? dic->match(key).widgets : Widgets();
  return copies.size() == 1 ? copies.front() : nullptr;
}

template <class... Values>
void complain(const char* complaint, const Dic& dic, std::string_view key, const Values&... values) {
  ValtekDebug::log(complaint, key, values...);
  // Without a dictionary the window is closed or not built yet, which is no fault of its layout.
  if (dic) rt::reportMissing("widget", dic->describe(key));
}

// A widget of the wrong kind comes out of the conversion empty, so it shares one complaint with a
// missing one. The values are what the caller wanted to apply and serve only for the log; callers
// must test the result before using it.
template <class T, class... Values>
rt::Ref<T> widgetOrComplain(const char* complaint, const Dic& dic, std::string_view key, const Values&... values) {
  rt::Ref<T> widget = soleWidget(dic, key).as<T>();
  if (!widget) complain(complaint, dic, key, values...);
  return widget;
}

struct InitCode {
  std::string owner;
  bool withNumberedCopies;
  std::string declarations, lookUps;

  void collect(const LayoutDic& dic, const std::string& path) {
    for (const LayoutDic::Entry& entry : dic.entries()) {
      if (entry.nested) {
        // The nested key "box_rec" leaves the copy empty and adds "box." to the path; "box_rec_2"
        // leaves "_2", which turns into ".2" and adds "box.2.".
        const std::size_t suffix = entry.key.rfind("_rec");
        const std::string copy = rt::text::replaceFirst(entry.key.substr(suffix + 4), "_", ".");
        if (copy.empty() || withNumberedCopies) collect(*entry.nested, path + entry.key.substr(0, suffix) + copy + ".");
        continue;
      }
      // Dots cannot stand in a C++ name, so path "box.2." and key "title" give the field
      // m_box_2_title, while the look-up below keeps "box.2.title".
      const std::string field = "m_" + rt::text::replaceAll(path, ".", "_") + entry.key;
      const std::string type = entry.widgets.empty() ? "rt::Node" : rt::typeName(*entry.widgets.front());
      const bool several = entry.widgets.size() > 1;
      declarations += several ? fmt::format("std::vector<rt::Ref<{}>> {};\n", type, field)
                              : fmt::format("rt::Ref<{}> {};\n", type, field);
      // The owner is written twice, before the field and before dic: prefix "win" gives
      // win->m_box_title on the left and win->dic as the argument.
      lookUps += fmt::format("{0}{1} = CompHelper::getComp{2}<{3}>({0}dic, \"{4}\");\n", owner, field,
                             several ? "s" : "", type, path + entry.key);
    }
  }
};

}  // namespace

Widgets getComps(const Dic& dic, std::string_view key) {
  Widgets copies = dic ? dic->match(key).widgets : Widgets();
  if (copies.empty()) complain("Error! cannot get", dic, key);
  return copies;
}

void setText(const Dic& dic, std::string_view key, const rt::Value& value, int quality) {
  const auto field = widgetOrComplain<TextField>("setTextError:", dic, key, value);
  if (!field) return;
  field->setText(rt::toText(value));
  // Quality 0 has a colour of its own, so the value that leaves the colour alone has to be a
  // different number.
  if (quality == kKeepColor) return;
  field->setTextColor(quality == 0 ? kPlainNameColor : XMLHelper::getColorByQualityByPartner(quality));
}

void setHtmlText(const Dic& dic, std::string_view key, const rt::Value& value) {
  if (const auto field = widgetOrComplain<TextField>("setTextError:", dic, key, value)) {
    field->setHtmlText(rt::toText(value));
  }
}

void setVisible(const Dic& dic, std::string_view key, bool visible) {
  if (const auto node = widgetOrComplain<rt::Node>("setVisibleError:", dic, key, visible)) node->setVisible(visible);
}

void setState(const Dic& dic, std::string_view key, int state) {
  const auto image = widgetOrComplain<StateImage>("setStateError:", dic, key, state);
  // The look-up stays outside the try: a missing image has been reported by then and is skipped,
  // and only a state that makes the image throw reaches the second complaint.
  try {
    if (image) image->selectState(rt::toText(state));
  } catch (const std::exception&) {
    complain("setStateError(index):", dic, key, state);
  }
}

void setSelect(const Dic& dic, std::string_view key, bool selected) {
  if (const auto toggle = widgetOrComplain<ToggleButton>("setSelectError:", dic, key, selected)) {
    selected ? toggle->select() : toggle->unselect();
  }
}

void setName(const Dic& dic, std::string_view key, std::string_view name) {
  if (const auto node = widgetOrComplain<rt::Node>("setNameError:", dic, key, name)) node->setName(std::string(name));
}

void setMouseEnabled(const Dic& dic, std::string_view key, bool enabled) {
  const auto node = soleWidget(dic, key);
  if (node.is<Sprite>() || node.is<TextField>()) {
    node->setMouseEnabled(enabled);
  } else {
    complain("setMouseEnabledError:", dic, key, enabled);
  }
}

void setBtnEnabled(const Dic& dic, std::string_view key, bool enabled) {
  if (const auto button = widgetOrComplain<Button>("setBtnEnabledError:", dic, key, enabled)) {
    button->setDisabled(!enabled);
  }
}

void setCompXY(const Dic& dic, std::string_view key, int x, int y) {
  if (const auto node = widgetOrComplain<rt::Node>("setCompXYError:", dic, key, x, y)) node->setPosition(x, y);
}

void setFrame(const Dic& dic, std::string_view key, int frame) {
  const auto node = soleWidget(dic, key);
  try {
    if (const auto bar = node.as<CLoading>()) {
      bar->gotoAndStop(frame);
    } else {
      // Nothing is tested beforehand: a standard exception from the cast or from gotoAndStop ends
      // in the complaint below.
      node.cast<MovieClip>()->gotoAndStop(frame);
    }
  } catch (const std::exception&) {
    complain("setFrameError:", dic, key, frame);
  }
}

// The player becomes a sibling of the widget, so it is placed in the parent's coordinates: a
// widget at 100, 40 with offsets 5, -10 puts it at 105, 30. Without a widget, a parent or a player
// the result is empty and no complaint is made, so a caller has to check it.
rt::Ref<MovieClipLoader> playEffectMovie(const Dic& dic, std::string_view key, std::string_view path, double offsetX,
                                         double offsetY, bool loop) {
  ValtekDebug::log("playEffectMovie", key);
  const auto widget = soleWidget(dic, key);
  if (!widget || !widget->parent()) return nullptr;

  const std::string clip(path);
  GameResXMLManager::instance()->registerXMLAndResURL(clip, clip + ".xml", clip + ".png");
  const auto player = GameResXMLManager::instance()->getMovieClipPlayer(clip);
  if (!player) return nullptr;
  player->setCurrPlayingMov(MovieClipLoader::kInstance);
  // A looping player gets no end callback, so nothing here arranges its disposal.
  if (!loop) {
    player->setMovEndCallBack(MovieClipLoader::kInstance,
                              [](const rt::Ref<MovieClipLoader>& ended) { AutoAddListener::destoryObj(ended); });
  }
  widget->parent()->addChild(player);
  player->setPosition(widget->x() + offsetX, widget->y() + offsetY);
  return player;
}

void traceCompInitCode(const Dic& dic, std::string_view prefix, bool withNumberedCopies) {
  InitCode code{.owner = prefix.empty() ? "" : std::string(prefix) + "->", .withNumberedCopies = withNumberedCopies};
  if (dic) code.collect(*dic, "");
  ValtekDebug::log(code.declarations);
  ValtekDebug::log(code.lookUps);
}

}  // namespace kesra::CompHelper
