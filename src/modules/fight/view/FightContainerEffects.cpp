/*
 * Runs what happens over the battlefield during a fight: skill cues, plates, masks, the shake of
 * the app, crit flashes and the counters. Calls from outside mostly just start something or record
 * a state, and onFrame then carries the masks, cues, plates and shake on by one step per frame.
 * Banners, flashes and counters instead fade by tweens that destroy them at the end. The shake
 * moves the app's root, so it also keeps two pictures on the stage behind the root to fill the
 * uncovered strip, and clearBehind has to take them away again.
 */
#include "modules/fight/view/FightContainer.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/FZObj.h"
#include "engine/text/TextField.h"
#include "modules/fight/model/MsgGameData.h"
#include "modules/fight/model/SkillRow.h"
#include "modules/fight/view/BattleShips.h"
#include "modules/fight/view/Curtain.h"
#include "modules/fight/view/FightClips.h"
#include "modules/fight/view/FighterDisplayer.h"
#include "modules/fight/view/SkillPlates.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/Picture.h"
#include "runtime/display/Stage.h"
#include "runtime/tween/Tween.h"
#include "ui/custom/AutoAddListener.h"
#include "ui/utils/NumHelper.h"
#include "ui/utils/ScreenClass.h"
#include "world/scene/GameScene.h"

