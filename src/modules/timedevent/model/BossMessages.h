#pragma once

#include <string>
#include <vector>

#include "data/model/BaseVO.h"
#include "data/model/reward/Bonus.h"
#include "data/model/social/BaseCharacter.h"
#include "mdata/Wire.h"

// The replies and pushes of the world boss and the guild boss. Each record reads itself from the start of its body
// and leaves the stream after its last field, so that a caller may read what follows. A short body throws
// EndOfDataError: the fields read keep their values, and the handler goes no further.
namespace kesra::timedevent {

/// One line of a damage ranking; the siege's ranking uses it too.
struct CMD_MSG_WorldBoss_AtRank : BaseVO {
  int itemID = 0;  ///< The main partner's template.
  std::string name;
  int level = 0, VIP = 0, quality = 0, militaryRank = 0, force = 0;
  int consumeHP = 0;

  static rt::Ref<CMD_MSG_WorldBoss_AtRank> readData(DataStream& stream);
  void fields(wire::Reader& io);
};
using Ranking = std::vector<rt::Ref<CMD_MSG_WorldBoss_AtRank>>;

/// A player of an end push's ranking: the summary, its damage and, where the push gives them, its rewards.
rt::Ref<BaseCharacter> readRanked(DataStream& stream, bool withRewards);
/// A u32 count, then that many rewards.
std::vector<Bonus> readBonuses(DataStream& stream);

/// The answer to a paid revival: 20182 (world boss), 20263 (guild boss) and 20202 (siege).
struct Msg20182 : BaseVO {
  static constexpr int kRevived = 1;
  int result = 0;
  double yinbi = 0, jinbi = 0, lijin = 0;

  /// Shows the result's text, and on success takes the money into the character record.
  void readMsg20182(DataStream& stream);
};

/// What the boss window shows of either boss.
struct BossState : BaseVO {
  double countDown = 0;  ///< The end: a server time above 10000000000, else the time left.
  int bossRoleId = 0;
  int bossID = 0, bossLv = 0;  ///< Together, the row of MonsterSystem_EventMonsterTemp.
  int bossHp = 0, bossCurrentHp = 0, bossSkillID = 0;
  Ranking paihangArr;  ///< Best first.
};

/// The world boss's state. Nothing follows `isOpen` unless it is 1.
struct Msg20180 : BossState {
  static constexpr int kOpen = 1;
  int isOpen = 0;

  void readMsg20180(DataStream& stream);
};

/// The player's own state at a boss.
struct Msg20181 : BaseVO {
  static constexpr int kDead = 2;
  int isDead = 0;
  double againTimer = 0;  ///< Below 10, none.
  int bossHurt = 0, buyAttackNum = 0, buyCriticalNum = 0;
  int buyBackNum = 0;  ///< Paid revivals so far; the guild boss's state has none.

  void readMsg20181(DataStream& stream);
};

/// The guild boss's own state, without the count of paid revivals.
struct Msg20262 : Msg20181 {
  void readMsg20262(DataStream& stream);
};

/// The answer to a boost: 1 attack, 2 crit.
struct Msg20183 : BaseVO {
  static constexpr int kBought = 1;
  int type = 0, result = 0;
  double yinbi = 0, jinbi = 0, lijin = 0;

  void readMsg20183(DataStream& stream);
};

/// The server's refusal of a world-boss fight; its reason is shown and dropped.
struct Msg20188 : BaseVO {
  void read20188(DataStream& stream);
};

/// The world boss has ended.
struct Msg30231 : BaseVO {
  int bossHp = 0, charts = 0;
  std::vector<rt::Ref<BaseCharacter>> paihangArr;
  int isKill = 0;
  rt::Ref<BaseCharacter> killPerson;
  int bossNameLong = 0;
  std::string bossName;
  int bonusNum = 0;
  std::vector<Bonus> bonusList;

  void readMsg30231(DataStream& stream);
};

/// The answer to entering the guild boss; on success a map id follows, which the caller reads.
struct Msg20258 {
  static int readMsg20258(DataStream& stream);
};

/// The guild boss's state. Nothing follows `isBoss` when it is 0.
struct Msg20260 : BossState {
  static constexpr int kPresent = 1;
  int isBoss = 0;
  double bossAtTime = 0;

  void readMsg20260(DataStream& stream);
};

/// The server's refusal of a guild-boss fight.
struct Msg20266 : BaseVO {
  int result = 0;
  void readMsg20266(DataStream& stream);
};

/// A guild boss has been summoned.
struct Msg30229 : BaseVO {
  int guildID = 0;
  rt::Ref<BaseCharacter> summonBossPerson;
  std::string bossName;
  std::vector<Bonus> bonusList;

  void readMsg30229(DataStream& stream);
};

/// The guild boss has ended.
struct Msg30230 : BaseVO {
  int guildID = 0, bossHp = 0;
  std::vector<rt::Ref<BaseCharacter>> paihangArr;
  int isKill = 0;
  rt::Ref<BaseCharacter> killMan;
  std::string bossName;
  std::vector<Bonus> bonusList;

  void readMsg30230(DataStream& stream);
};

/// The texts of the fight refusals by their reason codes; empty for another code.
std::string_view worldBossRefusal(int code);
std::string_view guildBossRefusal(int code);

}  // namespace kesra::timedevent
