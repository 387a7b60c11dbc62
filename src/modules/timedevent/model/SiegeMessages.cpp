/*
 * Reads the replies and pushes of the siege and the island war from the wire into their records.
 * Fields are read strictly in wire order, so moving one shifts all that follow it in that message.
 * Lists come as a count and then their entries. A few readers also act on what they read: they
 * show the answer's text or store the player's new purse, so reading such a message twice would
 * repeat that effect.
 */
#include "modules/timedevent/model/SiegeMessages.h"

#include <array>

#include "data/model/role/CMD_MSG_ROLE_DATA.h"
#include "engine/utils/ValtekDebug.h"
#include "modules/timedevent/model/ResultText.h"
#include "ui/utils/InfoText.h"

namespace kesra::timedevent {
namespace {

// Code 1 stands at index 0: result 3 shows "已经领过了", while 0 or 6 gives an empty text, for which
// showResult shows nothing.
constexpr std::array<std::string_view, 5> kClaimTexts = {"领取成功", "角色不存在", "已经领过了", "没有BUFF可领",
                                                         "其他错误"};
constexpr std::array<std::string_view, 6> kSiegeRefusals = {"角色不存在",   "boss已死",     "战斗中",
                                                            "角色正在复活", "焚城令未开启", "其他错误"};
// Unlike the other revivals, 5 has no text here.
constexpr std::array<std::string_view, 4> kIslandRevivalTexts = {"复活成功", "角色不存在", "您的货币不足", "其他错误"};

// The count goes to `require` before the loop, so it is checked against the stream before a
// summary is built from it.
std::vector<rt::Ref<BaseCharacter>> readSummaries(DataStream& stream) {
  const auto count = wire::read<std::uint32_t>(stream);
  stream.require(count);
  std::vector<rt::Ref<BaseCharacter>> summaries;
  for (std::uint32_t i = 0; i < count; ++i) summaries.push_back(rt::make<BaseCharacter>(stream));
  return summaries;
}

// The caller brings the count because the two messages carry it differently: 20201 has it as its
// field `buffNum`, 30238 as a word right before the buffs.
std::vector<SiegeBuff> readBuffs(DataStream& stream, std::uint32_t count) {
  stream.require(count);
  std::vector<SiegeBuff> buffs;
  for (std::uint32_t i = 0; i < count; ++i) {
    auto& buff = buffs.emplace_back();
    wire::read(stream, buff.type, buff.value);
  }
  return buffs;
}

}  // namespace

std::string_view siegeRefusal(int code) { return resultText(kSiegeRefusals, code); }

// Reads two words and stops there, which leaves the stream at whatever follows the result.
int Msg20197::readMsg20197(DataStream& stream) {
  int serial = 0, result = 0;
  wire::read(stream, serial, result);
  return result;
}

rt::Ref<SiegeBossVO> SiegeBossVO::readData(DataStream& stream) {
  auto boss = rt::make<SiegeBossVO>();
  wire::read(stream, boss->bossRoleId, boss->bossID, boss->bossLv, boss->bossHp, boss->bossCurrentHp,
             boss->bossSkillID);
  return boss;
}

// The two times are 64-bit on the wire and held as doubles. The monster list is emptied first, so
// a record read again does not keep the old wave.
void Msg20199::readMsg20199(DataStream& stream) {
  wire::read(stream, playerSerialNum, isOpen, allMonsterHp, currentNum, wire::i64(currentTime),
             wire::i64(currentMonsterDownTime));
  const auto count = wire::read<std::uint32_t>(stream);
  stream.require(count);
  currentMonsterArr.clear();
  for (std::uint32_t i = 0; i < count; ++i) currentMonsterArr.push_back(SiegeBossVO::readData(stream));
}

void Msg20200::readMsg20200(DataStream& stream) {
  // The ranking comes before the scores, so an early end in the ranking leaves the scores unread.
  // The catch turns the end into a log line, and the caller sees a normal return.
  try {
    wire::read(stream, playerSerialNum);
    auto count = wire::read<std::uint32_t>(stream);
    stream.require(count);
    paihangArr.clear();
    for (std::uint32_t i = 0; i < count; ++i) paihangArr.push_back(CMD_MSG_WorldBoss_AtRank::readData(stream));
    count = wire::read<std::uint32_t>(stream);
    forceArr.clear();
    for (std::uint32_t i = 0; i < count; ++i) {
      ForceScore score;
      wire::read(stream, score.forceId, score.forceScore);
      // Added only once both words are in, so a body that ends between them leaves no half-filled
      // score.
      forceArr.push_back(score);
    }
  } catch (const EndOfDataError&) {
    ValtekDebug::log("20200 ends early");
  }
}

void Msg20201::readMsg20201(DataStream& stream) {
  wire::read(stream, playerSerialNum, playerID, isDead, wire::i64(deadDownTime), wire::u32(hurtHp), isBuff, buffNum);
  buffArr = readBuffs(stream, static_cast<std::uint32_t>(buffNum));
}

void Msg20203::readMsg20203(DataStream& stream) {
  wire::read(stream, playerSerialNum, playerID, result);
  // The text is shown here, so the handler that reads the record only has to look at `result`.
  showResult(resultText(kClaimTexts, result));
}

void Msg20204::readMsg20204(DataStream& stream) {
  wire::read(stream, playerSerialNum, playerID, bossID, result);
  DisplayHelper::showInfoTxt(siegeRefusal(result));
}

void Msg30232::readMsg30232(DataStream& stream) {
  wire::read(stream, playerSerialNum, bossHp);
  const auto count = wire::read<std::uint32_t>(stream);
  stream.require(count);
  paihangArr.clear();
  for (std::uint32_t i = 0; i < count; ++i) paihangArr.push_back(readRanked(stream, true));
}

void Msg30238::readMsg30238(DataStream& stream) {
  wire::read(stream, playerSerialNum, playerID);
  hitBuffPerson = rt::make<BaseCharacter>(stream);
  wire::read(stream, hitBuffHurt);
  // The count is read as an argument, hence before `readBuffs` takes the first buff from the same
  // stream.
  buffList = readBuffs(stream, wire::read<std::uint32_t>(stream));
}

void Msg20233::readMsg20233(DataStream& stream) { wire::read(stream, playerSerialNum, playerID, result); }

void Msg20235::readMsg20235(DataStream& stream) { wire::read(stream, playerSerialNum, playerID, result); }

void Msg20236::readMsg20236(DataStream& stream) {
  wire::read(stream, playerSerialNum, playerID, result);
  // The queue has to be read first: its length varies, and the boss's words start only where the
  // last summary ends.
  baseCharacterList = readSummaries(stream);
  wire::read(stream, boss);
}

void Msg20237::readMsg20237(DataStream& stream) {
  wire::read(stream, playerSerialNum, playerID, roleID);
  baseCharacterList = readSummaries(stream);
}

void Msg20239::readMsg20239(DataStream& stream) {
  wire::read(stream, playerSerialNum, playerID, wire::list(guildRoleRankList));
  for (const auto& entry : guildRoleRankList) {
    ValtekDebug::log("island member", entry.roleID, entry.guildName, entry.quality, entry.forces, entry.guildPoint);
  }
  wire::read(stream, boss);
}

void Msg20269::readMsg20269(DataStream& stream) {
  wire::read(stream, playerSerialNum, playerID, isDead, wire::i64(downTime), currentPoint);
}

void Msg20271::readMsg20271(DataStream& stream) {
  wire::read(stream, playerSerialNum, playerID, result, wire::i64(yinbi), wire::i64(jinbi), wire::i64(lijin));
  // The three sums are read whatever the result, but reach the character only on success; a
  // refused revival leaves the purse as it was.
  if (result == kRevived) {
    const auto character = role();
    character->silver = yinbi;
    character->gold = jinbi;
    character->giftGold = lijin;
  }
  // Four texts are listed, so code 3 shows "您的货币不足" and code 5 shows nothing.
  showResult(resultText(kIslandRevivalTexts, result));
}

void Msg30242::readMsg30242(DataStream& stream) {
  wire::read(stream, playerSerialNum);
  const auto count = wire::read<std::uint32_t>(stream);
  stream.require(count);
  guildRank.clear();
  // Each name is read straight into a new last element, which keeps the rank order: index 0 is the
  // first guild.
  for (std::uint32_t i = 0; i < count; ++i) wire::read(stream, wire::text<32>(guildRank.emplace_back()));
}

void Msg30247::readMsg30247(DataStream& stream) {
  wire::read(stream, playerSerialNum, type, wire::text<32>(winnerName), winnerQuality, winnerForces,
             wire::text<32>(loserName), loserQuality, loserForces, winnerNum);
}

}  // namespace kesra::timedevent
