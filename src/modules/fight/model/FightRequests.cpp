/*
 * Builds and sends the message for each kind of fight start. A table pairs every request name with
 * a function that picks the fields it needs from the start record, so a caller looks up the name
 * and passes the record on. Nothing is kept between calls.
 */
#include "modules/fight/model/FightRequests.h"

#include "data/model/role/CMD_MSG_ROLE_DATA.h"
#include "mdata/MsgID.h"
#include "mdata/WireMessage.h"
#include "runtime/codec/Digest.h"
#include "runtime/core/Clock.h"

namespace kesra::fight::FightRequest {
namespace {

int characterID() { return role()->roleID(); }

void sendStage(const FightStart& start) {
  wire::send(MsgID::MSG_C2F2DB_PVE_GAME_START, 0, characterID(), start.stageID, start.monsterID);
}

void sendArena(const FightStart& start) { wire::send(MsgID::C2F2DBPVPGameStartMessage, 0, characterID(), start.rank); }

void sendWorldBoss(const FightStart&) { wire::send(MsgID::MSG_WORLD_BOSS_GAME_START, 0, characterID()); }

/// The sign is the digest of a random number plus the server's secret, cut in two at a random place.
void sendSiege(const FightStart& start) {
  const int salt = rt::randomBelow(1000);
  // The sum is made as a number before it becomes text: salt 7 and a secret of 500 give the digest
  // of "507".
  const std::string sign = rt::md5(std::to_string(salt + role()->siegeMD5));
  // The cut is below the sign's length, so the first piece can be empty but the second cannot.
  // Joined in order, the pieces give the whole sign again.
  const int cut = rt::randomBelow(static_cast<int>(sign.size()));
  wire::send(MsgID::MSG_SIEGE_GAME_START, 0, characterID(), wire::sizedText(sign.substr(0, cut)), start.round, salt,
             wire::sizedText(sign.substr(cut)), start.monsterID);
}

void sendCapture(const FightStart& start) { wire::send(kCaptureRequest, 0, characterID(), start.type, start.ontherId); }

void sendIslandWar(const FightStart& start) {
  constexpr int kAtCharacter = 1, kWithoutTarget = 2;
  // A negative target means that the record has already come, so asking again would bring a second
  // one.
  if (start.roleId < 0) return;
  wire::send(kIslandWarRequest, 0, characterID(), start.roleId == 0 ? kWithoutTarget : kAtCharacter, start.roleId);
}

void sendGuildBoss(const FightStart&) { wire::send(kGuildBossRequest, 0, 0); }

void sendReplay(const FightStart& start) { wire::send(MsgID::MSG_C2F2DB_GET_BATTLE_BY_ID, 0, start.fightID); }

void sendCrossServerReplay(const FightStart& start) {
  wire::send(MsgID::MSG_C2F2DB_GET_BATTLE_BY_ID2, 0, start.fightID);
}

// A request name without an entry here has no function to send it.
constexpr Sender kSenders[] = {
    {STAGE, sendStage},          {ARENA, sendArena},     {WORLD_BOSS, sendWorldBoss},
    {SIEGE, sendSiege},          {CAPTURE, sendCapture}, {ISLAND_WAR, sendIslandWar},
    {GUILD_BOSS, sendGuildBoss}, {REPLAY, sendReplay},   {CROSS_SERVER_REPLAY, sendCrossServerReplay},
};

}  // namespace

std::span<const Sender> senders() { return kSenders; }

}  // namespace kesra::fight::FightRequest
