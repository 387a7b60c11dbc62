/*
 * Plays a plot as a queue of nodes on a layered window, and also puts up the world map's chapter
 * picture and markers. START_PLOT_EVENT leads to start, which fills process_; next takes nodes off
 * it and run executes them. A command reports its end through complete or completeAdvanceFirst,
 * and its entry in isCallArr_ decides whether the plot moves on; a click moves it on through
 * nextClick. When the queue is empty, finish restores the screen and announces the end. init has
 * to run first, since start and the wait methods do nothing without it.
 */
#include "modules/script/view/ScriptPlotWin.h"

#include "data/model/ClientConfigVO.h"
#include "data/model/event/EventHelper.h"
#include "data/model/role/CMD_MSG_ROLE_DATA.h"
#include "data/model/tips/TextObjVO.h"
#include "engine/FZObj.h"
#include "engine/animation/Juggler.h"
#include "engine/display/MovieClip.h"
#include "engine/display/Sprite.h"
#include "engine/text/TextField.h"
#include "engine/textures/TextureAtlas.h"
#include "res/preload/PreloadVO.h"
#include "runtime/core/Log.h"
#include "runtime/core/Text.h"
#include "runtime/display/InputEvents.h"
#include "runtime/display/Shape.h"
#include "ui/story/PlotHelper.h"
#include "ui/story/ScriptEvent.h"
#include "ui/utils/DisplayHelper.h"
#include "world/effect/EffectHelper.h"
#include "world/scene/actor/BaseRole.h"