namespace kesra::fight {
namespace {

/// The root's y, frame by frame, at strength 1.
constexpr int m_QuackQueue[] = {-13, 13, -12, 12, -8, 8, -4, 4, 0, 0, 0, 0, 0, 0};
// Each colour is multiplied by -1 and raised by 255, so 200 becomes 55, while the alpha is kept.
constexpr rt::ColorTransform kInverted{-1, -1, -1, 1, 255, 255, 255, 0};
constexpr double kBannerWidthWhileLoading = 137;
/// A skill's name fills the lower part of its burst, twice as large where the burst is drawn twice its size.
constexpr double kBannerTextSize = 20;

// The frames of the counters' sheet.
constexpr int kComboDigits = 0, kDamageDigits = 10, kComboWord = 20, kDamageWord = 21;

void addCounterSign(rt::Container& group, int frame, double x, double y = 0) {
  const auto sign = FightClips::still("comboDigital", frame);
  // A missing sign leaves a gap, as the callers step on to the next place either way.
  if (!sign) return;
  sign->setPosition(x, y);
  group.addChild(sign);
}

void fadeAndDestroy(const rt::Ref<rt::Node>& node, rt::Seconds duration, rt::Seconds delay = {}) {
  // The callback holds the node weakly, so a waiting fade does not keep alive a node that was
  // removed earlier.
  const rt::Callback<> destroy{node, [node = rt::Weak(node)] { AutoAddListener::destoryObj(node); }};
  rt::tween(node, duration, {.alpha = 0}, {.delay = delay, .onComplete = destroy});
}

/// A dim shade behind a counter's digits and word, so that they read on the pale sand and sky, the sea and the dark
/// hulls of the ships behind the fight alike.
FightClips::Shade counterShade() {
  const double pad = isLargeScreen() ? 12 : 6;
  return {.name = "counterShade", .color = 0x140800, .alpha = 0.6, .pad = pad, .radius = 2 * pad};
}

/// In place of the layer's last counter, centred; it stands for a second and fades in another.
void showCounter(rt::Container& layer, const rt::Ref<Sprite>& group) {
  FightClips::destroyChildren(layer);
  // Centred by its signs: the shade reaches past them on both sides alike.
  const double width = group->width();
  FightClips::shadeBehind(*group, counterShade());
  // Signs that span 0 to 120 are moved to -60, so they reach from -60 to 60 around the layer's
  // origin.
  group->setX(-width / 2);
  layer.addChild(group);
  fadeAndDestroy(group, 1s, 1s);
}

rt::Ref<Sprite> makeSkillBanner(const std::string& skillName, bool bRight) {
  const auto banner = rt::make<Sprite>();
  const auto picture = FightClips::addPlayer(*banner, "baozhanImg");
  const double width = picture && picture->width() > 0 ? picture->width() : kBannerWidthWhileLoading;
  if (picture && bRight) {
    picture->setScaleX(-1);
    // Mirroring turns the picture around its left edge, to the left of 0; moving it by its width
    // brings it back over the banner.
    picture->setX(width);
  }
  const auto text = rt::make<TextField>();
  text->setAutoSize(rt::AutoSize::Center);
  text->setDefaultTextFormat({.size = kBannerTextSize * (isLargeScreen() ? 2 : 1), .bold = true});
  text->setText(skillName);
  text->setTextColor(0xFFFFFF);
  text->setFilters({rt::GlowFilter{.color = 0, .blurX = 2, .blurY = 2, .strength = 20}});
  // The width is only right once the text and its format are set. A text 61 wide on a burst of 137
  // starts at 38.
  text->setPosition(width / 2 - text->width() / 2, 16);
  banner->addChild(text);
  return banner;
}

}  // namespace

void FightContainer::onFrame() {
  // Sorted before the cues run, so a fighter that a cue moves changes its depth from the next
  // frame on.
  flushFighterLayer();
  m_WhiteMask->maskOnFrame();
  m_BlackMask->maskOnFrame();
  skillBGEffectOnFrame();
  shipContainer->mouseOnFrame({mouseX(), mouseY()});
  plateOnFrame();
  earthQuackOnFrame();
  shipContainer->shipOnFrame();
}

void FightContainer::clearSkillBG() {
  for (const auto& display : m_FighterList) display->setVisible(true);
  setBlackBGVisible(false);
}

void FightContainer::playMonsterSkillPlate(const std::string& firstKey, const std::string& secondKey, bool bRight,
                                           rt::Callback<> onEnd) {
  m_PlateLayer->start(firstKey, secondKey, bRight);
  m_OnPlayPlateEnd = std::move(onEnd);
}

void FightContainer::plateOnFrame() {
  if (!m_PlateLayer->plateOnFrame()) return;
  setBlackBGVisible(false);
  // The member is emptied before the call, so the callback can start another plate whose own
  // callback then stays in place. The black background is already off by now, so the callback may
  // also turn it on again.
  std::exchange(m_OnPlayPlateEnd, {})();
}

void FightContainer::playSkillNameEffect(int skillID, int fighterID, bool bRight) {
  // The last name goes even when the new fighter or skill is not found.
  FightClips::destroyChildren(*skillNameEffectContainer);
  const auto user = findFighter(fighterID);
  const SkillRow skill(skillID);
  if (!user || !skill) return;
  const auto banner = makeSkillBanner(rt::toText(skill.row()["Skill_Name"]), bRight);
  // Centred on the fighter, with its top at the height of the figure: for feet at (400, 450), a
  // banner 137 wide and a figure 150 high, it stands at (331.5, 300).
  banner->setPosition(user->x() - banner->width() / 2, user->y() - user->partnerHeight());
  skillNameEffectContainer->addChild(banner);
  fadeAndDestroy(banner, 1.5s);
}

void FightContainer::playSkillBGEffect(const std::vector<TimedCue>& effectList, rt::Callback<> onSkillPlayEnd) {
  cues_.start(effectList, std::move(onSkillPlayEnd));
}

void FightContainer::skillBGEffectOnFrame() {
  for (const TimedCue& cue : cues_.takeDue()) runSkillBG(cue);
  // Asked after the loop, so the cues due in this frame have run before the end is told.
  if (cues_.finish()) m_OnSkillBGEffectPlayAllEnd();
}

void FightContainer::runSkillBG(const TimedCue& cue) {
  // Empty for an unknown fighter; only the last two cue types need one, the others act on the
  // whole screen.
  const auto display = findFighter(cue.fighterID);
  switch (cue.type) {
    case CueType::BlackBG:
      return setBlackBGVisible(cue.bOpen);
    case CueType::WhiteBG:
      return setWhiteBGVisible(cue.bOpen);
    case CueType::BlackMask:
      return blackMaskIn(cue.bOpen);
    case CueType::WhiteMask:
      return whiteMaskIn(cue.bOpen);
    case CueType::AntiColor:
      return antiSceneColor(cue.bOpen);
    case CueType::Effect:
      if (display) display->playEffect(cue.skillEffect, {.scale = cue.scale});
      return;
    case CueType::Displacement:
      // A fighter that is flying is left to its flight.
      if (!display || display->bFlying()) return;
      // A positive distance leads towards the other team: 30 takes a left fighter from 200 to 230
      // and a right one from 800 to 770.
      display->moveTo(rt::toInt(display->x() + (isLeft(cue.fighterID) ? cue.movePix : -cue.movePix)),
                      rt::toInt(display->y()), {}, rt::toInt(cue.moveTotalTime), false);
      return;
  }
}

void FightContainer::setBlackBGVisible(bool visible) {
  m_BlackBG->setVisible(visible);
  tellStageShade();
}

void FightContainer::setWhiteBGVisible(bool visible) { m_WhiteBG->setVisible(visible); }

void FightContainer::blackMaskIn(bool in) {
  m_BlackMask->fade(in);
  // Keeps where the fade is heading, as the mask itself stays visible while it fades out.
  // Listeners are thus told at the start of a fade.
  blackMaskShown_ = in;
  tellStageShade();
}

void FightContainer::tellStageShade() {
  const bool shaded = m_BlackBG->visible() || blackMaskShown_;
  // Only changes are told. With the background on, a mask that comes in is not reported, nor is
  // the background going off under it; false follows when the mask goes too.
  if (shaded == std::exchange(stageShaded_, shaded)) return;
  if (m_OnStageShaded) m_OnStageShaded(shaded);
}

void FightContainer::whiteMaskIn(bool in) { m_WhiteMask->fade(in); }

void FightContainer::antiSceneColor(bool inverted) {
  if (const auto root = appRoot()) root->setColorTransform(inverted ? kInverted : rt::ColorTransform{});
}

void FightContainer::earthQuackOnFrame() {
  // The idle index lies far past the table. A new shake takes the index modulo 2: from idle it
  // starts at 0, and at index 5 it goes back to 1, so the next step keeps its direction.
  if (m_QuackIndex >= std::ssize(m_QuackQueue)) return;
  const auto root = appRoot().as<rt::Container>();
  // The index is not advanced without a root, so a shake waits until the battlefield is on the
  // stage.
  if (!root) return;
  // Has to come before the root is moved, since the picture is only taken with the root at rest.
  if (!behindTheRoot_) fillBehind(*root);
  // A flash whose picture has arrived since it was begun.
  for (const auto& flash : critMastContainer->children()) coverTheShake(*flash);
  // At level 2 the root goes to -26, 26, -24 and so on. The table ends in zeros, so the root is
  // back at rest when the shake ends.
  root->setPosition(0, m_QuackQueue[m_QuackIndex++] * m_QuackLevel);
  if (m_QuackIndex == std::ssize(m_QuackQueue)) return clearBehind();
  flashBehind(*root);
}

void FightContainer::fillBehind(rt::Container& root) {
  const auto stage = root.parent().as<rt::Stage>();
  // Taken at rest, where the screen shows what the strips should show.
  if (!stage || root.x() != 0 || root.y() != 0) return;
  // Counted in the root's own units: a stage 1600 wide under a root scaled by 2 needs 800 pixels,
  // and the picture is scaled up again below.
  const rt::Size size{stage->stageWidth() / root.scaleX(), stage->stageHeight() / root.scaleY()};
  // Only what lies beneath the fighters, the scene and the fight's backdrop: the fighters, their bars and the windows,
  // drawn again in the strip, would stand there a second time beside the shaken ones.
  const auto pixels = rt::make<rt::Bitmap>(rt::toInt(size.width), rt::toInt(size.height));
  const auto drawAsShown = [&](const rt::Ref<rt::Node>& node) {
    if (!node || !node->visible()) return;
    const rt::Point origin = root.globalToLocal(node->localToGlobal({0, 0}));
    // The distance between the two mapped points gives the scale. A node at (100, 50) drawn at
    // twice its size maps them to (100, 50) and (102, 52). Rotation and skew are not carried over.
    const rt::Point unit = root.globalToLocal(node->localToGlobal({1, 1}));
    pixels->draw(node, {unit.x - origin.x, 0, 0, unit.y - origin.y, origin.x, origin.y});
  };
  const auto drawBackdrop = [&] {
    for (const auto& picture : {m_BattleBackGround, m_BattleMiddleLayer, m_BattleFrontLayer}) drawAsShown(picture);
  };
  rt::Ref<GameScene> scene;
  // Looks upwards for the nearest scene that holds the fight; without one, the backdrop alone is
  // drawn.
  for (rt::Ref<rt::Node> node = parent(); node && !scene; node = node->parent()) scene = node.as<GameScene>();
  if (!scene) {
    drawBackdrop();
  } else {
    // The scene's layers in their order, the fight's backdrop in place of the layer that holds the fight.
    for (const auto& layer : std::vector(scene->children())) {
      const auto group = layer.as<rt::Container>();
      if (group && group->contains(rt::Ref<rt::Node>(this))) {
        drawBackdrop();
      } else {
        drawAsShown(layer);
      }
    }
  }

  behindTheRoot_ = rt::make<rt::Picture>(pixels);
  behindTheRoot_->setScaleX(root.scaleX());
  behindTheRoot_->setScaleY(root.scaleY());
  behindTheRoot_->setMouseEnabled(false);
  // Taking the root's own index pushes the root up by one, so the picture lies directly beneath
  // it. The flash's twin is added later in the same way and so comes between the two.
  stage->addChildAt(behindTheRoot_, stage->getChildIndex(rt::Ref<rt::Node>(&root)));
}

void FightContainer::flashBehind(rt::Container& root) {
  const auto stage = root.parent().as<rt::Stage>();
  // Several flashes may overlap; only the newest is repeated behind the root.
  const auto flash = critMastContainer->numChildren() > 0 ? critMastContainer->children().back() : nullptr;
  const auto clip = flash.as<rt::Container>();
  const auto picture = clip ? clip->getChildByName(MovieClipLoader::kInstance).as<rt::Picture>() : nullptr;
  const auto pixels = picture ? picture->bitmap() : nullptr;
  if (!stage || !pixels || pixels->width() <= 0 || pixels->height() <= 0) {
    // Hidden and not removed, so that a later flash in the same shake can use it again.
    if (flashBehindTheRoot_) flashBehindTheRoot_->setVisible(false);
    return;
  }
  if (!flashBehindTheRoot_) {
    flashBehindTheRoot_ = rt::make<rt::Picture>();
    flashBehindTheRoot_->setMouseEnabled(false);
    stage->addChildAt(flashBehindTheRoot_, stage->getChildIndex(rt::Ref<rt::Node>(&root)));
  }
  if (flashBehindTheRoot_->bitmap() != pixels) flashBehindTheRoot_->setBitmap(pixels);
  flashBehindTheRoot_->setSmoothing(picture->smoothing());
  // These bounds include the root's present offset, so this has to run after the root was moved
  // for the frame.
  const rt::Rect shown = picture->globalBounds();
  flashBehindTheRoot_->setPosition(shown.x, shown.y);
  flashBehindTheRoot_->setScaleX(shown.width / pixels->width());
  flashBehindTheRoot_->setScaleY(shown.height / pixels->height());
  flashBehindTheRoot_->setAlpha(flash->alpha() * critMastContainer->alpha());
  flashBehindTheRoot_->setVisible(flash->visible());
}

void FightContainer::clearBehind() {
  // The twin shares the flash's picture, which the flash keeps.
  if (const auto twin = std::exchange(flashBehindTheRoot_, nullptr)) twin->detach();
  const auto shown = std::exchange(behindTheRoot_, nullptr);
  if (!shown) return;
  if (const auto picture = shown->bitmap()) picture->dispose();
  AutoAddListener::destoryObj(shown);
}

void FightContainer::starkCritMask() {
  const auto flash = FightClips::addPlayer(*critMastContainer, "fullEffectCrit");
  if (!flash) return;
  coverTheShake(*flash);
  fadeAndDestroy(flash, 0.5s);
}

void FightContainer::coverTheShake(rt::Node& flash) const {
  // A crit's blow often shakes the app at once; the flash moves with the app, so it reaches as far above and below
  // the screen as the hardest shake carries it, and no strip of the scene behind shows bare beside it.
  const auto root = appRoot();
  const double drawn = flash.height();
  // A flash has no height until its picture arrives; the shake calls this again on each frame and
  // fits it then.
  if (!root || drawn <= 0) return;
  constexpr double kHardestShake = 3;
  const double reach = *std::ranges::max_element(m_QuackQueue) * kHardestShake;
  const auto engine = FZObj::getInstance();
  const auto atRest = [&](double y) {
    // Goes through the root and back into it, so the root's present offset cancels out and the
    // result is the same in the middle of a shake.
    return critMastContainer->globalToLocal(root->localToGlobal({0, y / root->scaleY()})).y;
  };
  // The reach is 13 times 3, so 39: a stage 650 high is covered from -39 to 689.
  const double top = atRest(-reach), bottom = atRest(engine->stageHeight + reach);
  flash.setY(top);
  // A flash drawn 650 high is stretched by 728 / 650 = 1.12. Once it fits, the factor is 1, so
  // repeated calls change nothing.
  flash.setScaleY(flash.scaleY() * (bottom - top) / drawn);
}

void FightContainer::playCritEffect() {
  FightClips::destroyChildren(*m_effectCritContainer);
  const auto clip = FightClips::addPlayer(*m_effectCritContainer, "redNighe");
  if (!clip) return;
  clip->setPosition(-120, -60);
  clip->setMovEndCallBack(MovieClipLoader::kInstance,
                          [](const rt::Ref<MovieClipLoader>& ended) { AutoAddListener::destoryObj(ended); });
}

void FightContainer::playCrit(int comboCount) {
  const double gap = isLargeScreen() ? 70 : 35;
  const auto group = rt::make<Sprite>();
  double x = 0;
  for (const char digit : NumHelper::fixZero(comboCount)) {
    // The digit's character gives its frame: '7' is frame 7 here, and frame 17 among the damage
    // digits.
    addCounterSign(*group, kComboDigits + digit - '0', x);
    x += gap;
  }
  addCounterSign(*group, kComboWord, x);
  playCritEffect();
  showCounter(*m_critContainer, group);
}

void FightContainer::playTotalDamage(int damage) {
  const bool large = isLargeScreen();
  const auto group = rt::make<Sprite>();
  addCounterSign(*group, kDamageWord, 0, -2);
  double x = large ? 100 : 70;
  // A negative damage shows as 0. On the ordinary screen 305 puts frames 13, 10 and 15 at 70, 84
  // and 98.
  for (const char digit : std::to_string(std::max(damage, 0))) {
    addCounterSign(*group, kDamageDigits + digit - '0', x);
    x += large ? 28 : 14;
  }
  if (large) group->setY(50);
  showCounter(*m_damageContainer, group);
}

void FightContainer::coverShips(bool covered) { shipContainer->setCovered(covered); }

void FightContainer::clearCounters() {
  FightClips::destroyChildren(*m_critContainer);
  FightClips::destroyChildren(*m_damageContainer);
}

void FightContainer::playShip(const MsgGameData& record, int battleSceneType) {
  // Both teams' start data are read without a check, so the record must hold both.
  shipContainer->addShip(*record.m_LeftStartData, true, battleSceneType);
  shipContainer->addShip(*record.m_RightStartData, false, battleSceneType);
}

}  // namespace kesra::fight
