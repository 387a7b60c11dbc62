/*
 * Decodes the boss messages field by field in wire order, so the order of the reads is the format
 * itself and moving one shifts all that follow. The readers fill their records, and ranking
 * entries and reward lists go through shared helpers. The answers to purchases also write the new
 * balances into the character record and show a result text, while the refusals only show theirs.
 * State and end messages have optional parts, which are read only when the flag or length before
 * them says so.
 */
#include "modules/timedevent/model/BossMessages.h"

#include <array>

#include "data/model/role/CMD_MSG_ROLE_DATA.h"
#include "modules/timedevent/model/ResultText.h"
#include "ui/utils/InfoText.h"

namespace kesra::timedevent {
namespace {

// The order of the texts matters in this table and the ones below, because a result code selects
// its text through resultText.
constexpr std::array<std::string_view, 5> kRevivalTexts = {"复活成功", "角色不存在", "您的货币不足", "其他错误",
                                                           "没有死亡"};
constexpr std::array<std::string_view, 5> kBoostTexts = {"购买成功", "角色不存在", "货币不足", "其他错误",
                                                         "超过购买上限"};
constexpr std::array<std::string_view, 6> kWorldBossRefusals = {"角色不存在",   "boss已死",       "战斗中",
                                                                "角色正在复活", "世界BOSS未开启", "其他错误"};
constexpr std::array<std::string_view, 7> kGuildBossRefusals = {
    "角色不存在", "boss已死", "boss正在战斗中", "角色正在复活", "当前无boss", "超过挑战次数", "其它错误"};

// The amounts are new totals that replace the old balances; they are not added to them.
void takeMoney(double silver, double gold, double giftGold) {
  const auto character = role();
  character->silver = silver;
  character->gold = gold;
  character->giftGold = giftGold;
}

// The count goes through require before the clear, so if that throws, the previous ranking is
// still whole.
void readRanking(DataStream& stream, Ranking& ranking) {
  const auto count = wire::read<std::uint32_t>(stream);
  stream.require(count);
  ranking.clear();
  for (std::uint32_t i = 0; i < count; ++i) ranking.push_back(CMD_MSG_WorldBoss_AtRank::readData(stream));
}

}  // namespace

// An empty text, which stands for a code without an entry, shows nothing.
void showResult(std::string_view text) {
  if (!text.empty()) DisplayHelper::showInfoTxt(text);
}

std::string_view worldBossRefusal(int code) { return resultText(kWorldBossRefusals, code); }
std::string_view guildBossRefusal(int code) { return resultText(kGuildBossRefusals, code); }

rt::Ref<CMD_MSG_WorldBoss_AtRank> CMD_MSG_WorldBoss_AtRank::readData(DataStream& stream) {
  auto entry = rt::make<CMD_MSG_WorldBoss_AtRank>();
  wire::Reader io{stream};
  entry->fields(io);
  return entry;
}

// The character summary comes first on the wire and is read whole from the same stream; only the
// damage after it goes through io. Summary fields that are not copied here are dropped with the
// local object.
void CMD_MSG_WorldBoss_AtRank::fields(wire::Reader& io) {
  BaseCharacter summary(io.stream);
  playerID = summary.roleId;
  itemID = summary.monsterId;
  name = summary.roleName;
  level = summary.roleLv;
  VIP = summary.viplv;
  quality = summary.quality;
  militaryRank = summary.militaryRank;
  force = summary.forces;
  io(consumeHP);
}

// Reads the summary, then the damage, then the optional rewards. The flag must match the message,
// since a wrong one would leave the next entry starting at the wrong place.
rt::Ref<BaseCharacter> readRanked(DataStream& stream, bool withRewards) {
  auto ranked = rt::make<BaseCharacter>(stream);
  wire::read(stream, ranked->killHp);
  if (withRewards) {
    auto rewards = readBonuses(stream);
    ranked->bonusList.insert(ranked->bonusList.end(), rewards.begin(), rewards.end());
  }
  return ranked;
}

std::vector<Bonus> readBonuses(DataStream& stream) {
  std::vector<Bonus> rewards;
  wire::read(stream, wire::list(rewards));
  return rewards;
}

// The three balances are read whatever the result, but taken over only on success, so a refusal
// leaves the character's money alone.
void Msg20182::readMsg20182(DataStream& stream) {
  wire::read(stream, playerSerialNum, playerID, result, wire::i64(yinbi), wire::i64(jinbi), wire::i64(lijin));
  if (result == kRevived) takeMoney(yinbi, jinbi, lijin);
  showResult(resultText(kRevivalTexts, result));
}

// When the boss is not open the method returns early, and a reused record keeps its earlier boss
// fields and ranking.
void Msg20180::readMsg20180(DataStream& stream) {
  wire::read(stream, playerSerialNum, isOpen);
  if (isOpen != kOpen) return;
  wire::read(stream, wire::i64(countDown), bossRoleId, bossID, bossLv, bossHp, bossCurrentHp, bossSkillID);
  readRanking(stream, paihangArr);
}

void Msg20181::readMsg20181(DataStream& stream) {
  wire::read(stream, playerSerialNum, playerID, isDead, wire::i64(againTimer), bossHurt, buyAttackNum, buyCriticalNum,
             buyBackNum);
}

// This message carries no count of paid revivals, so the inherited field is set to 0 rather than
// left with an older value.
void Msg20262::readMsg20262(DataStream& stream) {
  buyBackNum = 0;
  wire::read(stream, playerSerialNum, playerID, isDead, wire::i64(againTimer), bossHurt, buyAttackNum, buyCriticalNum);
}

void Msg20183::readMsg20183(DataStream& stream) {
  wire::read(stream, playerSerialNum, playerID, type, result, wire::i64(yinbi), wire::i64(jinbi), wire::i64(lijin));
  if (result == kBought) takeMoney(yinbi, jinbi, lijin);
  showResult(resultText(kBoostTexts, result));
}

void Msg20188::read20188(DataStream& stream) {
  int code = 0;
  wire::read(stream, playerSerialNum, playerID, code);
  DisplayHelper::showInfoTxt(worldBossRefusal(code));
}

void Msg30231::readMsg30231(DataStream& stream) {
  wire::read(stream, playerSerialNum, bossHp, charts);
  // The signed count is made unsigned for the check and the loop: -1 becomes 4294967295 and is put
  // to require as that, instead of passing as a small number.
  const auto count = static_cast<std::uint32_t>(charts);
  stream.require(count);
  paihangArr.clear();
  for (std::uint32_t i = 0; i < count; ++i) paihangArr.push_back(readRanked(stream, true));
  wire::read(stream, isKill);
  // The killer's summary is on the wire only when isKill is 1; in a fresh record killPerson
  // otherwise stays null, which users of it must allow for.
  if (isKill == 1) killPerson = rt::make<BaseCharacter>(stream);
  wire::read(stream, bossNameLong);
  if (bossNameLong > 0) wire::read(stream, wire::textOf(bossName, bossNameLong));
  wire::read(stream, bonusNum);
  const auto rewards = static_cast<std::uint32_t>(bonusNum);
  stream.require(rewards);
  bonusList.clear();
  for (std::uint32_t i = 0; i < rewards; ++i) bonusList.push_back(wire::read<Bonus>(stream));
}

// All four fields are read though only the third is returned, because the caller goes on reading
// right after the guild.
int Msg20258::readMsg20258(DataStream& stream) {
  int serial = 0, character = 0, result = 0, guild = 0;
  wire::read(stream, serial, character, result, guild);
  return result;
}

// The countdown comes after the skill here, while the world boss's state has it first, so the two
// cannot share one read.
void Msg20260::readMsg20260(DataStream& stream) {
  wire::read(stream, playerSerialNum, playerID, isBoss);
  if (isBoss == 0) return;
  wire::read(stream, bossRoleId, bossID, bossLv, bossHp, bossCurrentHp, bossSkillID, wire::i64(countDown),
             wire::i64(bossAtTime));
  readRanking(stream, paihangArr);
}

void Msg20266::readMsg20266(DataStream& stream) {
  wire::read(stream, playerSerialNum, playerID, result);
  DisplayHelper::showInfoTxt(guildBossRefusal(result));
}

void Msg30229::readMsg30229(DataStream& stream) {
  wire::read(stream, playerSerialNum, guildID);
  summonBossPerson = rt::make<BaseCharacter>(stream);
  wire::read(stream, wire::sizedText(bossName));
  bonusList = readBonuses(stream);
}

// The ranking entries carry no rewards here, hence the false. The boss's name and the reward list
// follow whether or not there was a killer.
void Msg30230::readMsg30230(DataStream& stream) {
  wire::read(stream, playerSerialNum, guildID, bossHp);
  const auto count = wire::read<std::uint32_t>(stream);
  stream.require(count);
  paihangArr.clear();
  for (std::uint32_t i = 0; i < count; ++i) paihangArr.push_back(readRanked(stream, false));
  wire::read(stream, isKill);
  if (isKill == 1) killMan = rt::make<BaseCharacter>(stream);
  wire::read(stream, wire::sizedText(bossName));
  bonusList = readBonuses(stream);
}

}  // namespace kesra::timedevent