namespace kesra::script {
namespace {

constexpr char kEffectAtlas[] = "images/mcFiles/effectCombination";
constexpr int kEffectRate = 24;
constexpr double kDesignWidth = 1250, kDesignHeight = 650;
constexpr int kUnscaledPoints = 5;
constexpr double kSmallLetters = 16;  ///< The dialogue box's letters on every screen but the large one.

const rt::ColorTransform kDimmed{.redMultiplier = 0.5, .greenMultiplier = 0.5, .blueMultiplier = 0.5};

}  // namespace

ScriptPlotWin::ScriptPlotWin() : BaseWin("ScriptPlotWin") {}

// ---- Building

void ScriptPlotWin::init() {
  BaseWin::init();
  setModeAlpha(0);
  setMode(true);
  blackScreen_ = rt::make<rt::Shape>();
  actorLayer_ = rt::make<Sprite>();
  snapshotLayer_ = rt::make<Sprite>();
  letterbox_ = rt::make<rt::Shape>();
  itemLayer_ = rt::make<Sprite>();
  waitUI_ = rt::make<Sprite>();
  letterbox_->setMouseEnabled(false);

  infotxt_ = widget<TextField>("infotxt");
  leftpng_ = widget<rt::Container>("leftpng");
  rightpng_ = widget<rt::Container>("rightpng");
  shubiao_ = widget("shubiao");

  // Bottom up: the black screen, actors, the snapshot, the first two widgets, the letterbox, the other widgets, items
  // and the wait clip.
  addChildAt(blackScreen_, 0);
  addChildAt(actorLayer_, 1);
  addChildAt(snapshotLayer_, 2);
  addChildAt(letterbox_, std::min(5, numChildren()));
  addChild(itemLayer_);
  addChild(waitUI_);
  waitUI_->setVisible(false);

  const FZObj& screen = *FZObj::getInstance();
  infotxt_->setWidth(800);
  // A layout size of 24 gives 24 / 16 = 1.5; a format without a size gives 1.
  letterScale_ = infotxt_->defaultTextFormat().size.value_or(kSmallLetters) / kSmallLetters;
  infotxt_->setPosition((screen.stageWidth - 800) / 2, screen.stageHeight * 5 / 6 + 10);
  dimHeads();
  if (const auto clip = shubiao_.as<MovieClip>()) FZObj::getInstance()->mJuggler->add(clip);
  shubiao_->setVisible(false);
  on(rt::Click, {this, &ScriptPlotWin::nextClick});

  const auto plots = PlotHelper::getInstance();
  plots->initChapterPlotInfo = {this, &ScriptPlotWin::initChapterPlotInfo};
  EventHelper::getInstance()->on(ScriptEvent::START_PLOT_EVENT, {this, &ScriptPlotWin::start});
  setVisible(false);
}

void ScriptPlotWin::addWait() {
  if (!isInit()) return;
  setVisible(true);
  setMouseEnabled(false);
  setMouseChildren(false);
  waitUI_->setVisible(true);
  waitUI_->setPosition(FZObj::getInstance()->stageWidth / 2, FZObj::getInstance()->stageHeight / 2);
}

void ScriptPlotWin::removeWait() {
  if (!isInit()) return;
  // Hides the whole window, not just the clip, so it has to come before a plot is shown.
  setVisible(false);
  setMouseEnabled(true);
  setMouseChildren(true);
  waitUI_->setVisible(false);
}

// ---- Effect clips

void ScriptPlotWin::effectInited() {
  if (effectInit_ || std::exchange(effectLoading_, true)) return;
  EffectHelper::sceneEffect()->playAnimation(
      "animation/dudoLoadingMC.png", "animation/dudoLoadingMC.xml",
      {.point = rt::Point{0, 0}, .loop = true, .onStart = {this, &ScriptPlotWin::onWaitClip}});
}

void ScriptPlotWin::onWaitClip(const rt::Ref<MovieClip>& clip) {
  if (waitUI_ && clip) {
    waitUI_->addChild(clip);
    clip->setPosition(-clip->width() / 2, -clip->height() / 2);
  }
  // Runs without a wait clip too; inside the test, a failed clip would keep the effect atlas, and
  // the first plot with it, from loading.
  EffectHelper::loadAnimation(kEffectAtlas, {this, &ScriptPlotWin::onEffectAtlas});
}

void ScriptPlotWin::onEffectAtlas(const rt::Ref<TextureAtlas>& atlas) {
  const auto clipOf = [&atlas](std::string_view node) -> rt::Ref<MovieClip> {
    // An empty clip stands in for a missing atlas or node, so bubble_ can be used below and the
    // event still goes out; without that event the mediator would go on holding its plot.
    if (!atlas || !atlas->findNode(node)) return rt::make<MovieClip>();
    return atlas->getMCByNodeName(node, kEffectRate);
  };
  bubble_ = clipOf("tkabtmclip");
  exclamation_ = clipOf("gantanhao");
  question_ = clipOf("wenhao");
  sparkle_ = clipOf("smallEffect");
  bubble_->setMouseEnabled(false);
  FZObj::getInstance()->mJuggler->add(bubble_);
  effectInit_ = true;
  dispatch(ScriptEvent(ScriptEvent::SCRIPT_EFFECTINIT_EVENT));
}

// ---- The node loop

void ScriptPlotWin::start(ScriptEvent& event) {
  if (isPlaying_ || !isInit()) return;
  isPlaying_ = true;
  PlotHelper::getInstance()->hideMainMenu();
  process_.clear();
  // Without a script the queue stays empty and next goes straight to finish, so whoever waits for
  // the end still hears it.
  if (event.plotScript) {
    for (const rt::Xml& node : event.plotScript.children("node")) process_.push_back(node);
  }
  // An entry left from an earlier plot would be taken by this one's first command.
  isCallArr_.clear();
  show();
  next();
}

void ScriptPlotWin::next() {
  ++pendingSteps_;
  // A call from inside the loop leaves just its count. A node with nexttype "2" that completes at
  // once gets here through complete and onPlotComplete: pendingSteps_ becomes 1, this returns, and
  // the loop below runs the next node after run has returned false.
  if (std::exchange(advancing_, true)) return;
  while (pendingSteps_ > 0 && isPlaying_) {
    --pendingSteps_;
    if (process_.empty()) {
      // Whoever hears the end may start the next plot at once; its first step is counted afresh.
      pendingSteps_ = 0;
      finish();
      continue;
    }
    const rt::Xml node = process_.front();
    process_.pop_front();
    if (run(node)) ++pendingSteps_;
  }
  pendingSteps_ = 0;
  advancing_ = false;
}

bool ScriptPlotWin::run(const rt::Xml& node) {
  const std::string& next = node.attr("nexttype");
  if (next == "1") {
    // The entry is false because the click moves the plot on, not the command's completion. It is
    // pushed before the command runs, since a command may complete, and take its entry, during its
    // own run.
    awaitingClick_ = true;
    shubiao_->setVisible(true);
    isCallArr_.push_back(false);
  } else if (next == "2") {
    if (!std::exchange(listeningForCompletion_, true)) {
      on(PlotEvent::PLOT_COMPLETE_EVENT, {this, &ScriptPlotWin::onPlotComplete});
    }
    isCallArr_.push_back(true);
  } else if (next == "3") {
    isCallArr_.push_back(false);
  } else {
    return true;
  }

  const auto& table = commands();
  const auto row = std::ranges::find_if(table, [&node](const CommandRow& r) { return node.attr("cmd") == r.name; });
  if (row == table.end()) {
    // Nothing would ever complete it, and a node that waits for it would hold the plot for good.
    rt::log("plot command unknown: " + node.attr("cmd"));
    complete();
    return next == "3";
  }
  if (row->webOnly && !isWebBuild()) {
    skipOnTouch();
    return true;
  }
  // The flag lasts through a row of charshow and ship commands; another command that gets this far
  // clears it.
  if (row->run != &ScriptPlotWin::charshow && row->run != &ScriptPlotWin::ship) iconCompShowed_ = false;
  (this->*(row->run))(node);
  return next == "3";
}

void ScriptPlotWin::skipOnTouch() {
  // Takes back the click wait that run has just set; run returns true afterwards, so no click is
  // needed to go on.
  if (std::exchange(awaitingClick_, false)) shubiao_->setVisible(false);
  if (!isCallArr_.empty()) isCallArr_.pop_front();
  if (isTalking_) textPlayComplete();
}

void ScriptPlotWin::nextClick(rt::PointerEvent& event) {
  if (!isPlaying_ || !awaitingClick_) return;
  event.stopPropagation();
  // A click while the text is typing completes the text and leaves awaitingClick_ set, so it takes
  // a second click to move on.
  if (isTalking_) return textPlayComplete();
  awaitingClick_ = false;
  shubiao_->setVisible(false);
  if (bubble_) bubble_->detach();
  dimHeads();
  next();
}

void ScriptPlotWin::finish() {
  const auto plots = PlotHelper::getInstance();
  plots->showMainMenu();
  // Zero means there is no flag to set. With flags_ 41, bit 41 is set here and the event below
  // carries 41.
  if (flags_ != 0) role()->flagBit()->setBitAt(flags_, true);
  hide();
  // Cleared before completeScript, which may start the next plot: start refuses while isPlaying_
  // is true. That plot's first node runs after finish has returned, because next is still in its
  // loop, so flags_ below still belongs to the plot that ended.
  isPlaying_ = false;
  awaitingClick_ = false;
  plots->completeScript();
  ScriptEvent done(ScriptEvent::SCRIPT_COMPLETE_EVENT);
  done.flag = std::exchange(flags_, 0);
  dispatch(done);
}

// ---- Completing

bool ScriptPlotWin::takeEntry() {
  if (isCallArr_.empty()) return false;
  const bool entry = isCallArr_.front();
  isCallArr_.pop_front();
  return entry;
}

void ScriptPlotWin::complete() {
  if (takeEntry()) dispatch(PlotEvent(PlotEvent::PLOT_COMPLETE_EVENT));
}

void ScriptPlotWin::completeAdvanceFirst() {
  // Asks for the next node while this command's entry still heads the queue, and without an event.
  // Outside the loop the next node thus runs before the entry is dropped; inside it, next just
  // counts.
  if (!isCallArr_.empty() && isCallArr_.front()) next();
  takeEntry();
}

void ScriptPlotWin::onPlotComplete(PlotEvent&) {
  if (isPlaying_) next();
}

// ---- Showing

void ScriptPlotWin::show() {
  // hide has switched the text off through switchButton(false).
  infotxt_->setVisible(true);
  setVisible(true);
}

void ScriptPlotWin::hide() {
  if (bubble_) bubble_->detach();
  switchButton(false);
  setVisible(false);
  infotxt_->setHtmlText("");
  letterbox_->graphics().clear();
  FZObj::getInstance()->removeFrameHandler({this, &ScriptPlotWin::onLetterboxFrame});
  while (actorLayer_->numChildren() > 0) {
    const auto figure = actorLayer_->removeChildAt(0);
    if (const auto role = figure.as<BaseRole>()) role->dispose();
  }
}

void ScriptPlotWin::switchButton(bool on) {
  infotxt_->setVisible(on);
  if (on) return;
  clearHolder(leftpng_);
  clearHolder(rightpng_);
}

void ScriptPlotWin::clearHolder(const rt::Ref<rt::Container>& holder) {
  while (holder->numChildren() > 0) {
    const auto child = holder->removeChildAt(0);
    if (const auto clip = child.as<MovieClip>()) {
      // Detached alone, the clip would still be advanced by the juggler.
      FZObj::getInstance()->mJuggler->remove(clip);
      clip->stop();
    }
  }
}

void ScriptPlotWin::dimHeads() {
  leftpng_->setColorTransform(kDimmed);
  rightpng_->setColorTransform(kDimmed);
}

rt::Point ScriptPlotWin::designPoint(std::string_view text) const {
  const auto parts = rt::text::split(std::string(text), ",");
  const rt::Point point{parts.empty() ? 0.0 : rt::toNumber(parts[0]), parts.size() < 2 ? 0.0 : rt::toNumber(parts[1])};
  if (clientConfig()->plotpath == kUnscaledPoints) return point;
  const FZObj& screen = *FZObj::getInstance();
  // On a screen of 1000 by 520, "625,325" becomes 625 * 1000 / 1250 = 500 and 325 * 520 / 650 =
  // 260. A missing number counts as 0.
  return {point.x * screen.stageWidth / kDesignWidth, point.y * screen.stageHeight / kDesignHeight};
}

// ---- The chapter picture and its markers

void ScriptPlotWin::initChapterPlotInfo(int chapterId) {
  const auto rows = PlotHelper::getInstance()->getMapInitialization(chapterId);
  const auto flags = role()->flagBit();
  // Searches from the end, so the last row with Flag -1 or a set bit wins: with flags -1, 40 and
  // 55 and just 40 set, it is the row of 40. The rows therefore have to come in story order.
  // Negative flags do not reach getBitAt, whose index is unsigned.
  const auto picked = std::find_if(rows.rbegin(), rows.rend(), [&flags](const rt::Value& row) {
    const int flag = rt::toInt(row["Flag"]);
    return flag == -1 || (flag >= 0 && flags->getBitAt(static_cast<std::uint32_t>(flag)));
  });
  if (picked == rows.rend()) return;
  bgTransition_ = 0;
  if (const auto holder = PlotHelper::getInstance()->worldSenceGoods.bgComp.lock(); holder && holder->numChildren()) {
    holder->removeChildAt(0);
  }
  loadChapterPicture(PlotHelper::getInstance()->getPlotMapPath(rt::toInt((*picked)["BaseMap_ID"])));
  const std::string markers = rt::toText((*picked)["Icon"]);
  // The text "-1" keeps the markers on display, while an empty one removes them and adds none.
  if (markers != "-1") {
    removeAllIconComp();
    addMarkers(markers);
  }
}

void ScriptPlotWin::addMarkers(const std::string& list) {
  if (list.empty() || list == "-1") return;
  for (const std::string& entry : rt::text::split(list, ";")) {
    const auto fields = rt::text::split(entry, ",");
    // The list "7,120,80,r;9,300,60,b" asks for a red marker of 7 at 120, 80 and a blue one of 9
    // at 300, 60; entries with fewer than four fields are skipped.
    if (fields.size() < 4) continue;
    addIconComp(fields[0], {rt::toNumber(fields[1]), rt::toNumber(fields[2])}, fields[3]);
  }
}

void ScriptPlotWin::addIconComp(const std::string& name, rt::Point point, const std::string& type) {
  if (!isWebBuild() || type.empty()) return;
  const auto& goods = PlotHelper::getInstance()->worldSenceGoods;
  const bool red = type == "r" || type == "r59";
  if (!red && type != "b") return;
  const auto templ = (red ? goods.redComp : goods.blueComp).lock();
  const auto parent = goods.parent.lock();
  if (!templ || !parent) return;

  const auto marker = createIconComp(templ, name);
  marker->setPosition(point);
  parent->addChild(marker);
  (red ? red_ : blue_)[name] = marker;
}

rt::Ref<Sprite> ScriptPlotWin::createIconComp(const rt::Ref<rt::Container>& templ, const std::string& name) {
  const auto marker = rt::make<Sprite>();
  marker->setName(name);
  marker->setMouseEnabled(false);
  marker->setMouseChildren(false);
  // A template without children is the circle itself.
  const bool whole = templ->numChildren() == 0;
  if (const auto circle = whole ? templ.as<Graph>() : templ->getChildAt(0).as<Graph>()) {
    if (const auto copy = circle->clone()) {
      // A whole template's own position is dropped, because addIconComp places the marker; a child
      // circle keeps its offset inside it.
      copy->setPosition(whole ? rt::Point{} : circle->position());
      copy->setVisible(true);
      marker->addChild(copy);
    }
  }
  const auto portrait = rt::make<Graph>();
  if (templ->numChildren() > 1) portrait->setPosition(templ->getChildAt(1)->position());
  marker->addChild(portrait);
  const rt::Value speaker = speakerRow(name);
  // Without a row the marker keeps its circle and an empty portrait holder.
  if (!speaker.isNone()) {
    DisplayHelper::setPreLoad(
        PreloadVO::createVO(portrait, "images/story/icon/" + rt::toText(speaker["Icon"]), PreloadVO::kImage));
  }
  return marker;
}

void ScriptPlotWin::removeAllIconComp() {
  for (auto* list : {&red_, &blue_}) {
    // Detaching comes before the clear, because the maps are what finds the markers in their
    // container.
    for (const auto& [name, marker] : *list) marker->detach();
    list->clear();
  }
}

}  // namespace kesra::script
