/*
 * Draws one fighter, plays its movies, effects and damage numbers, and reports through callbacks
 * when a movie or effect is over. Shadow, unit and name are its children, while the layers for
 * effects, buffers, HP and numbers are placed by the fighter's own position. Movies are switched
 * through playMovie, which also ends a running skill, so the skill's end callback runs whether it
 * finishes or is cut short. A movie without an end has its callbacks run at once, so that nobody
 * waits for it in vain.
 */
#include "modules/fight/view/FighterDisplayer.h"

#include <cmath>

#include "data/model/vo/sheetvo/PartnerSheets.h"
#include "data/utils/XMLHelper.h"
#include "engine/display/MovieClip.h"
#include "engine/text/TextField.h"
#include "engine/utils/ValtekDebug.h"
#include "modules/fight/view/BufferIcons.h"
#include "modules/fight/view/FightClips.h"
#include "modules/fight/view/FloatingNumbers.h"
#include "modules/fight/view/HPBar.h"
#include "res/animation/GameResXMLManager.h"
#include "runtime/core/Clock.h"
#include "runtime/display/InputEvents.h"
#include "ui/custom/AutoAddListener.h"
#include "world/scene/actor/NamePlate.h"
#include "world/scene/actor/NpcManage.h"

namespace kesra::fight {
namespace {

constexpr int kSlowFrameEvery = 6;
constexpr double kFlashMs = 300;

constexpr rt::ColorTransform brightened(double offset) { return {1, 1, 1, 1, offset, offset, offset, 0}; }

/// Hands a finished effect back to the registry's pool.
void parkEffect(MovieClipLoader& clip) {
  clip.m_bRecycle = true;
  // Cleared before the clip goes back, or its next user could trigger this fighter's ending.
  clip.setMovEndCallBack(MovieClipLoader::kInstance, {});
  clip.setCurrPlayingMov(FightClips::kNothing);
  clip.detach();
}

/// A picture or a single frame never reaches an end.
bool hasAnEnd(const rt::Ref<MovieClipLoader>& player, const std::string& action) {
  const auto movie = FightClips::movieOf(player, action);
  return movie && movie->totalFrames() > 1;
}

}  // namespace

FighterDisplayer::FighterDisplayer(int fighterID)
    : m_EffectLayer(rt::make<Sprite>()),
      m_EffectWordLayer(rt::make<Sprite>()),
      m_BufferLayer(rt::make<BufferIcons>(m_EffectLayer)),
      m_HPLayer(rt::make<HPBar>()),
      m_BloodLayer(rt::make<FloatingNumbers>()),
      fighterID_(fighterID),
      shadowLayer_(rt::make<Sprite>()),
      unitLayer_(rt::make<Sprite>()) {}

void FighterDisplayer::onMade() {
  Sprite::onMade();
  setName("fighter" + std::to_string(fighterID_));
  setMouseChildren(false);
  // The order of adding sets the depth: one anger clip goes under the unit and one over it. The
  // dust shares the unit's layer, so it is mirrored with the unit.
  addChild(shadowLayer_);
  angerBehind_ = FightClips::addPlayer(*this, "fullofanger");
  addChild(unitLayer_);
  angerInFront_ = FightClips::addPlayer(*this, "fullofanger1");
  dust_ = FightClips::addPlayer(*unitLayer_, "aroundsmoke");
  for (const auto& clip : {angerBehind_, angerInFront_, dust_}) FightClips::setRunning(clip, false);
  addNameLabel();
  on(rt::EnterFrame, {this, &FighterDisplayer::onFrame});
}

void FighterDisplayer::addNameLabel() {
  nameLabel_ = rt::make<TextField>();
  nameLabel_->setDefaultTextFormat({.size = 14, .color = 0xFFFFFF, .align = rt::TextAlign::Center});
  nameLabel_->setFilters({rt::GlowFilter{.color = 0, .blurX = 2, .blurY = 2, .strength = 12}});
  NameStyle::applyStored(*nameLabel_);
  nameLabel_->setText("test");
  nameLabel_->setVisible(false);
  addChild(nameLabel_);
  nameLabel_->setY(-height());
}

void FighterDisplayer::release() {
  // Stopped first, so that no frame runs on parts already destroyed.
  off(rt::EnterFrame, {this, &FighterDisplayer::onFrame});
  m_BufferLayer->clearAllBuffer();
  for (const auto& clip : {unit_, shadow_, dust_, angerBehind_, angerInFront_}) AutoAddListener::destoryObj(clip);
  for (const auto& lent :
       std::vector<rt::Ref<Sprite>>{m_EffectLayer, m_EffectWordLayer, m_BufferLayer, m_HPLayer, m_BloodLayer}) {
    AutoAddListener::destoryObj(lent);
  }
  unit_.reset();
  moveQueue_.clear();
}

// The height is read off the name label, less a gap of 10: a label at y -130 gives 120. Moving the
// label therefore also moves the damage numbers and the effect words.
int FighterDisplayer::partnerHeight() const { return rt::toInt(-nameLabel_->y() - 10); }

rt::Value FighterDisplayer::monsterRow() const {
  const rt::Value row = XMLHelper::getBattleMonsterObjByMonsterId(m_Data.monsterID);
  if (row || m_Data.monsterID == 0) return row;
  return XMLHelper::findDataByKey("MonsterSystem_EventMonsterTemp", {"monster_id"}, {m_Data.monsterID});
}

std::optional<std::string> FighterDisplayer::displayName() const {
  if (!m_Data.roleName.empty()) return m_Data.roleName;
  if (const rt::Value monster = monsterRow()) return rt::toText(monster["monster_name"]);
  if (const rt::Value partner = XMLHelper::findData(PartnerTempVO::kSheet, m_Data.partnerID))
    return rt::toText(partner["Partner_Name"]);
  return std::nullopt;
}

void FighterDisplayer::buildText() {
  nameLabel_->setVisible(true);
  if (const auto name = displayName()) nameLabel_->setText(*name);
  if (m_Data.quality != 0) nameLabel_->setTextColor(XMLHelper::getColorByQualityByPartner(m_Data.quality));
  nameLabel_->setWidth(500);
  nameLabel_->setAutoSize(rt::AutoSize::Center);
  if (const auto place = NpcManage::getInstance()->seachPartnerData(m_Data.partnerID))
    nameLabel_->setY(rt::toInt(place->y));
  // Comes last, since centring needs the width that the text and the autosize leave.
  nameLabel_->setX(-nameLabel_->width() / 2);
}

// partnerID selects the data rows and imageID the animation, and the two may differ. playMovie
// also runs the end callback of a skill that the old unit was still playing.
void FighterDisplayer::setUnitMovie(int partnerID, int imageID) {
  m_Data.partnerID = partnerID;
  AutoAddListener::destoryObj(unit_);
  unit_ = FightClips::addPlayer(*unitLayer_, "PartnerAnimation_" + std::to_string(imageID));
  playMovie(kWait);
}

void FighterDisplayer::setShadow(const std::string& key) {
  AutoAddListener::destoryObj(shadow_);
  // The size is known once the clip has loaded, so it is centred then: 80 by 30 goes to -40, -15.
  shadow_ = GameResXMLManager::instance()->getMovieClipPlayer(key, [](const rt::Ref<MovieClipLoader>& loaded) {
    loaded->setPosition(-loaded->width() / 2, -loaded->height() / 2);
  });
  if (shadow_) shadowLayer_->addChild(shadow_);
}

// Right is -1, which mirrors the unit. The flip is applied to the unit's layer and not to the
// fighter, so the name stays readable; effects take the same sign from effectScale_.
void FighterDisplayer::setDir(bool bRight) {
  effectScale_ = bRight ? -1 : 1;
  unitLayer_->setScaleX(effectScale_);
}

int FighterDisplayer::getDir() const { return static_cast<int>(unitLayer_->scaleX()); }

void FighterDisplayer::setHP(double fraction) { m_HPLayer->setHP(fraction); }

void FighterDisplayer::setAngerVisible(bool visible) {
  FightClips::setRunning(angerBehind_, visible);
  FightClips::setRunning(angerInFront_, visible);
}

void FighterDisplayer::addBuffer(const rt::Value& bufferRow, std::vector<std::string> tipLines, int rounds) {
  m_BufferLayer->add(bufferRow, std::move(tipLines), rounds, effectScale_);
  m_BufferLayer->follow(position(), nameLabel_->y());
}

void FighterDisplayer::delBuffer(int bufferID, bool relayout) { m_BufferLayer->remove(bufferID, relayout); }

void FighterDisplayer::updateBufferRound() { m_BufferLayer->updateBufferRound(); }

bool FighterDisplayer::isMouseOverBuffer() const { return m_BufferLayer->hasIconAt({mouseX(), mouseY()}); }

void FighterDisplayer::playEffect(const std::string& key, const EffectOptions& options) {
  ValtekDebug::log("playEffect:" + key);
  const auto clip = key.empty() ? nullptr : FightClips::player(key);
  if (!clip) {
    if (!key.empty()) ValtekDebug::log("getEffectError:" + key);
    // A missing effect still reports its end, or whoever waits for it would hang.
    return options.onEnd();
  }
  // A word sits at the origin of its layer, which itself follows the fighter; other effects start
  // at the fighter's position.
  rt::Point place = options.word ? rt::Point() : position();
  if (options.randomPlace && !options.word) {
    // Shifts by up to 20 sideways and 30 up or down: draws of 0.75 give 10 and 15.
    place = place + rt::Point{std::trunc(rt::random() * 40 - 20), std::trunc(rt::random() * 60 - 30)};
  }
  clip->setPosition(place);
  // Words are not mirrored, so they can be read whichever way the fighter faces.
  clip->setScaleX(options.word ? 1 : options.scale * effectScale_);
  (options.word ? m_EffectWordLayer : m_EffectLayer)->addChild(clip);
  clip->setCurrPlayingMov(MovieClipLoader::kInstance);

  const MovieClipLoader::Function finish{this, [onEnd = options.onEnd](const rt::Ref<MovieClipLoader>& ended) {
                                           parkEffect(*ended);
                                           onEnd();
                                         }};
  if (!hasAnEnd(clip, MovieClipLoader::kInstance)) return finish(clip);
  clip->setMovEndCallBack(MovieClipLoader::kInstance, finish);
}

void FighterDisplayer::playBlood(int value, DigitStyle dititalType) {
  // Where the other fighters' numbers would start, so that one set aside stays nearer its own fighter.
  std::vector<rt::Point> neighbours;
  if (const auto field = parent()) {
    for (const auto& child : field->children()) {
      const auto other = child.as<FighterDisplayer>();
      if (!other || other.get() == this || !other->visible() || other->alpha() == 0) continue;
      neighbours.push_back(other->position() - rt::Point{0, static_cast<double>(other->partnerHeight())});
    }
  }
  m_BloodLayer->add(value, dititalType, position(), partnerHeight(), neighbours);
  flashStartMs_ = rt::elapsedMs();
  if (unit_) unit_->setColorTransform(brightened(200));
}

// A hit sets an offset of 200, slow frames lower it to 100, and the first one past 300 ms takes it
// to 0. The start time is cleared before the offset is chosen, so that last step needs no further
// pass.
void FighterDisplayer::whiteEffectOnFrame() {
  if (!flashStartMs_ || !unit_) return;
  if (rt::elapsedMs() - *flashStartMs_ > kFlashMs) flashStartMs_.reset();
  unit_->setColorTransform(brightened(flashStartMs_ ? 100 : 0));
}

// The skill is dropped before the switch but its end callback runs after it, because that callback
// may start another movie, which this one would otherwise replace.
void FighterDisplayer::playMovie(const std::string& action) {
  const rt::Callback<> onCutShort = dropSkill();
  if (unit_) unit_->setCurrPlayingMov(action);
  onCutShort();
}

void FighterDisplayer::playBruise() {
  if (!unit_) return;
  playMovie(kBruise);
  if (!hasAnEnd(unit_, kBruise)) return playMovie(kWait);
  unit_->setMovEndCallBack(kBruise, {this, [this] { playMovie(kWait); }});
}

void FighterDisplayer::playWin(rt::Callback<> onEnd) {
  m_BufferLayer->clearAllBuffer();
  playMovie(kWin);
  if (!hasAnEnd(unit_, kWin)) {
    playMovie(kWait);
    return onEnd();
  }
  unit_->setMovEndCallBack(kWin, {this, [onEnd](const rt::Ref<MovieClipLoader>& unit) {
                                    // The movie stops where it ends instead of going back to
                                    // waiting, and its callback is removed so that onEnd does not
                                    // run again.
                                    FightClips::movieOf(unit, kWin)->stop();
                                    unit->setMovEndCallBack(kWin, {});
                                    onEnd();
                                  }});
}

void FighterDisplayer::playSkillMovie(int skillID, rt::Callback<> onEnd, rt::Callback<> onHit) {
  ValtekDebug::log("playSkillMovie:" + std::to_string(skillID));
  const std::string action = std::to_string(skillID);
  // Must come before the fields below are set, because it drops the skill they hold and would cut
  // short the new one.
  playMovie(action);
  skillAction_ = action;
  onSkillEnd_ = std::move(onEnd);
  if (!hasAnEnd(unit_, action)) {
    onSkillMoviePlayingEnd();
    return onHit();
  }
  unit_->m_OnBloodFun = {this, [onHit] { onHit(); }};
  unit_->setMovEndCallBack(action, {this, &FighterDisplayer::onSkillMoviePlayingEnd});
}

void FighterDisplayer::onSkillMoviePlayingEnd() {
  ValtekDebug::log("onSkillMoviePlayingEnd");
  // Leaving the skill movie is what runs the caller's onEnd, by way of dropSkill.
  playMovie(kWait);
}

// Detaches the skill's callbacks from the unit and returns the end callback for the caller to run.
// It is swapped out of its field, so it cannot run twice.
rt::Callback<> FighterDisplayer::dropSkill() {
  if (unit_ && !skillAction_.empty()) {
    unit_->m_OnBloodFun = {};
    unit_->setMovEndCallBack(std::exchange(skillAction_, {}), {});
  }
  return std::exchange(onSkillEnd_, {});
}

int FighterDisplayer::getBloodNum(int skillID) const { return unit_ ? unit_->getBloodNum(std::to_string(skillID)) : 0; }

void FighterDisplayer::onFrame() {
  // Runs on the first frame and on every sixth after it.
  if (frames_++ % kSlowFrameEvery == 0) slowFrame();
  m_BloodLayer->onFrame(partnerHeight());
  m_HPLayer->bloodMovieOnFrame();
  dieOnFrame();
  flyAwayOnFrame();
  moveToDistanceOnFrame();
  // Set last, so the bar takes the position at which the steps above leave the fighter.
  m_HPLayer->setPosition(position());
}

void FighterDisplayer::slowFrame() {
  m_BufferLayer->follow(position(), nameLabel_->y());
  whiteEffectOnFrame();
  // The fighter's tip gives way to the buffer's.
  if (isMouseOverBuffer()) dispatch(rt::PointerEvent(rt::Out));
  // Half way up the fighter and 50 to one side: at 300, 400 with height 120 the words go to 350,
  // 340, or to 250, 340 when the fighter faces right.
  m_EffectWordLayer->setPosition(x() + 50 * effectScale_, y() - partnerHeight() / 2.0);
}

}  // namespace kesra::fight
