/*
 * Holds the table that turns a start notification into a fight request, and the rule for who may
 * skip a fight. The mediator listens for every row's notification and calls makeStart, which
 * copies the row's fixed values into a new FightStart and lets the row's reader add what the body
 * holds. The return notification chosen here matters twice: it tells the module that the fight is
 * over, and maySkip goes by it for some fights.
 */
#include "modules/fight/controller/StartRoutes.h"

#include <algorithm>

#include "data/model/MainType.h"
#include "data/model/role/CMD_MSG_ROLE_DATA.h"
#include "data/model/vo/sheetvo/StageSheets.h"
#include "data/model/vo/sheetvo/VipSheets.h"
#include "data/utils/XMLHelper.h"
#include "modules/fight/model/FightNote.h"
#include "modules/fight/model/FightRequests.h"
#include "modules/fight/model/MsgGameData.h"
#include "modules/fight/model/ReplayLink.h"
#include "runtime/host/Page.h"

namespace kesra::fight {
namespace {

// Goes from the stage to its chapter and then to the chapter's type. A stage that is not in the
// sheet counts as an ordinary one.
bool isChallengeStage(int stageID) {
  const rt::Value stage = XMLHelper::findDataByKey(ChapterInfoVO::kSheet, {"Stage_ID"}, {stageID});
  return stage && rt::toInt(XMLHelper::findData(ChapterMapVO::kSheet, stage["Chapter_ID"])["ChapterType"]) ==
                      ChapterMapVO::kChallengeChapter;
}

void readNothing(const rt::Value&, FightStart&) {}

void readStage(const rt::Value& body, FightStart& start) {
  start.stageID = rt::toInt(body["stageID"]);
  start.monsterID = rt::toInt(body["monsterFlag"]);
  // Replaces the return notification from the row. Challenge stages share the stage route, and
  // this alone sends their end to another listener.
  if (isChallengeStage(start.stageID)) start.releaseMsg = FightNote::PASSING_THROUGH_END;
}

void readOpponent(const rt::Value& body, FightStart& start) { start.rank = rt::toInt(body); }

void readSiege(const rt::Value& body, FightStart& start) {
  start.round = rt::toInt(body["round"]);
  start.monsterID = rt::toInt(body["monsterID"]);
}

void readIslandTarget(const rt::Value& body, FightStart& start) { start.roleId = rt::toInt(body); }

void readCapture(const rt::Value& body, FightStart& start) {
  start.type = rt::toInt(body["type"]);
  start.ontherId = rt::toInt(body["ontherId"]);
}

void readFightID(const rt::Value& body, FightStart& start) { start.fightID = parseFightID(rt::toText(body)); }

// Takes the ID out of the body and leaves the parsing to readFightID, whose body is the ID itself.
void readChallengeReplay(const rt::Value& body, FightStart& start) { readFightID(body["fightID"], start); }

// The body is a pair, the fight's ID and the notification to send at the end. The row leaves its
// return notification empty because the caller names it here.
void readCrossServerReplay(const rt::Value& body, FightStart& start) {
  readFightID(body[0], start);
  start.releaseMsg = rt::toText(body[1]);
}

// The body is ignored; the fight comes from the page's launch parameter. The scene values replace
// the 0 of the row, and bReplay makes the mediator clear the town as it does for the arena.
void readLink(const rt::Value&, FightStart& start) {
  const auto link = ReplayLink::decode(rt::launchParameter("fighterID").value_or(""));
  start.fightID = link.fightID;
  start.battleSceneType = link.battleSceneType;
  start.sceneID = link.sceneID;
  start.bReplay = true;
}

// The four captures differ only in their start and return notifications. Their error is empty
// because the mediator handles their refusal itself, in onCaptureReply.
constexpr StartRoute captureRoute(std::string_view notification, std::string_view release) {
  return {notification, FightRequest::CAPTURE, release, "", StartKind::Capture, BattleScene::kCapture, readCapture};
}

// Each row gives, in order, the start notification, the request, the return notification, the
// refusal notification, the kind, the battle scene and the reader. Kind and request are
// independent: the last row asks for a replay but is of the Stage kind, so it is treated as a
// stage fight.
constexpr StartRoute kStartRoutes[] = {
    {MainType::START_FIGHT_PVE, FightRequest::STAGE, MainType::RETURN_FIGHT_PVE_OVER, MainType::RETURN_FIGHT_PVE_ERROR,
     StartKind::Stage, BattleScene::kStage, readStage},
    {MainType::START_FIGHT_PVP, FightRequest::ARENA, MainType::RETURN_FIGHT_PVP_OVER, MainType::RETURN_FIGHT_PVP_ERROR,
     StartKind::Arena, BattleScene::kArena, readOpponent},
    {MainType::START_FIGHT_BOSS, FightRequest::WORLD_BOSS, MainType::RETURN_FIGHT_BOSS_OVER,
     MainType::RETURN_FIGHT_BOSS_ERROR, StartKind::WorldBoss, BattleScene::kWorldBoss, readNothing},
    {MainType::START_FIGHT_SIEGE, FightRequest::SIEGE, MainType::RETURN_FIGHT_SIEGE_OVER,
     MainType::RETURN_FIGHT_SIEGE_ERROR, StartKind::Siege, BattleScene::kSiege, readSiege},
    {MainType::START_FIGHT_ISLANDS, FightRequest::ISLAND_WAR, MainType::RETURN_FIGHT_ISLANDS_OVER,
     MainType::RETURN_FIGHT_ISLANDS_ERROR, StartKind::IslandWar, BattleScene::kIslandWar, readIslandTarget},
    {MainType::START_FIGHT_SHIPBOSS, FightRequest::GUILD_BOSS, MainType::RETURN_FIGHT_SHIPBOSS_OVER,
     MainType::RETURN_FIGHT_SHIPBOSS_ERROR, StartKind::GuildBoss, BattleScene::kGuildBoss, readNothing},

    captureRoute(MainType::START_FIGHT_ROB, MainType::RETURN_FIGHT_ROB_OVER),
    captureRoute(MainType::START_FIGHT_ROBQ, MainType::RETURN_FIGHT_ROBQ_OVER),
    captureRoute(MainType::START_FIGHT_ROBH, MainType::RETURN_FIGHT_ROBH_OVER),
    captureRoute(MainType::START_FIGHT_ROBF, MainType::RETURN_FIGHT_ROBF_OVER),

    {FightNote::LINK_REPLAY_START, FightRequest::REPLAY, FightNote::LINK_REPLAY_END, "", StartKind::Replay, 0,
     readLink},
    {FightNote::UNION_BATTLE_START, FightRequest::REPLAY, FightNote::UNION_BATTLE_END, "", StartKind::Replay,
     BattleScene::kWarReplay, readFightID},
    {FightNote::FORCES_WAR_START, FightRequest::REPLAY, FightNote::FORCES_WAR_END, "", StartKind::Replay,
     BattleScene::kWarReplay, readFightID},
    {FightNote::CROSS_SERVER_WAR_START, FightRequest::CROSS_SERVER_REPLAY, "", "", StartKind::Replay,
     BattleScene::kWarReplay, readCrossServerReplay},
    {FightNote::PASSING_THROUGH_REPLAY_START, FightRequest::REPLAY, FightNote::PASSING_THROUGH_END, "",
     StartKind::Stage, BattleScene::kStage, readChallengeReplay},
};

// Compared with the return notification, not the start. That is why values which only a
// cross-server caller passes in can match as well.
constexpr std::string_view kAlwaysSkippable[] = {FightNote::FORCES_WAR_END, FightNote::CROSS_SERVER_REPORT_END,
                                                 FightNote::CROSS_SERVER_WAR_END};

}  // namespace

rt::Ref<FightStart> StartRoute::makeStart(const rt::Value& body) const {
  auto start = rt::make<FightStart>();
  start->msg = request;
  start->releaseMsg = release;
  start->typeSceneFastOnhook = kind;
  start->battleSceneType = battleSceneType;
  // Last, because a reader may replace what the row has set, such as the return notification of a
  // challenge stage.
  readBody(body, *start);
  return start;
}

// Points into a static table, so references to its rows stay valid for the whole run; the
// mediator's handlers rely on that.
std::span<const StartRoute> startRoutes() { return kStartRoutes; }

bool maySkip(const FightStart& start, int stageOrFB) {
  const auto character = XMLHelper::getRoleData();
  if (!character) return false;
  // Comes before the VIP lookup, so these replays can be skipped even when no row is found for the
  // character's level.
  if (std::ranges::count(kAlwaysSkippable, start.releaseMsg) > 0) return true;
  const auto vip = XMLHelper::getVipConfig(character->VIPlevel());
  if (!vip) return false;

  const int scene = start.battleSceneType;
  // Each line pairs whether it applies to this fight with the right that the VIP level gives.
  // Several can apply at once, and one right is enough: a challenge stage with a Stage_Fight_Skip
  // of 0 and a ThroughTrials_Fight_Skip of 1 may be skipped. If no line applies, the answer is no.
  const std::pair<bool, int> rights[] = {
      {scene == BattleScene::kArena, vip->Pvp_Fight_Skip},
      {scene == BattleScene::kStage && stageOrFB == kStoryStage, vip->Stage_Fight_Skip},
      {scene == BattleScene::kStage && stageOrFB == kInstanceStage, vip->Instance_Fight_Skip},
      {scene == BattleScene::kIslandWar, vip->EnCounter_Fight_Skip},
      {scene == BattleScene::kWorldBoss, vip->WorldBossFightSkip},
      {scene == BattleScene::kCapture, vip->Enslave_Fight_Skip},
      {start.releaseMsg == FightNote::PASSING_THROUGH_END, vip->ThroughTrials_Fight_Skip},
  };
  return std::ranges::any_of(rights, [](const auto& line) { return line.first && line.second != 0; });
}

}  // namespace kesra::fight
