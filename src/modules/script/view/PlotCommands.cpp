// The commands of the plot runner, one for each `cmd` of a node.
#include <fmt/format.h>

#include <cmath>

#include "data/model/ClientConfigVO.h"
#include "data/model/role/CMD_MSG_ROLE_DATA.h"
#include "data/model/role/SceneDataVO.h"
#include "data/model/tips/TextObjVO.h"
#include "engine/FZObj.h"
#include "engine/animation/Juggler.h"
#include "engine/display/MovieClip.h"
#include "engine/display/Sprite.h"
#include "engine/text/TextField.h"
#include "engine/utils/BitmapDataUtil.h"
#include "modules/script/view/ScriptPlotWin.h"
#include "res/preload/PreloadVO.h"
#include "runtime/core/Text.h"
#include "runtime/core/Timer.h"
#include "runtime/display/Picture.h"
#include "runtime/display/Shape.h"
#include "runtime/tween/Tween.h"
#include "ui/story/PlotHelper.h"
#include "ui/utils/DataHelper.h"
#include "ui/utils/DisplayHelper.h"
#include "world/effect/EffectHelper.h"
#include "world/scene/SceneMapWin.h"
#include "world/scene/SceneUtils.h"
#include "world/scene/actor/BaseRole.h"

namespace kesra::script {
namespace {

constexpr char kFaces[] = "images/story/face/";
constexpr char kItemIcons[] = "images/story/icon/";
// The plotpath setting at which heads load as library clips; with other settings they load as
// animations.
constexpr int kLibraryHeads = 5;
constexpr int kMarkerDelay = 10;
constexpr int kLetterboxSteps = 12;
constexpr double kDepthStep = 400, kFarDepth = 10000;
constexpr int kMarkStay = 24;
constexpr double kLetterboxAlpha = 0.7;

const rt::GlowFilter kItemGlow{.color = 0xFFFF99, .alpha = 0.7, .blurX = 30, .blurY = 30, .strength = 1, .quality = 3};

// The speaker "{1}" stands for the player, whose own name replaces the one in the row.
std::string speakerName(const std::string& speaker, const rt::Value& row) {
  return speaker == "{1}" ? role()->roleName() : rt::toText(row["Speaker_Name"]);
}

int partnerOf(const std::string& id) { return id == "{1}" ? role()->roleType() : rt::toInt(id); }

// Reads a point written as "x,y", taking a missing part as 0: "120,80" gives (120, 80) and "120"
// gives (120, 0).
rt::Point stagePoint(std::string_view text) {
  const auto parts = rt::text::split(std::string(text), ",");
  return {parts.empty() ? 0.0 : rt::toNumber(parts[0]), parts.size() < 2 ? 0.0 : rt::toNumber(parts[1])};
}

/// A mark's clone on its target: on the clock until its last frame, then 24 frames still, then gone.
class Mark : public rt::Object {
 public:
  /// The sparkle goes at its last frame; a mark stays a while.
  Mark(const rt::Ref<MovieClip>& clip, int stay) : clip_(clip), stay_(stay) {
    clip_->setFrameScript(clip_->numFrames() - 1, {this, &Mark::onLastFrame});
    FZObj::getInstance()->mJuggler->add(clip_);
    clip_->play();
    // The callers drop the reference they get from rt::make, so the mark holds itself until
    // onStill releases it.
    rt::keep(this);
  }

 private:
  void onLastFrame(const rt::Ref<MovieClip>&) {
    FZObj::getInstance()->mJuggler->remove(clip_);
    clip_->stop();
    // The clip has left the juggler by now, so the remaining frames are counted through its
    // EnterFrame event.
    clip_->on(rt::EnterFrame, {this, &Mark::onStill});
  }
  void onStill(rt::Event&) {
    // With a stay of 24 the clip goes on the 24th still frame; with 0 it goes on the first.
    if (++still_ < stay_) return;
    clip_->off(rt::EnterFrame, {this, &Mark::onStill});
    clip_->detach();
    // This comes last because it may drop the final reference and destroy the mark.
    rt::release(this);
  }

