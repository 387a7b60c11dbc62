/*
 * Builds the battlefield and takes it down again: snapshots of the scene as a backdrop, a stack of
 * named layers over them, and the two teams. Each fighter is one object whose figure, effects,
 * bars and numbers hang in separate shared layers, so that no figure covers another's bar. The
 * layout has to be read by initPosition before the teams are added, because places are looked up
 * in slots_. From then on a frame listener keeps the fighters in depth order, and a second one
 * renews the backdrop. The release stops both before it destroys what they use.
 */
#include "modules/fight/view/FightContainer.h"

#include <algorithm>
#include <functional>

#include "data/model/ClientConfigVO.h"
#include "data/model/role/CMD_MSG_ROLE_DATA.h"
#include "data/model/role/SceneDataVO.h"
#include "data/model/vo/sheetvo/PartnerSheets.h"
#include "data/utils/XMLHelper.h"
#include "engine/FZObj.h"
#include "engine/display/Graph.h"
#include "engine/utils/BitmapDataUtil.h"
#include "modules/fight/model/MsgBattleStartTeam.h"
#include "modules/fight/view/AppRoot.h"
#include "modules/fight/view/BattleShips.h"
#include "modules/fight/view/BufferIcons.h"
#include "modules/fight/view/Curtain.h"
#include "modules/fight/view/FighterDisplayer.h"
#include "modules/fight/view/FloatingNumbers.h"
#include "modules/fight/view/HPBar.h"
#include "modules/fight/view/SceneLink.h"
#include "modules/fight/view/SkillPlates.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/Picture.h"
#include "runtime/display/Stage.h"
#include "ui/custom/AutoAddListener.h"
#include "ui/utils/ScreenClass.h"

