#include "modules/script/view/ScriptUIWin.h"

#include <fmt/format.h>

#include <algorithm>
#include <regex>

#include "data/model/ClientConfigVO.h"
#include "data/model/event/EventHelper.h"
#include "data/model/role/CMD_MSG_ROLE_DATA.h"
#include "data/model/story/MssionVO.h"
#include "data/model/story/MyMap.h"
#include "data/model/story/StorySysEvent.h"
#include "data/model/vo/sheetvo/SceneSheets.h"
#include "data/utils/XMLHelper.h"
#include "engine/FZObj.h"
#include "engine/animation/Juggler.h"
#include "engine/display/Button.h"
#include "engine/display/DelScaleBitmap.h"
#include "engine/display/MovieClip.h"
#include "engine/display/StateImage.h"
#include "engine/display/ToggleButton.h"
#include "engine/text/TextField.h"
#include "modules/task/model/SearchPathEvent.h"
#include "modules/task/model/TaskEvent.h"
#include "modules/worldmap/model/WorldmapUtils.h"
#include "runtime/codec/Json.h"
#include "runtime/core/Text.h"
#include "runtime/core/Timer.h"
#include "runtime/display/Picker.h"
#include "runtime/display/Picture.h"
#include "runtime/display/Shape.h"
#include "runtime/display/Stage.h"
#include "runtime/text/Markup.h"
#include "runtime/tween/Tween.h"
#include "ui/list/ListPanelItem.h"
#include "ui/overlay/MaskHelper.h"
#include "ui/story/GuidePress.h"
#include "ui/story/PlotHelper.h"
#include "ui/story/ScriptEvent.h"
#include "ui/utils/DataHelper.h"
#include "world/screen/ScenePanel.h"