  rt::Ref<MovieClip> clip_;
  const int stay_;
  int still_ = 0;
};

}  // namespace

// Finds the avatar row of a speaker. For the player, role types 1001 to 1006 map to rows 1 to 6,
// so 1003 reads row 3; another type is used as it is. The result may be none, which callers check.
rt::Value ScriptPlotWin::speakerRow(const std::string& speaker) {
  if (speaker != "{1}") return PlotHelper::getInstance()->getAvatar(rt::toInt(speaker));
  const int type = role()->roleType();
  return PlotHelper::getInstance()->getAvatar(type >= 1001 && type <= 1006 ? type - 1000 : type);
}

// Maps the name of a command to its handler; the table is built on the first call and shared
// afterwards. A handler reports its end through complete or completeAdvanceFirst, and those that
// take time, such as msg, changebg and movieeffect, do so from a later frame or callback. charmove
// differs: it calls takeEntry at its start and next at its end.
const std::vector<ScriptPlotWin::CommandRow>& ScriptPlotWin::commands() {
  using W = ScriptPlotWin;
  static const std::vector<CommandRow> kCommands = {
      {"lhead", &W::lhead, false},
      {"rhead", &W::rhead, false},
      {"msg", &W::msg, false},
      {"clearchar", &W::clearchar, true},
      {"charshow", &W::charshow, true},
      {"charhide", &W::charhide, true},
      {"charmove", &W::charmove, true},
      {"shipshow", &W::ship, false},
      {"shipmove", &W::ship, false},
      {"shiphide", &W::ship, false},
      {"effect", &W::effect, true},
      {"changebg", &W::changebg, false},
      {"setflag", &W::setflag, false},
      {"movieeffect", &W::movieeffect, false},
      {"setplayer", &W::setplayer, false},
      {"clearplayer", &W::clearplayer, false},
      {"playertalk", &W::playertalk, false},
      {"playermove", &W::playermove, false},
      {"turnplayer", &W::turnplayer, false},
      {"sencebg", &W::sencebg, false},
      {"stagesign", &W::stagesign, true},
      {"battlesign", &W::battlesign, false},
      {"itemshow", &W::itemshow, false},
      {"itemmove", &W::itemmove, false},
      {"itemhide", &W::itemhide, false},
      {"colorScene", &W::colorScene, false},
  };
  return kCommands;
}

// ---- Heads and dialogue

void ScriptPlotWin::lhead(const rt::Xml& node) { head(node, true); }
void ScriptPlotWin::rhead(const rt::Xml& node) { head(node, false); }

// Empties the holder of that side and requests the new head. The command completes without waiting
// for the picture, which onHead places when it arrives.
void ScriptPlotWin::head(const rt::Xml& node, bool left) {
  const rt::Value row = speakerRow(node.attr("name"));
  if (!row.isNone()) {
    const auto holder = left ? leftpng_ : rightpng_;
    clearHolder(holder);
    const bool library = clientConfig()->plotpath == kLibraryHeads;
    const auto request =
        PreloadVO::createVO(holder.as<Graph>(), kFaces + rt::toText(row["Head_Face"]),
                            library ? PreloadVO::kLibrary : PreloadVO::kAnimation, {this, &ScriptPlotWin::onHead},
                            PreloadVO::kOwnAtlas, {}, PreloadVO::kFramesPerSecond, PreloadVO::kPng, false);
    // onHead receives only the request, so the side and the face travel with it: {1, 3} means the
    // left head with face 3.
    request->data = rt::ValueList{left ? 1 : 0, node.integer("face")};
    DisplayHelper::setPreLoad(request);
  }
  complete();
}

void ScriptPlotWin::onHead(const rt::Ref<PreloadVO>& loaded) {
  const auto clip = loaded->component.as<MovieClip>();
  if (!clip || !loaded->g) return;
  const bool left = rt::toInt(loaded->data[0]) == 1;
  const int face = rt::toInt(loaded->data[1]);
  const FZObj& screen = *FZObj::getInstance();
  const auto holder = left ? leftpng_ : rightpng_;
  if (left) {
    holder->setX(0);
  } else {
    holder->setX(screen.stageWidth);
    // The right head is turned to face the other way, so from its place at the right edge it
    // reaches back into the screen.
    clip->setRotationY(180);
  }
  // The foot of the head rests at five sixths of the stage height, where the lower letterbox bar
  // begins. On a stage 600 high, a clip 300 high gets y = 200.
  holder->setY(screen.stageHeight * 5 / 6 - clip->height());
  // A face outside 1 to 3 leaves the clip on its own frame. Face 3 is frame 3 in a library clip
  // and frame 2 in an atlas.
  if (face < 1 || face > 3) return;
  // An atlas's frames count from 0, a library clip's from 1.
  const int frame = clientConfig()->plotpath == kLibraryHeads ? face : face - 1;
  if (frame < clip->numFrames()) clip->gotoAndStop(frame);
}

void ScriptPlotWin::msg(const rt::Xml& node) {
  const std::string& speaker = node.attr("name");
  const rt::Value row = speakerRow(speaker);
  if (row.isNone()) {
    // Without a speaker nothing is typed, so nothing would end the line.
    return complete();
  }
  // The name line is kept apart from the pieces because each typing step rebuilds the whole markup
  // from it.
  speakerLine_ = fmt::format("<font size=\"18\" color='#FFF799'>{}:</font><br>\t  ", speakerName(speaker, row));
  pieces_ = DataHelper::transformTextToObj(PlotHelper::getInstance()->getDialog(node.integer("id")));
  for (const auto& piece : pieces_) {
    // A marked piece with the value "1" is the player's name, filled in before typing starts so
    // that it appears as one piece.
    if (piece->isU && piece->value == "1") piece->value = role()->roleName();
  }
  reveal_ = 0;
  isTalking_ = true;
  (node.attr("highlight") == "l" ? leftpng_ : rightpng_)->setColorTransform({});
  FZObj::getInstance()->addFrameHandler({this, &ScriptPlotWin::onTypingFrame});
}

// Types two more pieces per frame. With 5 pieces the frames show the name alone, then 2 pieces;
// the third shows 4 and, as the next count of 6 passes the end, the full line at once. An empty
// dialogue completes on the first frame.
void ScriptPlotWin::onTypingFrame() {
  const int count = static_cast<int>(pieces_.size());
  if (reveal_ >= count) return textPlayComplete();
  std::string text = speakerLine_;
  for (int i = 0; i < reveal_; ++i) text += pieces_[i]->create();
  showDialogue(text);
  reveal_ += 2;
  if (count < reveal_) textPlayComplete();
}

// Sets the markup and then scales its letters. Setting the markup brings back the original sizes,
// so the scaling is repeated each time: at a scale of 1.5, size 18 becomes 27.
void ScriptPlotWin::showDialogue(std::string_view markup) {
  infotxt_->setHtmlText(markup);
  if (letterScale_ == 1) return;
  // Runs of one size are scaled together; the markup sets a size on every run.
  const int length = infotxt_->length();
  for (int begin = 0, end = 0; begin < length; begin = end) {
    rt::TextFormat format = infotxt_->getTextFormat(begin);
    const double size = format.size.value_or(0);
    for (end = begin + 1; end < length && infotxt_->getTextFormat(end).size.value_or(0) == size;) ++end;
    // A run without a size is left alone. Its end is already past its beginning, so the loop still
    // moves on.
    if (size <= 0) continue;
    format.size = std::round(size * letterScale_);
    infotxt_->setTextFormat(format, begin, end);
  }
}

// Ends the typing and shows the full line. It builds the text from all pieces, not from reveal_,
// so it gives the same result from any point of the typing. The handler is removed before
// complete, which may start another line.
void ScriptPlotWin::textPlayComplete() {
  FZObj::getInstance()->removeFrameHandler({this, &ScriptPlotWin::onTypingFrame});
  std::string text = speakerLine_;
  for (const auto& piece : pieces_) text += piece->create();
  showDialogue(text);
  isTalking_ = false;
  complete();
}

void ScriptPlotWin::clearchar(const rt::Xml& node) {
  clearHolder(node.attr("direc") == "l" ? leftpng_ : rightpng_);
  complete();
}

// ---- Markers of the world map

void ScriptPlotWin::charshow(const rt::Xml& node) {
  const rt::Point point = stagePoint(node.attr("showpos"));
  const auto& goods = PlotHelper::getInstance()->worldSenceGoods;
  // The sparkle accompanies only the first marker; iconCompShowed_ holds back the later ones.
  if (!iconCompShowed_ && sparkle_) {
    if (const auto parent = goods.parent.lock()) {
      const auto sparkle = sparkle_->clone();
      const auto red = goods.redComp.lock();
      // The sparkle is shifted up and left by the size of the red marker, or not at all if that
      // marker is gone.
      sparkle->setPosition(point.x - (red ? red->width() : 0), point.y - (red ? red->height() : 0));
      sparkle->setLoop(false);
      parent->addChild(sparkle);
      rt::make<Mark>(sparkle, 0);
    }
    iconCompShowed_ = true;
  }
  // Each marker carries its own countdown, so several can wait at once, and the command completes
  // when its own marker is due.
  pendingMarkers_.push_back(
      {.name = node.attr("name"), .type = node.attr("comp"), .point = point, .countdown = kMarkerDelay});
  FZObj::getInstance()->addFrameHandler({this, &ScriptPlotWin::onMarkerCountdown});
}

// Markers that are due are moved out of the list first and handled afterwards. complete may start
// another charshow, which would add to pendingMarkers_ while it is being traversed. The handler is
// also removed before that, so a marker added by complete can register it again.
void ScriptPlotWin::onMarkerCountdown() {
  std::vector<PendingMarker> due;
  std::erase_if(pendingMarkers_, [&due](PendingMarker& marker) {
    // The count is lowered before the test: from 10 it passes ten frames and falls due on the
    // eleventh.
    if (--marker.countdown >= 0) return false;
    due.push_back(std::move(marker));
    return true;
  });
  if (pendingMarkers_.empty()) FZObj::getInstance()->removeFrameHandler({this, &ScriptPlotWin::onMarkerCountdown});
  for (const PendingMarker& marker : due) {
    const auto& list = marker.type == "b" ? blue_ : red_;
    // A marker with this name may already stand on the map; it is then not added twice, but the
    // command still completes.
    if (!list.contains(marker.name)) addIconComp(marker.name, marker.point, marker.type);
    complete();
  }
}

// A comp of "b" selects the blue list and anything else the red one. The marker leaves both the
// display and the list, so a later charshow can add the name again.
void ScriptPlotWin::charhide(const rt::Xml& node) {
  auto& list = node.attr("comp") == "b" ? blue_ : red_;
  if (const auto found = list.find(node.attr("name")); found != list.end()) {
    found->second->detach();
    list.erase(found);
  }
  complete();
}

void ScriptPlotWin::charmove(const rt::Xml& node) {
  // Read once at the start and captured by the callback, so that a missing marker and a finished
  // move both go by the same answer.
  const bool advances = takeEntry();
  const rt::Point from = stagePoint(node.attr("startpos")), to = stagePoint(node.attr("endpos"));
  const std::string name = node.attr("name");
  rt::Ref<rt::Node> marker;
  if (const auto parent = PlotHelper::getInstance()->worldSenceGoods.parent.lock()) {
    marker = DisplayHelper::getChildByKeyName(parent, name);
  }
  if (!marker) {
    // The map has no marker of that name yet, so one is made at the start point and then looked up
    // in its list. It may still be missing, which the next check covers.
    addIconComp(name, from, node.attr("comp"));
    const auto& list = node.attr("comp") == "b" ? blue_ : red_;
    if (const auto found = list.find(name); found != list.end()) marker = found->second;
  }
  if (!marker) {
    if (advances) next();
    return;
  }
  marker->setPosition(from);
  // A sideways blur suggests speed during the move; the callback removes it on arrival.
  marker->setFilters({rt::BlurFilter{.blurX = 20, .blurY = 0, .quality = 1}});
  const auto arrived = [this, marker, advances] {
    marker->setFilters({});
    if (advances) next();
  };
  rt::tween(marker, rt::Millis(node.integer("movetime")), {.x = to.x, .y = to.y}, {.onComplete = {this, arrived}});
}

void ScriptPlotWin::stagesign(const rt::Xml& node) {
  const auto& list = node.attr("comp") == "b" ? blue_ : red_;
  if (const auto found = list.find(node.attr("name")); found != list.end()) {
    playMark(found->second, node.integer("type"), false);
  }
  complete();
}

void ScriptPlotWin::battlesign(const rt::Xml& node) {
  if (const auto figure = actor(node.attr("playerid"))) playMark(figure, node.integer("type"), true);
  complete();
}

// Plays a clone of the exclamation mark for type 1 or the question mark for type 2; other types
// show nothing. The clone is a child of its target and so moves with it.
void ScriptPlotWin::playMark(const rt::Ref<rt::Container>& target, int type, bool onActor) {
  const auto& templ = type == 1 ? exclamation_ : type == 2 ? question_ : nullptr;
  if (!templ || !target) return;
  const auto mark = templ->clone();
  mark->setLoop(false);
  if (onActor) {
    mark->setPosition(0, -target->height());
  } else {
    // Centres the mark across a map marker: a target 40 wide and a mark 20 wide give x = 10. With
    // heights of 60 and 20, y is -20.
    mark->setPosition((target->width() - mark->width()) / 2, -(target->height() - mark->height()) / 2);
  }
  target->addChild(mark);
  rt::make<Mark>(mark, kMarkStay);
}

void ScriptPlotWin::ship(const rt::Xml&) {
  // The ship plays no part in a plot here; it completes so that a node waiting for it goes on.
  complete();
}

// ---- Screen effects

void ScriptPlotWin::effect(const rt::Xml& node) {
  switch (node.integer("type")) {
    case 1:
      // lasttime is in milliseconds for one shake, so 500 with 3 times gives 1.5 seconds. The
      // command completes at once while the shaking goes on.
      EffectHelper::sceneEffect()->shake(rt::Seconds(node.number("lasttime") / 1000 * node.number("times")));
      return completeAdvanceFirst();
    case 2: {
      const FZObj& screen = *FZObj::getInstance();
      // The black cover stands for lasttime milliseconds, and the command completes only when the
      // timer has cleared it.
      blackScreen_->graphics().clear();
      blackScreen_->graphics().beginFill(0x000000);
      blackScreen_->graphics().drawRect(0, 0, screen.stageWidth, screen.stageHeight);
      blackScreen_->graphics().endFill();
      rt::after(rt::Millis(node.integer("lasttime")), {this, [this] {
                                                         blackScreen_->graphics().clear();
                                                         completeAdvanceFirst();
                                                       }});
      return;
    }
    default:
      // No effect of that type exists; it completes rather than hold the plot.
      return complete();
  }
}

// Fades to black in 1 second, holds for half a second and fades back in 1 second; the plot waits
// for all of it.
void ScriptPlotWin::colorScene(const rt::Xml&) {
  EffectHelper::sceneEffect()->colorScene(0x000000, {.alpha = 1,
                                                     .inTime = rt::Seconds(1),
                                                     .waitTime = rt::Seconds(0.5),
                                                     .outTime = rt::Seconds(1),
                                                     .onComplete = {this, &ScriptPlotWin::complete}});
}

void ScriptPlotWin::sencebg(const rt::Xml& node) {
  while (snapshotLayer_->numChildren() > 0) snapshotLayer_->removeChildAt(0);
  const auto scene = role()->sceneDataVO();
  // The layer has just been emptied, so snapshots never pile up. An onoff of 0 adds still pictures
  // of the sky and, above it, the middle layer; another value only clears.
  if (node.integer("onoff") == 0 && scene) {
    const FZObj& screen = *FZObj::getInstance();
    const rt::Size size{screen.stageWidth, screen.stageHeight};
    for (const auto& layer : {scene->skyCon, scene->midCon}) {
      if (layer) snapshotLayer_->addChild(rt::make<rt::Picture>(BitmapDataUtil::snapshot(layer, size)));
    }
  }
  complete();
}

// Slides the letterbox bars in or out over 12 frames. The text is hidden and both heads are
// cleared first; the text returns only after the bars have come in.
void ScriptPlotWin::movieeffect(const rt::Xml& node) {
  letterboxIn_ = node.integer("onoff") != 0;
  letterboxBoth_ = node.integer("upshow") != 0;
  infotxt_->setVisible(false);
  clearHolder(leftpng_);
  clearHolder(rightpng_);
  if (!letterboxIn_) infotxt_->setHtmlText("");
  letterboxStep_ = letterboxIn_ ? 0 : kLetterboxSteps;
  FZObj::getInstance()->addFrameHandler({this, &ScriptPlotWin::onLetterboxFrame});
}

void ScriptPlotWin::onLetterboxFrame() {
  letterboxStep_ += letterboxIn_ ? 1 : -1;
  const double height = FZObj::getInstance()->stageHeight;
  drawLetterbox(static_cast<double>(letterboxStep_) / kLetterboxSteps, letterboxIn_ ? height / 5 : height / 6);
  // Moving in ends at step 12 and moving out at step 0. Only that last frame removes the handler
  // and completes the command.
  if (letterboxIn_ ? letterboxStep_ < kLetterboxSteps : letterboxStep_ > 0) return;
  FZObj::getInstance()->removeFrameHandler({this, &ScriptPlotWin::onLetterboxFrame});
  if (letterboxIn_) {
    infotxt_->setVisible(true);
  } else {
    switchButton(false);
  }
  complete();
}

void ScriptPlotWin::drawLetterbox(double share, double barHeight) {
  const FZObj& screen = *FZObj::getInstance();
  const double width = screen.stageWidth, height = screen.stageHeight;
  auto& pen = letterbox_->graphics();
  pen.clear();
  pen.beginFill(0x000000, kLetterboxAlpha);
  if (letterboxBoth_) pen.drawRect(0, height * share / 6 - height / 6, width, barHeight);
  pen.drawRect(0, height - height * share / 6, width, barHeight);
  pen.endFill();
}

// ---- The chapter picture

void ScriptPlotWin::changebg(const rt::Xml& node) {
  // Old markers go at once, while those of the new picture wait in changeMarkers_ until
  // endChangebg. Without a path or a holder there is nothing to load, and the command completes
  // here.
  const rt::Value row = PlotHelper::getInstance()->getMapChangeInfo(node.integer("changeid"));
  bgTransition_ = node.integer("changetype");
  removeAllIconComp();
  changeMarkers_ = row.isNone() ? "-1" : rt::toText(row["Icon"]);
  const std::string path = row.isNone() ? "" : PlotHelper::getInstance()->getPlotMapPath(rt::toInt(row["BaseMap_ID"]));
  if (path.empty() || !PlotHelper::getInstance()->worldSenceGoods.bgComp.lock()) return complete();
  // Set before loading, so that onChapterPicture knows a command is waiting. It clears the flag as
  // it reads it, which ends the command once; a picture that arrives with the flag unset completes
  // nothing.
  changingBg_ = true;
  loadChapterPicture(path);
}

void ScriptPlotWin::loadChapterPicture(const std::string& path) {
  const auto holder = PlotHelper::getInstance()->worldSenceGoods.bgComp.lock().as<Graph>();
  if (!holder || path.empty()) return;
  // The extension is cut off because the format is passed separately: "map/3.jpg" is requested as
  // "map/3".
  const auto dot = path.rfind('.');
  const std::string bare = dot == std::string::npos ? path : path.substr(0, dot);
  DisplayHelper::setPreLoad(PreloadVO::createVO(holder, bare, PreloadVO::kImage,
                                                {this, &ScriptPlotWin::onChapterPicture}, PreloadVO::kOwnAtlas, {},
                                                PreloadVO::kFramesPerSecond, PreloadVO::kJpg, false));
}

void ScriptPlotWin::onChapterPicture(const rt::Ref<PreloadVO>& loaded) {
  const auto holder = loaded->g;
  const auto picture = loaded->component;
  if (!holder || !picture) {
    // A failed load still ends the waiting command, so the plot does not stop on a missing
    // picture.
    if (std::exchange(changingBg_, false)) endChangebg();
    return;
  }
  picture->setName("bg");
  // A backdrop: the controls that share its window take the clicks.
  holder->setMouseEnabled(false);
  holder->setMouseChildren(false);
  // With more than one child in the holder, the first is taken as the earlier picture, still
  // beneath the new one.
  oldPicture_ = holder->numChildren() > 1 ? holder->getChildAt(0) : nullptr;
  newPicture_ = picture;
  if (!oldPicture_ || (bgTransition_ != 1 && bgTransition_ != 2)) {
    if (oldPicture_) std::exchange(oldPicture_, nullptr)->detach();
    if (std::exchange(changingBg_, false)) endChangebg();
    return;
  }
  // Type 1 brings the new picture from far away to the front. Type 2 lifts the old one above the
  // new and sends it into the distance.
  if (bgTransition_ == 1) {
    newPicture_->setZ(kFarDepth);
  } else {
    holder->setChildIndex(oldPicture_, holder->numChildren() - 1);
    oldPicture_->setZ(0);
  }
  FZObj::getInstance()->addFrameHandler({this, &ScriptPlotWin::onDepthFrame});
}

void ScriptPlotWin::onDepthFrame() {
  const bool nearer = bgTransition_ == 1;
  const auto& moving = nearer ? newPicture_ : oldPicture_;
  if (!moving) return FZObj::getInstance()->removeFrameHandler({this, &ScriptPlotWin::onDepthFrame});
  // Steps of 400 across a depth of 10000 take 25 frames. The clamp makes the last step land
  // exactly on the limit that the next test checks.
  moving->setZ(std::clamp(moving->z() + (nearer ? -kDepthStep : kDepthStep), 0.0, kFarDepth));
  if (nearer ? moving->z() > 0 : moving->z() < kFarDepth) return;
  FZObj::getInstance()->removeFrameHandler({this, &ScriptPlotWin::onDepthFrame});
  if (oldPicture_) std::exchange(oldPicture_, nullptr)->detach();
  newPicture_->setZ(0);
  if (std::exchange(changingBg_, false)) endChangebg();
}

void ScriptPlotWin::endChangebg() {
  // The markers are added before complete, so that the next node already finds them.
  addMarkers(changeMarkers_);
  complete();
}

// ---- The story flag

void ScriptPlotWin::setflag(const rt::Xml& node) {
  const int flag = node.integer("Flagid");
  flags_ = flag;
  setFEPflag(flag);
  // Zero or a negative number is passed to setFEPflag but sets no bit; cast to unsigned, a
  // negative one would become a huge index.
  if (flag > 0) role()->flagBit()->setBitAt(static_cast<std::uint32_t>(flag), true);
  completeAdvanceFirst();
  // By now the flag is set, so the characters are created against the current state.
  if (const auto scene = SceneUtils::gameSceneInstance()) scene->createNpc();
}

// ---- Actors

rt::Ref<BaseRole> ScriptPlotWin::actor(const std::string& name) const {
  // Finds an actor by the playerid that setplayer gave it as a name; null when there is none,
  // which callers must check.
  return actorLayer_->getChildByName(name).as<BaseRole>();
}

void ScriptPlotWin::setplayer(const rt::Xml& node) {
  const auto figure = rt::make<BaseRole>(partnerOf(node.attr("partnerid")));
  figure->setName(node.attr("playerid"));
  figure->setPosition(designPoint(node.attr("pos")));
  const std::string direct = node.attr("direct");
  if (direct == "l") figure->direcState = Facing::kLeft;
  if (direct == "r") figure->direcState = Facing::kRight;
  actorLayer_->addChild(figure);
  // The callback holds the actor weakly, so waiting for its graphics does not keep a removed actor
  // alive.
  rt::Weak<BaseRole> weak = figure;
  figure->checkOnComplte({this, [weak] {
                            const auto ready = weak.lock();
                            if (!ready) return;
                            if (ready->direcState != -1) ready->face(ready->direcState);
                            // setplayer completes without waiting for the graphics, so a
                            // playermove may already be under way; the actor then starts walking
                            // instead of standing.
                            ready->movieState == UnitGraph::kMoving ? ready->move() : ready->wait();
                          }});
  complete();
}

void ScriptPlotWin::clearplayer(const rt::Xml& node) {
  if (const auto figure = actor(node.attr("playerid"))) figure->isOuting();
  complete();
}

// Moves the one shared bubble to the speaker, mirrored for an actor facing left. With the actor at
// (300, 400), a figure 120 high and a bubble 60 high, it stands at (280, 250) on the left or (320,
// 250) on the right. An actor whose graphics are missing gets no bubble.
void ScriptPlotWin::playertalk(const rt::Xml& node) {
  const auto figure = actor(node.attr("playerid"));
  if (figure && bubble_ && figure->unitMC) {
    const bool left = figure->direcState == Facing::kLeft;
    bubble_->setScaleX(left ? -1 : 1);
    bubble_->setX(figure->x() + (left ? -20 : 20));
    bubble_->setY(figure->y() - figure->unitMC->height() - bubble_->height() / 2);
    addChild(bubble_);
  }
  complete();
}

// The actor walks for the length of the tween and then stands. complete runs even if the actor is
// gone by then, so the plot goes on.
void ScriptPlotWin::playermove(const rt::Xml& node) {
  const auto figure = actor(node.attr("playerid"));
  if (!figure) return complete();
  const rt::Point to = designPoint(node.attr("endpos"));
  figure->move();
  rt::Weak<BaseRole> weak = figure;
  rt::tween(figure, rt::Millis(node.integer("movetime")), {.x = to.x, .y = to.y},
            {.onComplete = {this, [this, weak] {
                              if (const auto walked = weak.lock()) walked->wait();
                              complete();
                            }}});
}

void ScriptPlotWin::turnplayer(const rt::Xml& node) {
  if (const auto figure = actor(node.attr("playerid"))) {
    const std::string direct = node.attr("direct");
    if (direct == "l" || direct == "r") {
      // The direction is stored even before the graphics are loaded; the callback from setplayer
      // then applies it.
      figure->direcState = direct == "l" ? Facing::kLeft : Facing::kRight;
      if (figure->isLoaded()) {
        figure->face(figure->direcState);
        figure->wait();
      }
    }
  }
  complete();
}

// ---- Items

rt::Ref<rt::Container> ScriptPlotWin::item(const std::string& key) const {
  return itemLayer_->getChildByName(key).as<rt::Container>();
}

void ScriptPlotWin::itemshow(const rt::Xml& node) {
  const auto box = rt::make<Graph>();
  // The box is named and added before its icon arrives, so itemmove and itemhide can find it by
  // key while it is still loading.
  box->setName(node.attr("key"));
  box->setPosition(stagePoint(node.attr("pos")));
  itemLayer_->addChild(box);
  const auto glow = [](const rt::Ref<PreloadVO>& loaded) {
    if (!loaded->component) return;
    rt::tween(loaded->component, rt::Seconds(1.5), {.glow = kItemGlow, .removeFilter = true},
              {.ease = rt::ease::backOut});
  };
  DisplayHelper::setPreLoad(PreloadVO::createVO(box, kItemIcons + node.attr("name"), PreloadVO::kImage, {this, glow}));
  complete();
}

// Waits for the tween to end before completing; an unknown key completes at once.
void ScriptPlotWin::itemmove(const rt::Xml& node) {
  const auto box = item(node.attr("key"));
  if (!box) return complete();
  const rt::Point to = stagePoint(node.attr("endpos"));
  rt::tween(box, rt::Millis(node.integer("duration")), {.x = to.x, .y = to.y},
            {.onComplete = {this, &ScriptPlotWin::complete}});
}

void ScriptPlotWin::itemhide(const rt::Xml& node) {
  if (const auto box = item(node.attr("key"))) box->detach();
  complete();
}

}  // namespace kesra::script