namespace kesra::fight {
namespace {

// Stands in for the stage's width when the layout is read before the battlefield is on the stage.
constexpr double kWidthOffStage = 1200;
/// The two masters meet this far from the middle before the teams line up; the large screen draws them twice the size,
/// so they meet twice as far out, side by side as on the other screens.
constexpr double kStartGap = 50;

/// What a layer of the backdrop shows, as far as its pictures go: one that arrives in it, or is swapped, changes it.
std::size_t contentOf(const rt::Node& node) {
  // The product makes the order count, so two children that swap places give another sum. Overflow
  // only wraps, as the type is unsigned.
  const auto mix = [](std::size_t sum, std::size_t part) { return sum * 1000003 ^ part; };
  std::size_t sum = mix(std::hash<const void*>{}(&node), node.visible());
  if (const auto* picture = dynamic_cast<const rt::Picture*>(&node); picture && picture->bitmap()) {
    sum = mix(mix(sum, std::hash<const void*>{}(picture->bitmap().get())), picture->bitmap()->width());
  }
  if (const auto* container = dynamic_cast<const rt::Container*>(&node)) {
    // Goes down the whole tree, so a picture that arrives deep inside a layer also changes the
    // layer's sum.
    for (const auto& child : container->children()) sum = mix(sum, contentOf(*child));
  }
  return sum;
}

template <class Layer = Sprite, class... Args>
rt::Ref<Layer> addLayer(rt::Container& parent, const char* name, Args... args) {
  const auto layer = rt::make<Layer>(args...);
  layer->setName(name);
  layer->setMouseEnabled(false);
  parent.addChild(layer);
  return layer;
}

}  // namespace

// Hands out a reference, so a replay page can set the scene through it as well as read it.
rt::Weak<GameScene>& FightContainer::m_GameScene() { return SceneLink::replayScene(); }

void FightContainer::onMade() {
  Sprite::onMade();
  setMouseEnabled(false);
  addBackground();
  addLayers();
  shipContainer = rt::make<BattleShips>();
  // The ships are put into a layer of the scene and not into this container, which is why release
  // destroys them by themselves.
  if (const auto behindTheGround = SceneLink::interBG()) behindTheGround->addChild(shipContainer);
  on(rt::EnterFrame, {this, &FightContainer::onFrame});
}

void FightContainer::addBackground() {
  const auto character = XMLHelper::getRoleData();
  const rt::Ref<SceneDataVO> scene = character ? character->sceneDataVO() : nullptr;
  // Without a role or its scene there is no backdrop, and followBackdrop is never put on the frame
  // event.
  if (!scene) return;
  const auto follow = [this](const rt::Ref<rt::Node>& layer, rt::Ref<rt::Picture>& shown, bool atStageSize) {
    if (!layer) return;
    // The member and the backdrop_ entry share this one picture: followBackdrop fills it through
    // the entry, while release and the shake reach it through the member.
    shown = rt::make<rt::Picture>();
    backdrop_.push_back({layer, shown, atStageSize});
    addChild(shown);
  };
  follow(scene->skyCon, m_BattleBackGround, true);
  follow(scene->midCon, m_BattleMiddleLayer, true);
  follow(scene->frontCon, m_BattleFrontLayer, false);
  followBackdrop();
  if (!backdrop_.empty()) on(rt::EnterFrame, {this, &FightContainer::followBackdrop});
}

// The snapshots are taken again whenever a picture of their layers arrives after the fight began, so that the
// fight never keeps a backdrop that was still on its way.
void FightContainer::followBackdrop() {
  const auto engine = FZObj::getInstance();
  for (BackdropLayer& layer : backdrop_) {
    const std::size_t content = contentOf(*layer.source);
    // A picture without a bitmap is always filled, so the first call takes every snapshot whatever
    // the sum is. Later frames cost only the walk through the layers unless something changed.
    if (layer.shown->bitmap() && content == layer.content) continue;
    layer.content = content;
    const rt::Size size = layer.atStageSize ? rt::Size{engine->stageWidth, engine->stageHeight}
                                            : rt::Size{layer.source->width(), layer.source->height()};
    // Each snapshot belongs to the backdrop, so the old one is disposed of when it is replaced and
    // the last one in release.
    if (const auto old = layer.shown->bitmap()) old->dispose();
    layer.shown->setBitmap(BitmapDataUtil::snapshot(layer.source, size));
    // A snapshot at the layer's own size has to be moved to where the layer stands; those at stage
    // size are left at the origin.
    if (!layer.atStageSize) layer.shown->setPosition(layer.source->position());
  }
}

// The order of these calls is the drawing order, from back to front, and all of it lies over the
// backdrop pictures added earlier. Moving a line changes what covers what: the masks, for
// instance, cover the fighters but not the bars.
void FightContainer::addLayers() {
  constexpr std::uint32_t kWhite = 0xFFFFFF, kBlack = 0;
  critMastContainer = addLayer(*this, "critFlash");
  m_WhiteBG = addLayer<Curtain>(*this, "whiteBG", kWhite);
  m_BlackBG = addLayer<Curtain>(*this, "blackBG", kBlack);
  m_PlateLayer = addLayer<SkillPlates>(*this, "plates");
  m_FighterLayer = addLayer(*this, "fighters");
  m_WhiteMask = addLayer<Curtain>(*this, "whiteMask", kWhite);
  m_BlackMask = addLayer<Curtain>(*this, "blackMask", kBlack);
  m_effectCritContainer = addLayer(*this, "critEffect");
  skillNameEffectContainer = addLayer(*this, "skillName");
  m_EffectLayer = addLayer(*this, "effects");
  m_BufferLayer = addLayer(*this, "buffers");
  m_HPLayer = addLayer(*this, "bars");
  // What floats up to be read, the words of a miss or a block, the damage and healing numbers, the combo count and
  // the total, stands over every fighter's figure, name and bar, whatever the fighters' depth order.
  m_WordLayer = addLayer(*this, "words");
  m_NumberLayer = addLayer(*this, "numbers");
  m_critContainer = addLayer(*this, "combo");
  m_damageContainer = addLayer(*this, "totalDamage");
  // The fighter and buffer layers are left out, since their children still need the mouse: the tip
  // callbacks are set on the fighters themselves.
  for (const auto& layer : {skillNameEffectContainer, m_EffectLayer, m_HPLayer, m_WordLayer, m_NumberLayer,
                            m_critContainer, m_damageContainer}) {
    layer->setMouseChildren(false);
  }

  // These three layers have their origin on the middle line, and a counter is then placed half its
  // width to the left of it.
  const double middle = FZObj::getInstance()->stageWidth / 2;
  m_critContainer->setPosition(middle, 200);
  m_damageContainer->setPosition(middle, 255);
  m_effectCritContainer->setPosition(middle, 200);
}

void FightContainer::release() {
  // Comes first, while the battlefield is still on the stage: off the stage appRoot is empty, and
  // a shake or inverted colours would stay on the app.
  if (const auto root = appRoot()) {
    root->setPosition(0, 0);
    root->setColorTransform({});
  }
  clearBehind();
  // Both listeners go before the pictures, ships and fighters they work on.
  off(rt::EnterFrame, {this, &FightContainer::onFrame});
  off(rt::EnterFrame, {this, &FightContainer::followBackdrop});
  backdrop_.clear();
  for (const auto& picture : {m_BattleBackGround, m_BattleMiddleLayer, m_BattleFrontLayer}) {
    if (picture && picture->bitmap()) picture->bitmap()->dispose();
    AutoAddListener::destoryObj(picture);
  }
  AutoAddListener::destoryObj(shipContainer);
  AutoAddListener::destoryObj(critMastContainer);
  clearFighter();
  slots_ = {};
}

rt::Ref<rt::Node> FightContainer::appRoot() const { return isOnStage() ? appRootOf(parent()) : nullptr; }

void FightContainer::initPosition(const rt::Xml& layout) {
  slots_.initPosition(layout, isOnStage() ? stage()->stageWidth() : kWidthOffStage);
}

std::optional<rt::Point> FightContainer::getPositionPoint(int fighterID) const {
  return slots_.getPositionPoint(fighterID);
}

std::optional<rt::Point> FightContainer::getAtkPositionPoint(int fighterID) const {
  return slots_.getAtkPositionPoint(fighterID);
}

void FightContainer::setFighterPosition(int fighterID, int position, bool bRight) {
  slots_.setFighterPosition(fighterID, position, bRight);
}

void FightContainer::initStartFighter(const MsgBattleStartTeam& left, const MsgBattleStartTeam& right) {
  addTeam(left, false);
  addTeam(right, true);
  // A team without a reinforcement gets one without a figure.
  addFighter(left.m_ReinforceFighterID, left.m_ReinforcePartnerID, left.m_ReinforceImageID, kReinforcePosition, false,
             0);
  addFighter(right.m_ReinforceFighterID, right.m_ReinforcePartnerID, right.m_ReinforceImageID, kReinforcePosition, true,
             0);
  flushFighterLayer();
}

void FightContainer::addTeam(const MsgBattleStartTeam& team, bool bRight) {
  for (const MsgBattleStartPlayer& record : team.m_FighterList) {
    // A fighter without health is not made at all, so findFighter gives nothing for its ID.
    if (record.m_HP > 0) addFighterByMsg(record, team, bRight);
  }
}

void FightContainer::addFighterByMsg(const MsgBattleStartPlayer& record, const MsgBattleStartTeam& team, bool bRight) {
  const auto display =
      addFighter(record.m_FightID, record.m_PartnerID, record.m_ImageID, record.m_Position, bRight, record.m_Anger);
  FighterData& data = display->m_Data;
  data.fighterID = record.m_FightID;
  data.skillID = record.m_SkillID;
  data.level = record.m_Level;
  data.monsterID = record.m_monsterID;
  data.quality = record.m_Quality;
  if (record.isMainCharacter()) data.roleName = team.m_CharName;
  // At first only the master of each team shows; the others stay hidden until something such as
  // clearSkillBG shows them.
  display->setVisible(record.m_FightID == team.m_MasterID);
  display->buildText();
  if (m_OnMouseOver) display->on(rt::Over, m_OnMouseOver);
  if (m_OnMouseOut) display->on(rt::Out, m_OnMouseOut);
  // A finger shows the tip while it is down, also where it was lifted before and the pointer stayed.
  if (isTouchBuild()) {
    if (m_OnMouseOver) display->on(rt::Press, m_OnMouseOver);
    if (m_OnMouseOut) display->on(rt::Release, m_OnMouseOut);
  }
}

rt::Ref<FighterDisplayer> FightContainer::addFighter(int fighterID, int partnerID, int imageID, int position,
                                                     bool bRight, int anger) {
  const rt::Value partner = XMLHelper::findData(PartnerTempVO::kSheet, partnerID);
  const auto display = rt::make<FighterDisplayer>(fighterID);
  // An image ID of 0 means the default skin from the partner's row; any other ID is taken as it
  // is.
  display->setUnitMovie(partnerID, imageID != 0 ? imageID : rt::toInt(partner["Default_SkinID"]));
  display->setHP(1);
  display->setAngerVisible(anger >= kFullAnger);
  display->setDir(bRight);
  if (partner) display->setShadow(rt::toText(partner["Shadow"]));

  // The slot has to be known before getPositionPoint is asked for it below.
  setFighterPosition(fighterID, position, bRight);
  const auto engine = FZObj::getInstance();
  const double gap = kStartGap * (isLargeScreen() ? 2 : 1);
  // On a stage of 1000 by 650 the left team meets at (450, 450) and the right one at (550, 450);
  // on the large screen their x is 400 and 600.
  const rt::Point meeting{engine->stageWidth / 2 + (bRight ? gap : -gap), engine->stageHeight * 450 / 650};
  // A reinforcement waits at its own place from the start, and falls back to the meeting point
  // when the layout has none for it.
  display->setPosition(position == kReinforcePosition ? getPositionPoint(fighterID).value_or(meeting) : meeting);

  m_FighterList.push_back(display);
  m_FighterLayer->addChild(display);
  m_EffectLayer->addChild(display->m_EffectLayer);
  m_WordLayer->addChild(display->m_EffectWordLayer);
  m_BufferLayer->addChild(display->m_BufferLayer);
  m_HPLayer->addChild(display->m_HPLayer);
  m_NumberLayer->addChild(display->m_BloodLayer);
  return display;
}

void FightContainer::clearFighter() {
  m_PlateLayer->clear();
  AutoAddListener::destoryObj(m_FighterList);
  // Let go together with the list, so that the container does not hold on to a destroyed fighter.
  m_CurrMoveFighter.reset();
}

rt::Ref<FighterDisplayer> FightContainer::findFighter(int fighterID) const {
  const auto found = std::ranges::find(m_FighterList, fighterID, &FighterDisplayer::fighterID);
  return found == m_FighterList.end() ? nullptr : *found;
}

rt::Ref<IFighter> FightContainer::fighter(int fighterID) const { return findFighter(fighterID); }

// An unknown ID leaves no fighter marked as moving.
void FightContainer::setCurrMoveFighter(int fighterID) { m_CurrMoveFighter = findFighter(fighterID); }

void FightContainer::flushFighterLayer() {
  const auto compareY = [this](const rt::Ref<FighterDisplayer>& display) {
    // Whole pixels are compared, so fighters at 300.2 and 300.9 stand level. Among level ones the
    // moving fighter sorts last and is drawn in front; the stable sort keeps the rest in their
    // former order, so they do not flicker from frame to frame.
    return std::pair(static_cast<int>(display->y()), display == m_CurrMoveFighter);
  };
  std::ranges::stable_sort(m_FighterList, {}, compareY);
  for (int i = 0; i < std::ssize(m_FighterList); ++i) {
    // Only children out of place are moved. The places below i are already right and stay so,
    // which relies on the layer holding the listed fighters and nothing beneath them.
    if (m_FighterLayer->getChildAt(i) != m_FighterList[i]) m_FighterLayer->setChildIndex(m_FighterList[i], i);
  }
}

void FightContainer::updateAllBufferRoundNum() {
  for (const auto& display : m_FighterList) display->updateBufferRound();
}

}  // namespace kesra::fight