namespace kesra::script {
namespace {

constexpr int kLinkImages = 8;
constexpr double kLeastWellMargin = 6;
constexpr char kTipAnchor[] = "3201";
constexpr char kTracerAnchor[] = "0401";
constexpr char kWelcomeAnchor[] = "2402";
constexpr int kSkillGuide = 51;
constexpr int kSkillTipType = 5;
constexpr int kSelectSkillTip = 6, kPracticeTip = 3, kLevelTip = 5, kExploitTip = 8;
constexpr int kMostTrainingStages = 75;
constexpr int kPracticeFlag = 302;
constexpr auto kLookOver = std::chrono::milliseconds(250);

/// On the stage, and neither it nor a container of it hidden or fully transparent.
rt::Rect stageBounds(const rt::Ref<rt::Node>& node) {
  const auto stage = FZObj::getInstance()->nativeStage;
  return stage ? node->getBounds(stage) : rt::Rect{};
}

bool inSight(const rt::Ref<rt::Node>& node) {
  if (!node || !node->isOnStage()) return false;
  for (rt::Ref<rt::Node> part = node; part && !part.is<rt::Stage>(); part = part->parent()) {
    if (!part->visible() || part->alpha() == 0) return false;
  }
  return true;
}

/// Whether something else takes the presses at the middle of the node, which it would take by itself, as a window
/// opened over it does.
bool covered(const rt::Ref<rt::Node>& node, const rt::Ref<rt::Node>& arrow) {
  const auto stage = FZObj::getInstance()->nativeStage;
  if (!stage) return false;
  const rt::Rect box = node->globalBounds();
  const rt::Picker middle({box.x + box.width / 2, box.y + box.height / 2});
  if (!middle.target(*node)) return false;
  // The arrow that points at the node hands its presses on to it.
  const auto top = middle.target(*stage);
  return top && top != node && !top->isWithin(*node) && !(arrow && (top == arrow || top->isWithin(*arrow)));
}

std::vector<std::string> splitText(const std::string& text, const char* by) {
  return text.empty() ? std::vector<std::string>{} : rt::text::split(text, by);
}

rt::Ref<Sprite> sprite() { return rt::make<Sprite>(); }

/// Gives the pieces of a shown tip the looks of those of the same key in another shape of it, and that shape theirs:
/// the frame's and the paper's pictures change places, and the pieces that the window holds and listens to change
/// places, sizes and the size of their letters.
void exchangeLooks(rt::Container& shown, rt::Container& other) {
  for (const auto& piece : std::vector(other.children())) {
    const auto same = std::ranges::find(shown.children(), piece->name(), &rt::Node::name);
    if (piece->name().empty() || same == shown.children().end()) continue;
    const rt::Ref<rt::Node> mine = *same;
    const auto picture = mine.as<Image>();
    if ((picture && !picture.as<StateImage>()) || mine.as<DelScaleBitmap>()) {
      const int at = shown.getChildIndex(mine), there = other.getChildIndex(piece);
      shown.removeChild(mine);
      other.removeChild(piece);
      shown.addChildAt(piece, at);
      other.addChildAt(mine, there);
      continue;
    }
    const rt::Point place = mine->position();
    mine->setPosition(piece->position());
    piece->setPosition(place);
    const auto text = mine.as<rt::TextBox>(), its = piece.as<rt::TextBox>();
    if (text && its) {
      const rt::Size size{text->width(), text->height()};
      text->setWidth(its->width());
      text->setHeight(its->height());
      its->setWidth(size.width);
      its->setHeight(size.height);
      const auto letters = text->defaultTextFormat().size, itsLetters = its->defaultTextFormat().size;
      for (const auto& [field, to] : {std::pair{text, itsLetters}, std::pair{its, letters}}) {
        rt::TextFormat format = field->defaultTextFormat();
        format.size = to;
        field->setDefaultTextFormat(format);
        if (to) field->setTextFormat({.size = to});
      }
    }
    const auto group = mine.as<rt::Container>(), itsGroup = piece.as<rt::Container>();
    if (group && itsGroup && !mine.as<Button>()) exchangeLooks(*group, *itsGroup);
  }
}

}  // namespace

ScriptUIWin::ScriptUIWin() : BasePopWin("ScriptUIWin") {}

// ---- Building

void ScriptUIWin::init() {
  BaseWin::init();
  tipWindow_ = widget<rt::Container>("poptip");
  backPage_ = widget("poptip.backPage");
  nextPage_ = widget("poptip.nextPage");
  tipIcon_ = widget<StateImage>("poptip.tip");
  tipDesc_ = widget<TextField>("poptip.tipdes");
  tipTitle_ = widget<TextField>("poptip.tiptitle");
  warRectg_ = widget("warRectg");
  stagePlace_ = {tipWindow_->x(), tipWindow_->y()};
  if (const auto town = dic->find("poptipInTown")) {
    townPlace_ = rt::Point{town->x(), town->y()};
    if (const auto shape = town.as<rt::Container>(); shape && shape->numChildren() > 0) {
      townShape_ = shape;
      shape->detach();
    }
  }
  glowFromClose_ = warRectg_->position() - tipWindow_->position() - widget("poptip.closeBtn")->position();
  for (int n = 0; n < kLinkImages; ++n) {
    const auto link = widget<rt::Container>("poptip.graphImg" + std::to_string(n));
    link->setVisible(false);
    links_.push_back(link);
  }
  warRectg_->setMouseEnabled(false);
  if (const auto clip = warRectg_.as<MovieClip>()) FZObj::getInstance()->mJuggler->add(clip);

  isFirstSkill = role()->practiceNum() >= 2;
  backPage_->on(rt::Click, {this, [this](rt::PointerEvent&) { pageBy(-1); }});
  nextPage_->on(rt::Click, {this, [this](rt::PointerEvent&) { pageBy(1); }});
  widget("poptip.closeBtn")->on(rt::Click, {this, [this](rt::PointerEvent&) { hideTip(); }});
  tipWindow_->setVisible(false);
  setVisible(false);

  PlotHelper::getInstance()->hideOrShowGuide = {this, &ScriptUIWin::hideOrShowGuide};
  PlotHelper::getInstance()->holdTips = {this, &ScriptUIWin::holdTips};
  if (mapID_ == 0 && role()->mapID() != 0) changeMap(role()->mapID());
  if (mapID_ != 0) placeTip();
  if (const auto field = links_[5]->numChildren() > 0 ? links_[5]->getChildAt(0) : nullptr) {
    role()->displayList->put(kTipAnchor, field);
  }
  if (!isWebBuild()) {
    backPage_->setVisible(false);
    nextPage_->setVisible(false);
  }
  EventHelper::getInstance()->on(StorySysEvent::STORYSYS_EVENT, {this, &ScriptUIWin::onStorySys});
  lookOver_ = rt::every(kLookOver, {this, &ScriptUIWin::lookForWindowsOver});
  if (arrow_) watchCharacter();
}

void ScriptUIWin::initBitmap(const rt::Ref<rt::Bitmap>& image) {
  if (!image) return;
  HD = FZObj::getInstance()->stageWidth == 1920 ? 2 : 1;
  arrow_ = sprite();
  content_ = sprite();
  content_->setName("guideContent");
  image_ = rt::make<rt::Picture>(image);
  label_ = rt::make<TextField>();
  label_->setSelectable(false);
  label_->setMouseEnabled(false);
  label_->setHeight(40);
  label_->setWidth(120 * HD);
  styleLabel();
  label_->setY(15 * HD);
  content_->addChild(image_);
  content_->addChild(label_);
  arrow_->addChild(content_);
  // The arrow often lies over the next button of a bar, which shows through it: a press on that button goes to it, and
  // one on the arrow elsewhere to the control that the arrow points at.
  passPressesOn(*arrow_, {this, [this] { return anchor_.lock(); }}, Beneath::kShowsThrough);
  if (isInit()) watchCharacter();
  if (const auto waiting = std::exchange(pendingArrow_, nullptr)) showGuide(waiting);
}

void ScriptUIWin::watchCharacter() {
  if (std::exchange(watching_, true) || !role()) return;
  const auto character = role();
  practiceNumAtStart_ = character->practiceNum();
  character->mapID.bind({this, &ScriptUIWin::onMapID});
  character->level.bind({this, &ScriptUIWin::onLevel});
  character->mssionVOlist.bind({this, [this](const SharedList<MssionVO>&) { onMissions(); }});
  character->flagBit.bind({this, [this](const rt::Ref<BitArray>&) { onFlags(); }});
  character->practice.bind({this, &ScriptUIWin::onPractice});
  character->exploit.bind({this, &ScriptUIWin::onExploit});
  if (practiceNumAtStart_ < 2) character->practiceNum.bind({this, &ScriptUIWin::onPracticeNum});
}

// ---- Showing and hiding

void ScriptUIWin::hideOrShowGuide(int show) {
  const bool shown = show != 0;
  if (shown && PlotHelper::getInstance()->guideHeldByShow) return;
  guideShown_ = shown;
  if (arrow_) arrow_->setVisible(shown);
  if (tipWindow_ && shown) placeTip();
  if (tipWindow_) tipWindow_->setVisible(tipShows());
  if (warRectg_) warRectg_->setVisible(shown && !tipsHeld_ && !underWindow_);
  if (glow_) glow_->setVisible(shown);
}

void ScriptUIWin::holdTips(bool held) {
  // Each holder lets go once: a scene's transition may still run when a clear that held the tips ends.
  tipHolds_ = held ? tipHolds_ + 1 : std::max(0, tipHolds_ - 1);
  tipsHeld_ = tipHolds_ > 0;
  showTipAsItMay();
}

void ScriptUIWin::showTipAsItMay() {
  if (!tipWindow_) return;
  const bool shown = tipShows();
  if (shown) placeTip();
  tipWindow_->setVisible(shown);
  warRectg_->setVisible(shown);
}

bool ScriptUIWin::tipShows() const {
  return guideShown_ && !queue_.empty() && !tipsHeld_ && !underWindow_ && !PlotHelper::getInstance()->guideHeldByShow;
}

void ScriptUIWin::lookForWindowsOver() {
  const bool under = tipWindow_ && !queue_.empty() && windowOverTip();
  if (under == underWindow_) return;
  underWindow_ = under;
  showTipAsItMay();
}

bool ScriptUIWin::windowOverTip() const {
  const auto screen = ScenePanel::instance();
  if (!screen) return false;
  // The main screen's layer that holds the tip, and above it those of the pop-up windows, the dialogs and the tips.
  rt::Ref<rt::Node> layer = parent();
  while (layer && layer->parent() != screen) layer = layer->parent();
  if (!layer) return false;
  const auto frame = tipWindow_->getChildByName("poptipbg");
  if (!frame) return false;
  const rt::Rect place = frame->getBounds(rt::stage());
  for (int at = screen->getChildIndex(layer) + 1; at < screen->numChildren(); ++at) {
    for (const auto& win : shownWindowsIn(screen->getChildAt(at))) {
      // A plate that only passes over the screen, as the broadcast's, takes no presses and leaves the tip be.
      if (!win->mouseEnabled() && !win->mouseChildren()) continue;
      const auto shown = win->shownArea();
      if (shown && shown->inflated(-2, -2).intersects(place)) return true;
    }
  }
  return false;
}

// ---- Scripts

std::vector<rt::Ref<ScriptVO>> ScriptUIWin::getScriptListByStageID(int mapId) const {
  std::vector<rt::Ref<ScriptVO>> list;
  const auto flags = role()->flagBit();
  for (const int map : {mapId, -1}) {
    for (const rt::Value& row : XMLHelper::getDataByExactKey("ScriptSystem_ScriptTemp", {"Map_ID"}, {map})) {
      const int id = rt::toInt(row["Script_ID"]);
      if (id > 0 && flags->getBitAt(static_cast<std::uint32_t>(id))) continue;
      const auto script = rt::make<ScriptVO>();
      script->scriptID = id;
      script->condition = rt::toText(row["Condition_ID"]);
      for (const rt::Value& stepRow :
           XMLHelper::getDataByExactKey("ScriptSystem_ClientScriptTemp", {"Script_ID"}, {id})) {
        const auto step = rt::make<ScriptActVO>();
        step->scriptID = id;
        step->actConditionID = rt::toInt(stepRow["Condition_ID"]);
        step->orderID = rt::toInt(stepRow["Order_ID"]);
        step->action = rt::toText(stepRow["Act"]);
        step->isSetFlag = rt::toInt(stepRow["Flag_State"]);
        step->addCondition = rt::toText(stepRow["Add_Condition"]);
        const auto parts = splitText(step->action, ":");
        step->type = parts.empty() ? 0 : rt::toInt(parts[0]);
        step->actID = parts.size() < 2 ? 0 : rt::toInt(parts[1]);
        if (step->type == StepKind::kScreenAct) {
          const rt::Value act = XMLHelper::findData("ScriptSystem_UiScriptTemp", step->actID);
          if (!act.isNone()) {
            step->actType = rt::toInt(act["Script_Type"]);
            step->actText = rt::toText(act["Script_Text"]);
            step->actVaule = rt::toText(act["Script_Value"]);
            step->actDirec = rt::toInt(act["Script_LR"]);
            step->actMask = rt::toInt(act["Mask"]);
          }
        }
        script->actList.push_back(step);
      }
      list.push_back(script);
    }
  }
  return list;
}

bool ScriptUIWin::judgeScript(const std::string& condition) const {
  for (const std::string& part : splitText(condition, ";")) {
    const auto pair = rt::text::split(part, ":");
    const rt::Value row = XMLHelper::findData("ScriptSystem_ScriptConditionTemp", rt::toInt(pair[0]));
    if (row.isNone()) return false;
    if (!judgeCondition(rt::toInt(row["Condition_Type"]), pair.size() < 2 ? "" : pair[1], rt::toText(row["Value"]))) {
      return false;
    }
  }
  return true;
}

bool ScriptUIWin::judgeCondition(int type, const std::string& value, const std::string& rowValue) const {
  const auto character = role();
  switch (type) {
    case StoryCondition::kLevel:
      return character->level() >= rt::toInt(value);
    case StoryCondition::kMission: {
      const auto& missions = character->mssionVOlist();
      return std::any_of(missions.begin(), missions.end(), [&](const MssionVO& mission) {
        return mission.mssionID == rt::toInt(rowValue) && mission.mssionState == rt::toInt(value);
      });
    }
    case StoryCondition::kGuideFlags:
      return rt::toInt(rowValue) > 0 && character->hasFlag(static_cast<std::uint32_t>(rt::toInt(rowValue)));
    case 74:
      return character->practiceNum() >= 2;
    default:
      return false;
  }
}

void ScriptUIWin::startWaiting(bool onlyNew) {
  // A copy: starting a script may finish it, which edits the list.
  for (const auto& script : std::vector(scripts_)) {
    if (onlyNew && script->orderID != 0) continue;
    if (std::ranges::find(scripts_, script) == scripts_.end()) continue;
    if (judgeScript(script->condition)) runScript(script);
  }
}

void ScriptUIWin::runScript(const rt::Ref<ScriptVO>& script) {
  lastScript_ = script;
  script->orderID = 0;
  nextScriptAct(script);
}

void ScriptUIWin::nextScriptAct(const rt::Ref<ScriptVO>& script) {
  if (!script || script->actList.empty()) return finishScript(script);
  for (const auto& step : script->actList) {
    if (step->orderID != script->orderID || step->isSetFlag == 0) continue;
    sendMessage10145(script->scriptID);
    if (script->scriptID > 0) role()->flagBit()->setBitAt(static_cast<std::uint32_t>(script->scriptID), true);
  }
  ++script->orderID;
  rt::Ref<ScriptActVO> step;
  for (const auto& candidate : script->actList) {
    if (candidate->orderID == script->orderID) step = candidate;
  }
  if (!step) return finishScript(script);

  switch (step->type) {
    case StepKind::kPlot: {
      const int id = script->scriptID;
      if (!PlotHelper::getInstance()->startScript(step->actID, {this, [this, id] { continueScript(id); }})) {
        nextScriptAct(script);
      }
      return;
    }
    case StepKind::kScreenAct:
      if (step->actType == ActType::kArrow) {
        // Without the arrow's picture the step waits for it.
        arrow_ ? showGuide(step) : void(pendingArrow_ = step);
      } else if (step->actType == ActType::kTips) {
        showTip1(step);
      } else if (step->actType == ActType::kStageArrow) {
        const auto values = rt::text::split(step->actVaule, ",");
        if (values.size() >= 3) {
          worldmap::WorldmapUtils::addGuideToStory(rt::toInt(values[0]), rt::toInt(values[1]), rt::toInt(values[2]));
        }
      }
      return;
    case StepKind::kRollBack: {
      ScriptEvent event(ScriptEvent::SHOW_RETURN_EVENT);
      event.rollBackID = step->actID;
      dispatch(event);
      return nextScriptAct(script);
    }
    case StepKind::kAutoRoute:
      EventHelper::getInstance()->dispatch(
          task::SearchPathEvent(task::SearchPathEvent::SEARCH_PATH_EVENT, std::to_string(step->actID)));
      return nextScriptAct(script);
    default:
      return;
  }
}

void ScriptUIWin::continueScript(int scriptId) {
  const auto found = std::ranges::find(scripts_, scriptId, &ScriptVO::scriptID);
  if (found != scripts_.end()) return nextScriptAct(*found);
  if (lastScript_ && lastScript_->scriptID == scriptId) nextScriptAct(lastScript_);
}

void ScriptUIWin::finishScript(const rt::Ref<ScriptVO>& script) {
  std::erase(scripts_, script);
  if (lastScript_ == script) lastScript_ = nullptr;
  // Every script left whose condition holds begins again, those already running too.
  startWaiting(/*onlyNew=*/false);
}

// ---- Triggers

void ScriptUIWin::changeMap(int mapId) {
  if (!isInit() || mapId == mapID_) return;
  mapID_ = mapId;
  placeTip();
  // The new list forgets the steps under way: an arrow that one of them left would lead nowhere, and would come back
  // on a control of this map that it never meant, as the chart's button of a stage entered by another way.
  dropArrow();
  scripts_ = getScriptListByStageID(mapId);
  startWaiting(/*onlyNew=*/false);
}

void ScriptUIWin::placeTip() {
  // Asked again whenever the tip shows: the town's rows may come after the map's id, as they do on a slow start.
  const bool town = !XMLHelper::findData(TownMapVO::kSheet, mapID_).isNone();
  const rt::Point place = town && townPlace_ ? *townPlace_ : stagePlace_;
  if (townShape_ && town != inTownShape_) {
    exchangeLooks(*tipWindow_, *townShape_);
    inTownShape_ = town;
  }
  tipWindow_->setPosition(place);
  // The glow rings the close button wherever the tip stands.
  warRectg_->setPosition(place + widget("poptip.closeBtn")->position() + glowFromClose_);
  fitTheWell();
}

void ScriptUIWin::fitTheWell() {
  if (!tipWindow_ || !tipDesc_ || !tipTitle_) return;
  const auto well = tipWindow_->getChildByName("poptipWell").as<DelScaleBitmap>();
  const auto paper = tipWindow_->getChildByName("poptipbg").as<DelScaleBitmap>();
  if (!well || !paper) return;
  const auto laidOut = [this](const rt::Ref<DelScaleBitmap>& piece) {
    return laidOutHeights_.try_emplace(piece.get(), piece->height()).first->second;
  };
  const double wellHeight = laidOut(well), paperHeight = laidOut(paper);
  // The lowest of what stands in the well: the text's lines, and the title, the icon, a link or the page arrows where
  // they show in it. What stands on the frame's top above the well, the close and arrows there, does not count.
  double bottom = tipDesc_->y() + tipDesc_->textHeight() + 2 * rt::TextBox::kGutter;
  for (const auto& piece : tipWindow_->children()) {
    if (piece == well || piece == paper || piece == tipDesc_ || !piece->visible() || piece->y() < well->y()) continue;
    bottom = std::max(bottom, piece->y() + piece->height());
  }
  // The well ends as far below what it holds as its top stands above the title, or where the title stands on its
  // rim, a little below.
  const double margin = std::max(kLeastWellMargin, tipTitle_->y() - well->y());
  const double height = std::clamp(bottom + margin - well->y(), 0.0, wellHeight);
  well->setSize(well->width(), height);
  paper->setSize(paper->width(), paperHeight - (wellHeight - height));
}

void ScriptUIWin::onMapID(const int& mapId) {
  if (mapId != 0) changeMap(mapId);
}

void ScriptUIWin::onLevel(const int& level) {
  if (level == 0 || mapID_ == 0) return;
  if (!PlotHelper::getInstance()->getBoxLevel(level).isNone()) showTip2(kLevelTip);
  startWaiting(/*onlyNew=*/true);
}

void ScriptUIWin::onMissions() {
  if (mapID_ != 0) startWaiting(/*onlyNew=*/true);
}

void ScriptUIWin::onFlags() {
  if (mapID_ != 0) startWaiting(/*onlyNew=*/true);
}

void ScriptUIWin::onPractice(const double& points) {
  if (points == 0 || mapID_ == 0) return;
  if (!isShowing() && DataHelper::checkPractice(points) && role()->hasFlag(kPracticeFlag)) showTip2(kPracticeTip);
  startWaiting(/*onlyNew=*/true);
}

void ScriptUIWin::onExploit(const double& points) {
  if (points == 0 || mapID_ == 0) return;
  if (DataHelper::checkRankUpgrade()) showTip2(kExploitTip);
  startWaiting(/*onlyNew=*/true);
}

void ScriptUIWin::onPracticeNum(const int& count) {
  if (count == 2) showTip2(kSelectSkillTip);
}

void ScriptUIWin::onStorySys(StorySysEvent& event) {
  if (event.condType == StoryCondition::kGuideFlags && mapID_ != 0) startWaiting(/*onlyNew=*/true);
}

// ---- The arrow

void ScriptUIWin::showGuide(const rt::Ref<ScriptActVO>& step) {
  if (!step) return;
  arrowStep_ = step;
  const rt::Value stored = role()->displayList->get(step->actVaule);
  const auto anchor = stored.as<rt::Node>();
  const auto hub = EventHelper::getInstance();
  if (!anchor) {
    anchor_ = nullptr;
    waitingForAnchor_ = true;
    hub->on(StorySysEvent::DISPLAY_INIT_RESULT_EVENT, {this, &ScriptUIWin::onAnchorRegistered});
    return;
  }
  anchor_ = anchor;
  waitingForAnchor_ = false;
  hub->off(StorySysEvent::DISPLAY_INIT_RESULT_EVENT, {this, &ScriptUIWin::onAnchorRegistered});
  FZObj::getInstance()->removeFrameHandler({this, &ScriptUIWin::onAnchorBack});
  if (step->actConditionID == 1) {
    waitingForClick_ = true;
    if (step->actVaule == kTracerAnchor) {
      tracerListening_ = true;
      hub->on(task::TASKTRACER_CLICK, {this, &ScriptUIWin::onTracerClick});
    } else if (const auto stage = FZObj::getInstance()->nativeStage) {
      stage->on(rt::Click, {this, &ScriptUIWin::onStageClick}, {.capture = true});
    }
  }
  dropGlow();
  placeArrow();
}

rt::Ref<rt::Node> ScriptUIWin::arrowPicture() const { return image_; }

std::string ScriptUIWin::arrowCaption() const { return label_ ? label_->text() : ""; }

void ScriptUIWin::styleLabel() {
  label_->setDefaultTextFormat({.size = 12 * HD, .color = 0xFFFFFF, .align = rt::TextAlign::Center});
  label_->setFilters({rt::GlowFilter{.color = 0, .blurX = 3, .blurY = 3, .strength = 20}});
}

void ScriptUIWin::placeArrow() {
  const auto anchor = anchor_.lock();
  const auto step = arrowStep_;
  if (!arrow_ || !anchor || !image_ || !label_ || !step) return;
  const auto parent = anchor->parent();
  if (!parent) return;

  // The picture and the caption are the large screen's already: a window scaled for it would grow them once more with
  // its own pieces, so the arrow stands in it as large as beside the bars. On the stage it stood as large as here.
  const double grown = parent->localToGlobal({1, 0}).x - parent->localToGlobal({0, 0}).x;
  ownScale_ = grown > 1 ? 1 / grown : 1;
  arrow_->setScale(ownScale_);
  // The window that the arrow last stood in takes its children apart when it is disposed, the arrow's among them.
  if (content_->parent() != arrow_) arrow_->addChild(content_);
  if (image_->parent() != content_) content_->addChildAt(image_, 0);
  if (label_->parent() != content_) content_->addChild(label_);
  styleLabel();

  // The arrow's own width counts once its picture faces the anchor and its label stands by it, at rest and with this
  // step's caption: the bob or the caption of the arrow shown before would widen it, and push its tip off the anchor.
  content_->setX(0);
  label_->setText(step->actText);
  const bool left = step->actDirec == 2;
  const double imageWidth = image_->bitmap() ? image_->width() : 0;
  image_->setScaleX(left ? 1 : -1);
  image_->setX(0);
  label_->setX(left ? 0 : 20 - imageWidth);
  const double gap = 5 * ownScale_;
  arrow_->setX(left ? anchor->x() - arrow_->width() - gap : anchor->x() + anchor->width() + arrow_->width() + gap);
  arrow_->setY(anchor->name() == "taskone" ? 20 : anchor->y() + (anchor->height() - image_->height() * ownScale_) / 2);
  parent->addChild(arrow_);

  anchorPoint_ = anchor->position();
  if (step->actMask != 0) {
    MaskHelper::instance()->maskComp(anchor);
    holeAt_ = stageBounds(anchor);
  } else {
    MaskHelper::instance()->maskRectangleRemove();
  }

  if (step->actVaule == kTracerAnchor || step->actVaule == kWelcomeAnchor) {
    glow_ = rt::make<rt::Shape>();
    const rt::Rect box{anchor->x(), anchor->y(), anchor->width(), anchor->height()};
    auto& pen = glow_->graphics();
    pen.lineGradientStyle(6, rt::Gradient::across(box, 0, {{0xFFF799, 1, 155}, {0xFFF799, 0.75, 255}}));
    pen.drawRect(box.x, box.y, box.width, box.height);
    glow_->setAlpha(0.2);
    glow_->setMouseEnabled(false);
    parent->addChild(glow_);
    glowStep_ = 0.05;
    rt::tween(
        glow_, rt::Seconds(0.5),
        {.glow = rt::GlowFilter{.color = 0xFFFF99, .alpha = 1, .blurX = 30, .blurY = 30, .strength = 1, .quality = 3}},
        {.ease = rt::ease::backOut});
    FZObj::getInstance()->addFrameHandler({this, &ScriptUIWin::onGlowFrame});
  }

  cartoonIndex_ = 0;
  content_->setX(0);
  arrowPoint_ = arrow_->position();
  FZObj::getInstance()->addFrameHandler({this, &ScriptUIWin::onArrowFrame});

  following_ = false;
  for (auto node = anchor->parent(); node; node = node->parent()) {
    if (node.is<ListPanelItem>()) following_ = true;
  }
  arrow_->setVisible(true);
  arrow_->setAlpha(following_ ? 0 : 1);
  if (following_) rt::tween(arrow_, rt::Seconds(1), {.alpha = 1});
  // The cover of a masked step lies over the anchor's window and takes every press beside the hole, the arrow's too:
  // the arrow that the player is shown stands over the cover, and hands its press to the anchor, the one press that
  // the cover lets through.
  if (onTheStage()) standOnTheStage();
}

bool ScriptUIWin::onTheStage() const {
  // An activity window lifts the cover while it shows, over the anchor's window, and the arrow stays beneath it.
  return following_ || (arrowMasks() && MaskHelper::instance()->allowMask);
}

void ScriptUIWin::standOnTheStage() {
  const auto anchor = anchor_.lock();
  const auto parent = anchor ? anchor->parent() : nullptr;
  const auto stage = FZObj::getInstance()->nativeStage;
  if (!parent || !stage) return;
  // As large as it stood in the anchor's parent, which a screen may scale.
  const rt::Point origin = parent->localToGlobal({0, 0});
  arrow_->setScaleX((parent->localToGlobal({1, 0}).x - origin.x) * ownScale_);
  arrow_->setScaleY((parent->localToGlobal({0, 1}).y - origin.y) * ownScale_);
  arrow_->setPosition(parent->localToGlobal(arrowPoint_));
  if (arrow_->parent() != stage) stage->addChild(arrow_);
}

void ScriptUIWin::standByTheAnchor() {
  const auto anchor = anchor_.lock();
  const auto parent = anchor ? anchor->parent() : nullptr;
  if (!parent || arrow_->parent() == parent || arrow_->parent() != FZObj::getInstance()->nativeStage) return;
  arrow_->setScale(ownScale_);
  arrow_->setPosition(arrowPoint_);
  parent->addChild(arrow_);
}

void ScriptUIWin::onArrowFrame() {
  content_->setX(content_->x() + (cartoonIndex_ % 20 < 10 ? 1 : -1));
  ++cartoonIndex_;
  const auto anchor = anchor_.lock();
  if (!anchor || !anchor->isOnStage() || (!following_ && !inSight(anchor)) || hidden(anchor)) {
    // The anchor's window has closed under the arrow, or the screen hides the anchor, as a stage hides the town's task
    // button, or a window has opened over it: a mask over a hole that nothing can be pressed in would block every
    // input, so both go until the anchor registers again, or until it shows again and nothing lies over it.
    if (!arrowStep_ || waitingForAnchor_) return;
    hideGuide();
    MaskHelper::instance()->maskRectangleRemove();
    stopListening();
    waitingForAnchor_ = true;
    EventHelper::getInstance()->on(StorySysEvent::DISPLAY_INIT_RESULT_EVENT, {this, &ScriptUIWin::onAnchorRegistered});
    FZObj::getInstance()->addFrameHandler({this, &ScriptUIWin::onAnchorBack});
    return;
  }
  followTheAnchor(anchor);
  if (!onTheStage()) return standByTheAnchor();
  if (following_) {
    for (rt::Ref<rt::Node> node = anchor; node; node = node->parent()) {
      if (!node->visible() || node->alpha() == 0) {
        arrow_->setVisible(false);
        return;
      }
      if (node.is<rt::Stage>()) break;
    }
  }
  standOnTheStage();
}

void ScriptUIWin::followTheAnchor(const rt::Ref<rt::Node>& anchor) {
  // The bars glide their buttons to new places as features open, after the arrow stood by one of them. A hole left
  // where the button was would take every press, the button's own too, and the screen would answer nothing.
  if (const rt::Point moved = anchor->position() - anchorPoint_; moved != rt::Point{}) {
    anchorPoint_ = anchor->position();
    arrowPoint_ = arrowPoint_ + moved;
    if (!onTheStage()) arrow_->setPosition(arrow_->position() + moved);
    if (glow_) glow_->setPosition(glow_->position() + moved);
  }
  if (!arrowStep_ || arrowStep_->actMask == 0) return;
  if (const rt::Rect bounds = stageBounds(anchor); bounds != holeAt_) {
    holeAt_ = bounds;
    MaskHelper::instance()->maskComp(anchor);
  }
}

void ScriptUIWin::onAnchorBack() {
  const auto step = arrowStep_;
  if (!step || !waitingForAnchor_) return FZObj::getInstance()->removeFrameHandler({this, &ScriptUIWin::onAnchorBack});
  const auto anchor = role()->displayList->get(step->actVaule).as<rt::Node>();
  if (inSight(anchor) && !hidden(anchor)) showGuide(step);
}

bool ScriptUIWin::hidden(const rt::Ref<rt::Node>& anchor) const {
  // A button that is off answers no press, so the arrow waits until it is on again: the claim of a task that is not
  // done, which the task window shows when the player turns to another tab.
  if (const auto button = anchor.as<Button>(); button && button->disabled()) return true;
  // A masked step leaves the anchor the only place to press.
  return arrowStep_ && arrowStep_->actMask == 0 && covered(anchor, arrow_);
}

void ScriptUIWin::onGlowFrame() {
  if (!glow_) return FZObj::getInstance()->removeFrameHandler({this, &ScriptUIWin::onGlowFrame});
  const double alpha = std::clamp(glow_->alpha() + glowStep_, 0.0, 1.0);
  glow_->setAlpha(alpha);
  if (alpha <= 0 || alpha >= 1) glowStep_ = -glowStep_;
}

void ScriptUIWin::dropGlow() {
  FZObj::getInstance()->removeFrameHandler({this, &ScriptUIWin::onGlowFrame});
  if (const auto glow = std::exchange(glow_, nullptr)) {
    rt::killTweensOf(glow);
    glow->graphics().clear();
    glow->detach();
  }
}

void ScriptUIWin::hideGuide() {
  FZObj::getInstance()->removeFrameHandler({this, &ScriptUIWin::onArrowFrame});
  dropGlow();
  following_ = false;
  if (arrow_) arrow_->detach();
}

void ScriptUIWin::onAnchorRegistered(StorySysEvent& event) {
  if (!arrowStep_ || rt::toText(event.data) != arrowStep_->actVaule) return;
  showGuide(arrowStep_);
}

void ScriptUIWin::stopListening() {
  waitingForClick_ = false;
  if (const auto stage = FZObj::getInstance()->nativeStage) {
    stage->off(rt::Click, {this, &ScriptUIWin::onStageClick}, {.capture = true});
  }
  if (std::exchange(tracerListening_, false)) {
    EventHelper::getInstance()->off(task::TASKTRACER_CLICK, {this, &ScriptUIWin::onTracerClick});
  }
}

void ScriptUIWin::onStageClick(rt::PointerEvent& event) {
  const auto anchor = anchor_.lock();
  if (!waitingForClick_ || !anchor || !anchor->hitTestPoint({event.stageX, event.stageY})) return;
  const bool exact =
      anchor.is<Button>() || anchor.is<ToggleButton>() || anchor.is<StateImage>() || anchor.is<TextField>();
  if (exact) {
    const auto target = event.target().as<rt::Node>();
    if (!target || (target != anchor && !target->isWithin(*anchor))) return;
  }
  anchorClicked();
}

void ScriptUIWin::onTracerClick(rt::Event&) {
  if (waitingForClick_) anchorClicked();
}

void ScriptUIWin::dropArrow() {
  if (!arrowStep_ && !pendingArrow_) return;
  stopListening();
  hideGuide();
  MaskHelper::instance()->maskRectangleRemove();
  waitingForAnchor_ = false;
  EventHelper::getInstance()->off(StorySysEvent::DISPLAY_INIT_RESULT_EVENT, {this, &ScriptUIWin::onAnchorRegistered});
  FZObj::getInstance()->removeFrameHandler({this, &ScriptUIWin::onAnchorBack});
  arrowStep_ = nullptr;
  pendingArrow_ = nullptr;
  anchor_ = nullptr;
}

void ScriptUIWin::anchorClicked() {
  stopListening();
  hideGuide();
  MaskHelper::instance()->maskRectangleRemove();
  const auto step = std::exchange(arrowStep_, nullptr);
  if (step) continueScript(step->scriptID);
}

// ---- Tips

void ScriptUIWin::showTip1(const rt::Ref<ScriptActVO>& step) {
  if (!isInit()) return;
  continueScript(step->scriptID);
  queue_.clear();
  for (const std::string& id : splitText(step->actVaule, ";")) {
    const rt::Value row = XMLHelper::findData("ScriptSystem_PopScriptTemp", rt::toInt(id));
    if (row.isNone()) continue;
    const auto tip = rt::make<ScriptPopVO>();
    tip->popID = rt::toInt(id);
    tip->popType = rt::toInt(row["Pop_IconType"]);
    tip->popTitle = rt::toText(row["Pop_Title"]);
    tip->popDesc = rt::toText(row["Pop_Desc"]);
    tip->popLink = rt::toText(row["Routing_ID"]);
    queue_.push_back(tip);
  }
  page_ = 0;
  if (queue_.empty()) return;
  tipPageManager();
  setVisible(true);
  placeTip();
  tipWindow_->setVisible(tipShows());
}

void ScriptUIWin::showTip2(int tipId) {
  if (!isInit()) return;
  if (tipId == kPracticeTip && role()->practiceNum() >= kMostTrainingStages) return;
  const rt::Value row = XMLHelper::findData("ScriptSystem_PopScriptTemp", tipId);
  if (row.isNone()) return;
  const auto tip = rt::make<ScriptPopVO>();
  tip->popID = tipId;
  tip->popType = rt::toInt(row["Pop_IconType"]);
  tip->popTitle = rt::toText(row["Pop_Title"]);
  tip->popDesc = rt::toText(row["Pop_Desc"]);
  tip->popLink = rt::toText(row["Routing_ID"]);
  queue_.push_back(tip);
  showPageArrows();
  setVisible(true);
  placeTip();
  tipWindow_->setVisible(tipShows());

  if (tipId == kSelectSkillTip && !isFirstSkill && role()->practiceNum() == 2) {
    isFirstSkill = true;
    scripts_ = getScriptListByStageID(mapID_);
    if (queue_.size() >= 2) queue_.erase(queue_.end() - 2);
    startWaiting(/*onlyNew=*/false);
  }
  tipPageManager();
}

void ScriptUIWin::choosepPopTipIndex() {
  if (queue_.empty()) return;
  page_ = static_cast<int>(queue_.size()) - 1;
  tipPageManager();
}

void ScriptUIWin::pageBy(int step) {
  page_ += step;
  tipPageManager();
}

void ScriptUIWin::showPageArrows() {
  const bool paged = isWebBuild() && queue_.size() > 1;
  backPage_->setVisible(paged);
  nextPage_->setVisible(paged);
}

void ScriptUIWin::tipPageManager() {
  // The queue may have lost a tip since the arrows were set, as the first skill's tip takes the place of the one
  // before it: a series of one page has none.
  showPageArrows();
  if (queue_.empty()) return;
  const int last = static_cast<int>(queue_.size()) - 1;
  if (page_ < 0) page_ = last;
  if (page_ > last) page_ = 0;
  const auto& tip = queue_.at(static_cast<std::size_t>(page_));
  tipIcon_->selectState(tip->popType);
  if (arrowStep_ && arrowStep_->scriptID == kSkillGuide && arrow_) {
    const bool shown = tip->popType == kSkillTipType;
    arrow_->setVisible(shown);
    if (glow_) glow_->setVisible(shown);
  }
  tipTitle_->setText(tip->popTitle);
  tipDesc_->setText(tip->popDesc);
  // A tip without a link takes down the link of the tip before it, which led elsewhere.
  for (const auto& link : links_) {
    if (!link->visible()) continue;
    link->setVisible(false);
    link->off(rt::Click, {this, &ScriptUIWin::onLinkClick});
  }
  if (tip->popLink == "-1" || tip->popLink.empty() || tip->popType < 0 || tip->popType >= kLinkImages) {
    fitTheWell();
    return;
  }
  const auto& link = links_[static_cast<std::size_t>(tip->popType)];
  const rt::Value parsed = rt::json::tryParse(tip->popLink);
  link->setKey(rt::toText(parsed["v"]));
  link->setVisible(true);
  link->on(rt::Click, {this, &ScriptUIWin::onLinkClick});
  if (const auto field = link->numChildren() > 0 ? link->getChildAt(0).as<TextField>() : nullptr) {
    field->setHtmlText(linkText(tip->popLink));
    field->setMouseEnabled(false);
  }
  fitTheWell();
}

std::string ScriptUIWin::linkText(const std::string& link) const {
  static const std::regex kGroup("\\{[^}]*\\}");
  std::string out;
  auto from = link.cbegin();
  for (std::sregex_iterator it(link.begin(), link.end(), kGroup), end; it != end; ++it) {
    out.append(from, link.cbegin() + it->position());
    from = link.cbegin() + it->position() + it->length();
    const rt::Value parsed = rt::json::tryParse(it->str());
    const rt::Value row = XMLHelper::findData("ScriptSystem_AutomaticRouting", rt::toInt(parsed["v"]));
    if (row.isNone()) continue;
    out += fmt::format("<font color='{}'><a href='event:{}'><u>[{}]</u></a></font>", rt::toText(parsed["c"]),
                       rt::toText(row["Routing_ID"]), rt::escapeMarkup(rt::toText(row["Desc"])));
  }
  out.append(from, link.cend());
  return out;
}

void ScriptUIWin::onLinkClick(rt::PointerEvent& event) {
  const auto link = event.currentTarget().as<rt::Container>();
  if (!link) return;
  const std::string routing = link->key();
  EventHelper::getInstance()->dispatch(task::SearchPathEvent(task::SearchPathEvent::SEARCH_PATH_EVENT, routing));
  hideTip();
  const auto anchor = anchor_.lock();
  if (anchor && link->numChildren() > 0 && anchor == link->getChildAt(0) && arrowStep_) {
    anchorClicked();
  }
}

void ScriptUIWin::changeText(const std::string& keySkill, int partnerId) {
  const rt::Value skill = XMLHelper::findData("MonsterSystem_MonsterSkillTemp", std::to_string(partnerId) + keySkill);
  const std::string name = rt::toText(skill["Skill_Name"]);
  tipTitle_->setHtmlText("<font color='#FFF799'>切换【" + rt::escapeMarkup(name) + "】</font>");
  const rt::Value advice = XMLHelper::findData("MonsterSystem_SkillTipsTemp", keySkill);
  tipDesc_->setText(DataHelper::replaceStr(rt::toText(advice["Skilldesc"]), {name}));
  fitTheWell();
}

void ScriptUIWin::hideTip() {
  queue_.clear();
  if (tipWindow_) tipWindow_->setVisible(false);
  setVisible(false);
}

}  // namespace kesra::script
