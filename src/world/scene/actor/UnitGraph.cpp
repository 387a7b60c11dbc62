/*
 * Drives a character's picture by switching one clip between the nodes of a texture atlas and
 * letting frame scripts report hits and endings. `init` builds the clip from the resources of
 * `unitVO`; poses then go through `showPose`, which also puts the clip on the animation clock,
 * while actions go through `playAction`, which relies on it being there already. Effects are
 * separate clips that take themselves off the display and the clock at their last frame. The
 * callers' hooks are run from these steps through `runOnce`, which empties each one after its
 * call.
 */
#include "world/scene/actor/UnitGraph.h"

#include <algorithm>
#include <cmath>

#include "engine/FZObj.h"
#include "engine/display/MovieClip.h"
#include "engine/text/TextField.h"
#include "engine/textures/Texture.h"
#include "engine/textures/TextureAtlas.h"
#include "runtime/codec/Xml.h"
#include "runtime/display/Bitmap.h"
#include "runtime/tween/Tween.h"
#include "ui/utils/AnimationVO.h"
#include "ui/utils/DataHelper.h"
#include "ui/utils/NumHelper.h"
#include "ui/utils/UnitVO.h"

namespace kesra {
namespace {

constexpr int kPoseRate = 24;
constexpr int kHurtRate = 20;
constexpr int kEffectRate = 12;
constexpr std::string_view kAttackNode = "1002";

Juggler& animationClock() { return *FZObj::getInstance()->mJuggler; }

// Entry 0 of a bundle is the atlas XML and entry 1 its bitmap.
rt::Ref<TextureAtlas> atlasOfBundle(const IUnit::Bundle& bundle) {
  const auto texture = Texture::fromBitmapData(bundle.at(1).cast<rt::Bitmap>());
  return TextureAtlas::fromFile(texture, rt::Xml::from(bundle.at(0)));
}

template <class Hook, class... Args>
void runOnce(Hook& hook, const Args&... args) {
  hook(args...);
  hook = nullptr;
}

}  // namespace

UnitGraph::UnitGraph() : bloodContainer(rt::make<Graph>()), roleNameTxt(rt::make<TextField>()) {
  setMouseChildren(false);
  setButtonMode(true);
  roleNameTxt->setVisible(false);
  roleNameTxt->setSelectable(false);
  roleNameTxt->setMouseEnabled(false);
  roleNameTxt->setAutoSize(rt::AutoSize::Center);
}

void UnitGraph::init() {
  textureAtlas = atlasOfBundle(unitVO->resourceData);
  DataHelper::analyseNodes(rt::Xml::from(unitVO->resourceData.at(0)).child("nodes"), effectDic);
  const auto waiting = effectDic.find("wait");
  // Without a "wait" node there is neither a clip nor a life bar, and the actions find nothing to
  // play on.
  if (waiting == effectDic.end()) return;

  const AnimationVO& node = *waiting->second;
  unitMC = textureAtlas->getMC(node.startFrame, node.totalFrame, node.fps);
  addChild(unitMC);
  animationClock().add(unitMC);
  bloodContainer->setY(unitMC->offsetY() - 5);
  if (!unitVO->lifeResourceData.empty()) buildLifeBar();
}

void UnitGraph::buildLifeBar() {
  lifeBar_ = atlasOfBundle(unitVO->lifeResourceData)->mc(kPoseRate);
  lifeBar_->gotoAndStop(0);
  lifeBar_->setPosition(-lifeBar_->width() / 2, unitMC->offsetY());
  addChild(lifeBar_);
}

void UnitGraph::move() {
  showDirect();
  movieState = kMoving;
  // A walk also needs an atlas with nodes; otherwise just the facing and `movieState` change, and
  // `restorePose` can take the walk up later.
  if (textureAtlas && textureAtlas->nodes()) showPose("valtek_move");
}

void UnitGraph::wait() {
  showDirect();
  movieState = kWaiting;
  showPose("valtek_wait");
}

void UnitGraph::win() {
  showDirect();
  showPose("valtek_win");
}

void UnitGraph::showAll() {
  if (unitMC) switchClip("showall", kPoseRate);
}

void UnitGraph::restorePose() {
  // Clearing again takes a clip that arrived after the first `clear` off the clock too.
  if (cleared_) return clear();
  if (movieState == kWaiting) wait();
  if (movieState == kMoving) move();
}

void UnitGraph::showPose(std::string_view node) {
  // Reset before the atlas is tested, so that a pose asked for too early still counts when
  // `restorePose` runs.
  cleared_ = false;
  if (!textureAtlas) return;
  switchClip(node, kPoseRate);
  // The clock accepts duplicates, and would advance the clip twice a frame.
  animationClock().remove(unitMC);
  animationClock().add(unitMC);
}

bool UnitGraph::switchClip(std::string_view node, int rate) {
  try {
    if (unitMC) {
      unitMC->updateMCByNodeName(node, rate);
    } else {
      unitMC = textureAtlas->getMCByNodeName(node, rate);
    }
    return true;
  } catch (const rt::Error&) {
    return false;  // No such node: the scene's figures keep only those for waiting and walking.
  }
}

void UnitGraph::attack() { strike(kAttackNode, kPoseRate); }

void UnitGraph::skill(std::string_view key) { strike(key, {}); }

void UnitGraph::dead() {
  showDirect();
  playAction("dead", kHurtRate, &UnitGraph::deathEndStep);
}

void UnitGraph::bruise() { playAction("bruise", kHurtRate, &UnitGraph::bruiseEndStep); }

// Starts an action and puts `end` on its last frame; frame scripts count from 0. Returns null,
// with no script set, when the atlas, the clip or the node is lacking. An empty `rate` means the
// node's own.
rt::Ref<AnimationVO> UnitGraph::playAction(std::string_view key, std::optional<int> rate, EndStep end) {
  const auto found = effectDic.find(key);
  if (!textureAtlas || !unitMC || found == effectDic.end()) return nullptr;
  if (!switchClip(key, rate.value_or(found->second->fps))) return nullptr;
  unitMC->setFrameScript(unitMC->numFrames() - 1, {this, end});
  return found->second;
}

void UnitGraph::strike(std::string_view key, std::optional<int> rate) {
  const auto node = playAction(key, rate, &UnitGraph::strikeEndStep);
  if (!node) return;
  const auto hitThenEnd = [this] {
    hitStep();
    strikeEndStep();
  };
  // Hit frames count from 1, frame scripts from 0. In a clip of 12 frames, "5" sets the script at
  // index 4, while "0" and "13" are passed over. "12" falls on index 11, where `playAction` has
  // put the end step, so a joint script runs the hit first and then the end.
  for (const std::string& entry : node->bloodFrame) {
    const int frame = rt::toInt(entry);
    if (frame >= 1 && frame < unitMC->numFrames()) unitMC->setFrameScript(frame - 1, {this, &UnitGraph::hitStep});
    if (frame == unitMC->numFrames()) unitMC->setFrameScript(frame - 1, {this, hitThenEnd});
  }
  unitMC->play();
}

void UnitGraph::hitStep() { runOnce(onHit_); }

void UnitGraph::strikeEndStep() { runOnce(onStrikeEnd_); }

void UnitGraph::deathEndStep() { runOnce(onDead_, rt::Ref(this)); }

void UnitGraph::bruiseEndStep() {
  runOnce(onBuffered_);
  // Tested after the first hook has run, so that hook can still set the second one.
  onBruiseEnd_ ? runOnce(onBruiseEnd_) : wait();
}

void UnitGraph::showDirect() {
  if (!unitMC) return;
  // Faces right without a unit record; a type that is neither left nor right leaves the scale
  // alone.
  const int facing = unitVO ? unitVO->type : Facing::kRight;
  if (facing == Facing::kRight) unitMC->setScaleX(1);
  if (facing == Facing::kLeft) unitMC->setScaleX(-1);
}

void UnitGraph::face(int facing) {
  if (!unitVO) return;
  unitVO->type = facing;
  showDirect();
}

void UnitGraph::showAngerStuffEffect(const Bundle& bundle) {
  hideAngerStuffEffect();
  angerClip_ = atlasOfBundle(bundle)->mc(kEffectRate);
  addChildAt(angerClip_, 0);
  animationClock().add(angerClip_);
}

void UnitGraph::hideAngerStuffEffect() {
  // The member is emptied at once, while the clip plays on until `effectEndStep` removes it. A new
  // anger clip can therefore start during the old one's last loop, and `clear` no longer reaches
  // the old one.
  const auto clip = std::exchange(angerClip_, {});
  if (clip) clip->setFrameScript(clip->numFrames() - 1, {this, &UnitGraph::effectEndStep});
}

void UnitGraph::showSkillEffect(const Bundle& bundle) { playEffect(bundle, kEffectRate, {0, chestY()}); }

void UnitGraph::showBeHitEffect(const Bundle& bundle, int side) {
  playEffect(bundle, kHurtRate, {side == 1 ? 60.0 : -100.0, chestY()});
}

void UnitGraph::showBloodReturnEffect(const Bundle& bundle) { playEffect(bundle, kEffectRate); }

void UnitGraph::showCritEffect(const Bundle& bundle) { playEffect(bundle, kEffectRate); }

void UnitGraph::showMoveEffect(const Bundle& bundle, double rotate) {
  playEffect(bundle, kEffectRate)->setRotationY(rotate);
}

void UnitGraph::showShakeScreenEffect() { runOnce(onShake_); }

void UnitGraph::showBlackScreenEffect(const BlackScreen& blackScreen, const rt::Ref<Graph>& panel) {
  blackScreen(panel);
}

// A fifth of the clip's vertical offset: -150 gives -30. The action clip must exist.
double UnitGraph::chestY() const { return unitMC->offsetY() / 5; }

rt::Ref<MovieClip> UnitGraph::playEffect(const Bundle& bundle, int rate, rt::Point at) {
  const auto clip = atlasOfBundle(bundle)->mc(rate);
  clip->setPosition(at);
  clip->setFrameScript(clip->numFrames() - 1, {this, &UnitGraph::effectEndStep});
  addChild(clip);
  animationClock().add(clip);
  return clip;
}

// Ends whichever effect clip reaches its last frame first, so both hooks go to that one, whatever
// kind of effect it is. Without the removal here the clip would loop on.
void UnitGraph::effectEndStep(const rt::Ref<MovieClip>& clip) {
  runOnce(onAngerEnd_);
  runOnce(onEffectEnd_);
  clip->detach();
  animationClock().remove(clip);
}

void UnitGraph::showBlood(int number, std::string_view prefix) {
  // A new number replaces the one still showing, as they share this container and its tweens.
  bloodContainer->removeChildren();
  bloodContainer->addChild(NumHelper::getNum(number, prefix));
  rt::tween(bloodContainer, 0.4s, {.scaleX = 2, .scaleY = 2, .alpha = 1},
            {.ease = rt::ease::backOut, .onComplete = {this, &UnitGraph::popPeakStep}});
}

void UnitGraph::popPeakStep() {
  // Leaves the container at normal scale and invisible, which is where the next number starts to
  // grow.
  rt::tween(bloodContainer, 1s, {.scaleX = 1, .scaleY = 1, .alpha = 0}, {.ease = rt::ease::backOut});
  runOnce(onToDie_);
  runOnce(onAntiBack_);
}

void UnitGraph::showBloodLiner(double amount, bool isHeal) {
  cblood = isHeal ? std::min(cblood + amount, blood) : std::max(cblood - amount, 0.0);
  if (!lifeBar_) return;
  // The bar's frames run from full to empty. With 200 life, a loss of 50 from 150 leaves 100, a
  // share of 0.5 and frame 99 - 50 = 49; full life gives -1, raised to 1, and no life gives 99.
  // When `blood` is 0 the share is not a number and fails the comparison, so a heal shows a full
  // bar and a loss an empty one.
  const double share = cblood / blood;
  const double shown = share <= 1 ? share : (isHeal ? 1 : 0);
  lifeBar_->gotoAndStop(std::max(1, 99 - rt::toInt(std::floor(shown * 100))));
  // Adding it again brings the bar in front of effects added since.
  addChild(lifeBar_);
}

void UnitGraph::setRoleName(std::string_view name, const std::optional<NamePlacement>&) {
  roleNameTxt->setText(name);
  roleNameTxt->setX(-roleNameTxt->width() / 2);
}

void UnitGraph::setRotationY(double degrees) {
  Graph::setRotationY(degrees);
  bloodContainer->setRotationY(degrees == 180 ? 180 : 0);
}

void UnitGraph::play() {
  if (unitMC) unitMC->play();
}

void UnitGraph::stop() {
  if (unitMC) unitMC->stop();
}

void UnitGraph::clear() {
  cleared_ = true;
  // The life bar is not on the clock, so it needs no removal.
  for (const auto& clip : {unitMC, angerClip_}) {
    if (clip) animationClock().remove(clip);
  }
}

}  // namespace kesra
