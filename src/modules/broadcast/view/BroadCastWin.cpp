#include "modules/broadcast/view/BroadCastWin.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "data/model/ClientConfigVO.h"
#include "data/utils/XMLHelper.h"
#include "engine/FZObj.h"
#include "engine/display/Button.h"
#include "engine/display/DelScaleBitmap.h"
#include "engine/display/Graph.h"
#include "engine/display/ToggleButton.h"
#include "engine/text/TextField.h"
#include "runtime/core/Timer.h"
#include "runtime/display/Stage.h"
#include "runtime/tween/Tween.h"
#include "ui/story/PlotHelper.h"
#include "ui/utils/ScreenClass.h"
#include "ui/win/UILayoutManager.h"
#include "world/scene/GameScene.h"
#include "world/scene/SceneUtils.h"
#include "world/scene/WorldmapHooks.h"
#include "world/scene/layer/BaseLayer.h"
#include "world/screen/ScenePanel.h"

namespace kesra::broadcast {
namespace {

constexpr auto kGrow = std::chrono::milliseconds(500), kShrink = std::chrono::milliseconds(800);
constexpr auto kPause = std::chrono::milliseconds(3000);
constexpr auto kLook = std::chrono::milliseconds(250);

/// Whether a text that reads or a control that takes presses shows within the place, below the node.
bool readsOrPressesIn(const rt::Ref<rt::Node>& node, const rt::Rect& place) {
  if (!node->visible() || node->alpha() <= 0) return false;
  const auto text = node.as<rt::TextBox>();
  if ((text && !text->text().empty()) || node.as<Button>() || node.as<ToggleButton>()) {
    return node->globalBounds().inflated(-2, -2).intersects(place);
  }
  const auto group = node.as<rt::Container>();
  return group &&
         std::ranges::any_of(group->children(), [&](const auto& child) { return readsOrPressesIn(child, place); });
}

}  // namespace

BroadCastWin::BroadCastWin() : BaseWin(kLayout) {
  noteHeight_ = isLargeScreen() ? 96 : 48;
  setMouseEnabled(false);
  setMouseChildren(false);
}

double BroadCastWin::scrollSeconds(double textWidth) {
  const double m = textWidth * 0.0029;
  return 8 * (m > 1 ? std::trunc(m) : 1);
}

void BroadCastWin::init() {
  BaseWin::init();
  const auto engine = FZObj::getInstance();
  extraWidth_ = engine->stageWidth == 1920 ? kWideExtra : 0;
  background_ = widget<rt::Node>("sysProclamation");
  background_->setVisible(true);
  setPlateWidth(kBarWidth + extraWidth_);
  // On a screen that the window is not centred on, the layout's plate stands where the strip belongs: the window takes
  // that place, and the bar grows and shrinks about its own origin.
  const double place = background_->x();
  background_->setX(0);
  if (stage() && stage()->stageWidth() <= 1250) {
    const auto parent = this->parent();
    const rt::Point onStage{(engine->stageWidth - width()) / 2, 0};
    setX(parent ? parent->globalToLocal(onStage).x : onStage.x);
  } else {
    setX(x() + place);
  }
  text_ = widget<TextField>("noticeText");
  text_->setAutoSize(rt::AutoSize::Left);
  text_->setSelectable(false);

  bar_ = rt::make<Graph>();
  holder_ = rt::make<Graph>();
  bar_->addChild(background_);
  holder_->setPosition(kHolderX, background_->y());
  holder_->setScrollRect(rt::Rect{0, 0, kClipWidth + extraWidth_, noteHeight_});
  holder_->addChild(text_);
  bar_->addChild(holder_);
  bar_->setVisible(true);
  addChild(bar_);
  watch_ = rt::every(kLook, {this, &BroadCastWin::lookAtThePlace});
  if (!notes_.empty()) showNote();
  // A window over its place keeps the first note waiting, and the bar out of sight until it grows.
  if (over_) bar_->setVisible(false);
}

void BroadCastWin::showNote() {
  if (!over_ || !isInit()) return;
  dropBlankNotes();
  if (notes_.empty() || placeCovered()) return;
  expand();
}

void BroadCastWin::dropBlankNotes() {
  // A note that reads as nothing, as a text that a table lacks or one of wide blanks only, would stand as a bare
  // plate across the screen's foot: a note whose lines draw no ink is passed over as ended. It is read on a field of
  // its own, so that the strip's note keeps what it shows until the next note is put in.
  const auto probe = rt::make<TextField>();
  const auto blank = [&probe](const std::string& note) {
    probe->setHtmlText(note);
    for (int line = 0; line < probe->numLines(); ++line) {
      if (probe->getLineInkBounds(line)) return false;
    }
    return true;
  };
  while (!notes_.empty() && blank(notes_.front())) notes_.pop_front();
}

bool BroadCastWin::placeCovered() const {
  if (!isInit() || !stage()) return false;
  // The bar's own origin, which its growth moves, is not its place: that is the origin of what holds it.
  const rt::Point origin = bar_->parent()->localToGlobal({0, background_->y()});
  const rt::Rect place{origin.x, origin.y, kBarWidth + extraWidth_, background_->height()};
  const auto over = [&](const rt::Ref<BaseWin>& win) {
    // What the window shows, not its shade nor a band that it keeps clear for the strip.
    const auto shown = win && win->stage() ? win->shownArea() : std::nullopt;
    return shown && shown->inflated(-2, -2).intersects(place);
  };
  if (std::ranges::any_of(UILayoutManager::getInstance()->queneList,
                          [&](const auto& entry) { return over(entry.item.template as<BaseWin>()); })) {
    return true;
  }
  // Many windows stand over the screen without entering the window stack, as the exciting activities do, and a fight's
  // result over its field; and the chart's panels, its stage list among them, stand over the chart.
  const auto screen = ScenePanel::instance();
  if (screen) {
    const auto scene = SceneUtils::gameScene();
    const rt::Ref<rt::Node> fights = scene ? scene->sceneFight() : nullptr;
    // The chat stands in a layer of its own, the task tracer's in the touch builds, whose full view opens on its shade
    // over the whole screen's foot.
    const rt::Ref<rt::Node> chat = isWebBuild() ? screen->chatCon : screen->taskTracerLayer;
    for (const rt::Ref<rt::Node>& layer : {rt::Ref<rt::Node>(screen->popCon), fights, chat}) {
      if (layer && std::ranges::any_of(shownWindowsIn(layer), over)) return true;
    }
    // The faction war's windows stand in a layer of their own: its dialogs, centred on their shade, hold the strip as
    // the other windows do, and its sea view, which takes the whole screen, only where its texts and controls run
    // down into the strip's place.
    if (std::ranges::any_of(shownWindowsIn(screen->forcesWarCon), [&](const rt::Ref<BaseWin>& win) {
          return win->mode() ? over(win) : readsOrPressesIn(win, place);
        })) {
      return true;
    }
    // The screens that take the scene's place, as the arena does, cover it all: the strip passes over them, unless
    // their texts and controls run down into its place, as the arena's log does on a low screen. The pop-up windows
    // that stand in their layer on their shade, as the tavern's room does, hold it as the other windows do, and so
    // do the windows that such a pop-up holds, as the idle fighting's layout, whose frame fills a low screen.
    const auto onAShade = [&](const rt::Ref<BaseWin>& win) {
      for (rt::Ref<rt::Node> node = win; node && node != screen->basePopCon; node = node->parent()) {
        if (const auto pop = node.as<BasePopWin>(); pop && pop->mode()) return true;
      }
      return false;
    };
    if (std::ranges::any_of(shownWindowsIn(screen->basePopCon), [&](const rt::Ref<BaseWin>& win) {
          return onAShade(win) ? over(win) : readsOrPressesIn(win, place);
        })) {
      return true;
    }
  }
  // The story's plot speaks over the screen's foot.
  if (over(PlotHelper::getInstance()->plotWin.lock())) return true;
  const auto chart = worldmapHooks().shownArea();
  return chart && chart->inflated(-2, -2).intersects(place);
}

void BroadCastWin::lookAtThePlace() {
  // A window that comes over the place while the bar shrinks after its last note takes it away too.
  if ((!over_ || bar_->visible()) && placeCovered()) withdraw();
  if (over_ && !notes_.empty()) showNote();
}

void BroadCastWin::withdraw() {
  // The note that showed stays first in the queue and comes back whole once the place is clear.
  rt::killTweensOf(bar_);
  rt::killTweensOf(text_);
  rt::cancel(pause_);
  holder_->setVisible(false);
  bar_->setVisible(false);
  over_ = true;
}

void BroadCastWin::setPlateWidth(double width) {
  if (const auto grid = background_.as<DelScaleBitmap>()) {
    grid->setSize(width, grid->height());
  } else {
    background_->setWidth(width);
  }
}

void BroadCastWin::expand() {
  over_ = false;
  holder_->setVisible(false);
  setPlateWidth(kBarWidth + extraWidth_);
  bar_->setWidth(kNarrow);
  bar_->setX((kBarWidth - kNarrow) / 2);
  rt::tween(bar_, kGrow, {.x = 0, .width = kBarWidth + extraWidth_},
            {.onUpdate = {this, [this] { bar_->setVisible(true); }}, .onComplete = {this, &BroadCastWin::expanded}});
}

void BroadCastWin::expanded() {
  text_->setHtmlText(notes_.front());
  text_->setX(kTextX);
  textWidth_ = text_->textWidth();
  inkEnd_ = 0;
  for (int line = 0; line < text_->numLines(); ++line) {
    if (const auto ink = text_->getLineInkBounds(line)) inkEnd_ = std::max(inkEnd_, ink->right());
  }
  holder_->setVisible(true);
  pause_ = rt::after(kPause, {this, &BroadCastWin::scroll});
}

void BroadCastWin::scroll() {
  rt::tween(text_, rt::Seconds(scrollSeconds(textWidth_)), {.x = -textWidth_},
            {.ease = rt::ease::linear,
             .onUpdate = {this, &BroadCastWin::followText},
             .onComplete = {this, &BroadCastWin::scrolled}});
}

void BroadCastWin::followText() {
  // The note has left its window once its last letter has: the blank right half of a full-width stop, or blanks
  // after the last letter, would keep the plate standing bare, or with a lone "！" on it, while the rest of the
  // note's width passes. A letter's last pixel on a fraction of the window's edge draws nothing that reads.
  if (text_->x() + inkEnd_ >= 1 || !rt::isTweening(text_)) return;
  rt::killTweensOf(text_);
  scrolled();
}

void BroadCastWin::scrolled() {
  if (!notes_.empty()) notes_.pop_front();
  over_ = true;
  dropBlankNotes();
  if (notes_.empty()) {
    contract();
  } else if (placeCovered()) {
    withdraw();
  } else {
    expand();
  }
}

void BroadCastWin::contract() {
  // The bar shrinks to its narrow middle and goes; a note that comes meanwhile grows it out again at once, its growth
  // taking the place and width over from the shrinking.
  holder_->setVisible(false);
  rt::tween(bar_, kShrink, {.x = (kBarWidth - kNarrow) / 2, .width = kShrunk},
            {.onComplete = {this, &BroadCastWin::contracted}});
}

void BroadCastWin::contracted() { bar_->setVisible(false); }

}  // namespace kesra::broadcast
