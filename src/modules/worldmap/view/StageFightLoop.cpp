#include "modules/worldmap/view/StageFightLoop.h"

#include <utility>

#include "data/model/ClientConfigVO.h"
#include "data/model/MainType.h"
#include "data/model/event/SceneEvent.h"
#include "data/model/partner/CompanionData.h"
#include "data/model/reward/BonusResult.h"
#include "data/model/reward/BonusType.h"
#include "data/model/role/CMD_MSG_ROLE_DATA.h"
#include "data/model/vo/sheetvo/PartnerSheets.h"
#include "data/utils/XMLHelper.h"
#include "modules/fight/model/FightNote.h"
#include "modules/fight/model/MsgGameData.h"
#include "modules/worldmap/model/StageUtils.h"
#include "modules/worldmap/model/WorldmapUtils.h"
#include "modules/worldmap/view/StageClearShow.h"
#include "runtime/core/Text.h"
#include "runtime/core/Timer.h"
#include "runtime/display/InputEvents.h"
#include "ui/story/PlotHelper.h"
#include "ui/tips/BagTipsWin.h"
#include "ui/tips/TipsVO.h"
#include "ui/utils/InfoText.h"
#include "ui/utils/MenuManageVO.h"
#include "ui/utils/SoundManager.h"
#include "world/effect/GO.h"
#include "world/effect/LLBox.h"
#include "world/effect/LLEffect.h"
#include "world/scene/GameScene.h"
#include "world/scene/SceneMapWin.h"
#include "world/scene/SceneUtils.h"
#include "world/scene/layer/SceneRole.h"
#include "world/scene/role/TransferMC.h"

