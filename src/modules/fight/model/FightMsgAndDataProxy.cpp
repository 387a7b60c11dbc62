/*
 * Turns each pushed fight result into a record, gives it to the fight that waits for one, and
 * tells the player of island fights. The push handler decodes the body and applies the results
 * before it looks at anything else. A record counts as awaited while m_StartMsg is set and no
 * record is stored, so storing one ends the wait until clear() empties both.
 */
#include "modules/fight/model/FightMsgAndDataProxy.h"

#include <fmt/format.h>

#include "data/model/MainType.h"
#include "data/model/role/CMD_MSG_ROLE_DATA.h"
#include "data/utils/ConfigVO.h"
#include "data/utils/XMLHelper.h"
#include "mdata/WireMessage.h"
#include "modules/fight/model/FightNote.h"
#include "modules/fight/model/IslandWarSide.h"
#include "modules/fight/model/MsgGameData.h"
#include "runtime/core/Log.h"
#include "runtime/text/Markup.h"
#include "ui/utils/InfoText.h"
#include "ui/utils/SoundManager.h"

namespace kesra::fight {
namespace {

/// The island-war target for which no request goes out.
constexpr int kRecordIsHere = -100;

bool isOwnTeam(const rt::Ref<MsgBattleStartTeam>& team) {
  // Without role data no team counts as the player's own, so nothing is shown unasked.
  const auto character = XMLHelper::getRoleData();
  return character && team->m_CharID == character->roleID();
}

bool isIslandFight(const MsgGameData& record) { return record.hasFight() && record.m_GameMode == kIslandWarMode; }

/// An island fight is shown unasked to its attacker, and to a defender who fell.
bool showsUnasked(const MsgGameData& record) {
  if (!isIslandFight(record)) return false;
  const auto& defender = record.m_DefenderStartData;
  return isOwnTeam(record.m_AttackerStartData) || (isOwnTeam(defender) && record.getTeamAllFinalHP(defender) == 0);
}

void tellOfIslandAttack(const MsgGameData& record) {
  const auto& attacker = record.m_AttackerStartData;
  // The damage is the HP at the start less what is left: 5000 against 1200 reads as 3800. With 0
  // left the text also says that the player was defeated.
  const double hpLeft = record.getTeamAllFinalHP(record.m_DefenderStartData);
  const char* outcome = hpLeft == 0 ? "<font color='#ffffff'>伤害，</font><font color='#ff0000'>你战败了</font>"
                                    : "<font color='#ffffff'>伤害</font>";
  // The name is escaped because it is put into markup, where its own angle brackets would be read
  // as tags.
  DisplayHelper::showInfoTxt(fmt::format("<font color='#{}'>{}</font><font color='#ffffff'>对你造成</font>{}{}",
                                         attacker->getCharQualityColor(), rt::escapeMarkup(attacker->m_CharName),
                                         rt::toText(record.m_DefenderStartData->getFightersAllHP() - hpLeft), outcome));
}

void playFightMusic(MsgGameData& record) {
  const auto stageKey = XMLHelper::key(record.m_StageID, record.m_StageMonsterID);
  const rt::Value music = XMLHelper::findData("SceneSystem_ChapterInfo", stageKey)["Music"];
  // A stage that names no music returns before any sound is stopped, so whatever is playing goes
  // on.
  if (!music) return;
  record.m_CurrPlayingBGM = ConfigVO::getFightMusicPath() + rt::toText(music) + ".mp3";
  const auto sounds = SoundManager::instance();
  sounds->stopAllSound();
  sounds->registerBGM(record.m_CurrPlayingBGM);
  sounds->PlayBgm(record.m_CurrPlayingBGM, true);
}

}  // namespace

void FightMsgAndDataProxy::onRecieve_G2DB2F2CGameResultMessage(const rt::Ref<MessageVO>& push) {
  rt::Ref<MsgGameData> record;
  // A body that cannot be decoded is dropped without a word unless a fight is waiting for it.
  if (!rt::guarded("fight record", [&] { record = rt::make<MsgGameData>(wire::body(push)); })) {
    if (awaitsRecord()) rt::sendNotification(FightNote::BAD_FIGHT_DATA);
    return;
  }
  record->applyResults();

  // Must stay ahead of the next check: if handling this notification sets m_StartMsg, this same
  // record is then the awaited one. The negative target keeps a second request from going out.
  if (!m_StartMsg && showsUnasked(*record)) rt::sendNotification(MainType::START_FIGHT_ISLANDS, kRecordIsHere);
  if (awaitsRecord()) sendStartPlayToMediator(record);
  if (isIslandFight(*record) && isOwnTeam(record->m_DefenderStartData)) tellOfIslandAttack(*record);
  if (record->hasFight()) rt::sendNotification(FightNote::RECORD_RECEIVED, record);
}

void FightMsgAndDataProxy::sendStartPlayToMediator(const rt::Ref<MsgGameData>& record) {
  // Stored before the test for a fight, so an empty record also ends the wait.
  m_GameData.m_MsgGameData = record;
  if (!record->hasFight()) return rt::sendNotification(FightNote::NO_FIGHT_DATA);

  hasMessage = true;
  // Swaps the sides when the chosen side and the player's real role differ, as when isAttack is
  // true but the own team defends. Only left and right change places; attacker and defender stay,
  // and the push handler still reads them afterwards.
  if (isIslandFight(*record) && islandWarSide().isAttack != isOwnTeam(record->m_AttackerStartData)) {
    std::swap(record->m_LeftStartData, record->m_RightStartData);
  }
  record->assignReinforceFighterIDs();
  if (record->m_GameMode == kIslandWarMode || record->m_GameMode == kGuildBossMode) {
    rt::sendNotification(MainType::CLOSE_MAINMENU_ALL_WIN);
  }
  playFightMusic(*record);
}

void FightMsgAndDataProxy::clear() {
  m_StartMsg.reset();
  m_GameData = {};
  hasMessage = false;
}

}  // namespace kesra::fight