namespace kesra::worldmap {
namespace {

constexpr int kEndlessAutoFight = -1;
constexpr rt::Millis kAutoClickDelay{3000};

rt::Ref<SceneMapWin> stageScene() { return SceneUtils::gameSceneInstance(); }

bool fightsAutomatically() {
  const int count = stageScene()->autoFightMonser;
  return count > 0 || count == kEndlessAutoFight;
}

/// A fight whose record carries the stage's own reward ends the stage: its clear window follows.
bool clearsTheStage(const fight::MsgGameData& record) {
  return record.m_StageRewardExp != 0 || record.m_StageRewardGold != 0;
}

/// The way to the portal leads past the monster.
void checkAutoFightMonser() {
  if (fightsAutomatically()) stageScene()->startAutoFightMonser();
}

/// The fight is played over the stage's background.
void lendSceneToFight(bool lent) {
  SceneUtils::sceneRole()->roleVisible(!lent);
  SceneUtils::sceneRole()->closeMove(lent);
  SceneUtils::gameScene()->layerVisible(!lent, "front");
}

void showFiguresAndArrow(bool shown) {
  SceneUtils::sceneRole()->roleVisible(shown);
  stageScene()->go->setVisible(shown);
}

// Practice

/// The stage's drop, as "type:amount".
std::string firstDrop() {
  return rt::toText(XMLHelper::findData("BattleSystem_StageData", StageUtils::stageID())["First_Drop"]);
}

bool checkGetLilian() {
  const auto drop = rt::text::split(firstDrop(), ":");
  return drop.size() > 1 && drop[0] == "16" && rt::toInt(drop[1]) > 0;
}

void showLL() {
  const int type = WorldmapUtils::stageType(StageUtils::stageID());
  if (type != fight::kStoryStage && type != fight::kInstanceStage) return;
  if (firstDrop() != "16:0") stageScene()->ll->show(true);
  stageScene()->ll->UpdatePractice();
  stageScene()->llEffect->show();
}

void hideLL() {
  stageScene()->ll->show(false);
  stageScene()->llEffect->hide();
}

// Spoils

void countInstanceWin() {
  auto& run = WorldmapUtils::state()->tranData;
  if (!run || !SceneUtils::isTranscript(StageUtils::stageID())) return;
  if (++run->nowMonster > run->allowMonster) ++run->allowMonster;
}

/// Announces the partners that the fight has brought to the tavern, and gives the practice points.
int announceSpoils(const fight::MsgGameData& record) {
  int practice = 0;
  for (const auto& bonus : record.m_BonusList) {
    if (bonus->bonusType == BonusType::kTraining) practice = bonus->dataBonus;
    if (bonus->bonusType != BonusType::kPartner) continue;
    const rt::Value partner = XMLHelper::getData(PartnerTempVO::kSheet, bonus->generalID);
    DisplayHelper::showInfoTxt(rt::toText(partner["Partner_Name"]) + "已经在酒馆中可以招募了");
  }
  return practice;
}

}  // namespace

StageFightLoop::StageFightLoop() : clearShow_(rt::make<StageClearShow>()) {}

// Between a stage's groups the guide's tips have no room: the captain walks from the screen's left end, past where
// they stand, to the next group or to an instance's portal at its right, which the go arrow urges him on to. A tip
// that comes there, as that of the level a group's fight brings, waits for the clear, which holds it till its end, and
// so shows in the town or on the chart that the stage leads back to; a lost fight lets it show with the advice that
// follows a defeat.
void StageFightLoop::holdTipsBetweenGroups(bool held) {
  tipsBetweenGroups_.hold(held);
  if (!held || std::exchange(watchesTheMap_, true)) return;
  // Whichever way the captain leaves the stage, the tips that waited on it come where he arrives.
  role()->mapID.bind({this, [this](const int& mapID) {
                        if (SceneUtils::mapType(mapID) <= SceneUtils::kTownMap) tipsBetweenGroups_.hold(false);
                      }});
}

void StageFightLoop::leaveTheClear() { clearShow_->closeAtOnce(); }

void StageFightLoop::backStageMonsterScene() {
  StageUtils::placeMonster();
  WorldmapUtils::showStageAids();
  StageUtils::updateSceneMap();
  checkAutoFightMonser();
}

void StageFightLoop::fightHandler(const SceneEvent& touch) {
  monsterFlag_ = touch.monsterFlag;
  monsterOrder_ = touch.monsterOrder;
  scriptStartFight();
}

void StageFightLoop::scriptStartFight() const {
  TipsVO::getInstance()->bagTipsWin->showAutoWay(0);
  stageScene()->isFightState = true;
  rt::sendNotification(MainType::START_FIGHT_PVE,
                       rt::ValueMap{{"stageID", StageUtils::stageID()}, {"monsterFlag", monsterFlag_}});
  stageScene()->go->setVisible(false);
}

void StageFightLoop::onRefused(const rt::Notification& note) {
  const auto reply = note.body.as<MessageVO>();
  if (reply) {
    const std::string reason = wire::reply<StageFightRefusal>(reply).msg();
    if (!reason.empty()) DisplayHelper::showInfoTxt(reason);
  }

  stageScene()->isFightState = false;
  if (StageUtils::getMonsterData()) {
    // Back to the start, and on foot: or else the two would touch, and be refused, over and over.
    lendSceneToFight(false);
    stageScene()->initRoleInfo();
    StageUtils::placeMonster();
    WorldmapUtils::showStageAids();
  }
  MenuManageVO::sendMenuManage(MenuType::kStage);
}

void StageFightLoop::onFightShown() {
  stageScene()->llEffect->close();
  lendSceneToFight(true);
  showLL();
}

void StageFightLoop::onEnemyFallen(const rt::Notification& note) {
  if (note.body.holds<rt::Point>() && checkGetLilian()) stageScene()->llEffect->add(note.body.unbox<rt::Point>());
}

void StageFightLoop::onPracticeWon(const rt::Notification& note) {
  if (rt::toInt(note.body) == 0) return stageScene()->llEffect->close();
  stageScene()->llEffect->play([] { stageScene()->ll->UpdatePractice(true); });
}

void StageFightLoop::onPlaybackEnd() {
  if (!fightsAutomatically()) return;
  // The result screen takes any click as "go on".
  rt::after(kAutoClickDelay, [] { stageScene()->dispatch(rt::PointerEvent(rt::Click)); });
}

void StageFightLoop::onReplay() { stageScene()->llEffect->hide(); }

void StageFightLoop::onFightOver(const rt::Notification& note) {
  const auto record = note.body.as<fight::MsgGameData>();
  // The goods are in the bag already, and the fight module is about to apply whatever is left in the list.
  if (record)
    std::erase_if(record->m_BonusList, [](const auto& bonus) { return bonus->bonusType == BonusType::kItem; });
  stageScene()->isFightState = false;
  lendSceneToFight(false);
  pveOverFn(record);
  CompanionData::showGeneralPower();
}

void StageFightLoop::pveOverFn(const Record& record) {
  hideLL();
  SceneUtils::sceneRole()->closeMove(true);
  if (!record) return afterFight(record);

  const bool won = record->m_GameResult == fight::kWon;
  holdTipsBetweenGroups(won && !clearsTheStage(*record));
  if (won) {
    countInstanceWin();
    stageScene()->clearCurrentFightMonster(record->m_GameResult);
  } else {
    stageScene()->initRoleInfo();
    backStageMonsterScene();
  }
  SoundManager::instance()->StopAllSe();

  const bool hasBalls = announceSpoils(*record) != 0 && stageScene()->llEffect->length() > 0;
  if (!hasBalls) stageScene()->llEffect->close();
  if (won || hasBalls) {
    scriptHandler(record);
  } else {
    afterFight(record);
  }
}

void StageFightLoop::scriptHandler(const Record& record) {
  const rt::Callback<> goOn{this, [this, record] { afterFight(record); }};
  if (clientConfig()->plotswitch != 0) showFiguresAndArrow(false);
  if (!PlotHelper::getInstance()->checkPoint(StageUtils::stageID(), PlotTrigger::kFightWon, goOn, monsterOrder_))
    goOn();
}

void StageFightLoop::afterFight(const Record& record) {
  stageScene()->ll->show(false);
  SceneUtils::sceneRole()->closeMove(false);
  stageScene()->go->playEffect();
  showFiguresAndArrow(true);
  // The stage's menus show the chat box, which the clear window takes off the touch screen while it shows: they are
  // laid out before it opens.
  const bool cleared = record && clearsTheStage(*record);
  if (cleared) MenuManageVO::sendMenuManage(MenuType::kStage);
  if (record) overFight(record);
  rt::sendNotification(fight::FightNote::REFRESH_QUICK_TASK_BOARD);
  stageScene()->go->startNoMouseDownTime();
  if (!cleared) MenuManageVO::sendMenuManage(MenuType::kStage);
}

void StageFightLoop::overFight(const Record& record) {
  rt::sendNotification(fight::FightNote::REFRESH_QUICK_TASK_BOARD);
  if (clearsTheStage(*record)) {
    clearShow_->start(record);
    return holdTipsBetweenGroups(false);
  }
  if (record->m_GameResult != fight::kWon) return;

  if (StageUtils::nextIndex()) return backStageMonsterScene();
  const bool hasNextWave = !StageUtils::isEndInstanceFlag();
  stageScene()->transferMC->setVisible(hasNextWave);
  if (hasNextWave) {
    checkAutoFightMonser();
  } else {
    stageScene()->go->setVisible(false);
  }
}

}  // namespace kesra::worldmap
