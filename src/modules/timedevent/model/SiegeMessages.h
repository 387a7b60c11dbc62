#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "modules/timedevent/model/BossMessages.h"

// The replies and pushes of the siege and the island war, read as those of the bosses are.
namespace kesra::timedevent {

/// The answer to entering the siege; on success a map id follows, which the caller reads.
struct Msg20197 {
  static int readMsg20197(DataStream& stream);
};

/// One monster of the siege's present wave.
struct SiegeBossVO : BaseVO {
  int bossRoleId = 0;  ///< The `id` of its row of SiegeSystem_SiegeMonsterData; a fight names it.
  int bossID = 0, bossLv = 0, bossHp = 0;
  int bossCurrentHp = 0;  ///< 0 or less: gone.
  int bossSkillID = 0;

  static rt::Ref<SiegeBossVO> readData(DataStream& stream);
};

/// The siege's state. All of it is read, whatever `isOpen` says.
struct Msg20199 : BaseVO {
  static constexpr int kOpen = 1;
  int isOpen = 0, allMonsterHp = 0, currentNum = 0;
  double currentTime = 0;             ///< The end: a server time above 10000000000, else the time left.
  double currentMonsterDownTime = 0;  ///< Until the wave comes; 0 or less, it stands.
  std::vector<rt::Ref<SiegeBossVO>> currentMonsterArr;

  void readMsg20199(DataStream& stream);
};

struct ForceScore {
  int forceId = 0, forceScore = 0;
};

/// The siege's ranking and the factions' scores. A body that ends early keeps what was read, and is no fault.
struct Msg20200 : BaseVO {
  Ranking paihangArr;
  std::vector<ForceScore> forceArr;

  void readMsg20200(DataStream& stream);
};

struct SiegeBuff {
  static constexpr int kAttack = 1, kTechnique = 2, kCrit = 3;
  int type = 0;
  int value = 0;  ///< Per hundred thousand: value / 1000 is the percent.
};

/// The player's own siege state.
struct Msg20201 : BaseVO {
  static constexpr int kDead = 2;
  int isDead = 0;
  double deadDownTime = 0;
  std::int64_t hurtHp = 0;  ///< Unsigned on the wire, and kept so.
  int isBuff = 0, buffNum = 0;
  std::vector<SiegeBuff> buffArr;

  void readMsg20201(DataStream& stream);
};

/// The answer to claiming the siege's buff.
struct Msg20203 : BaseVO {
  static constexpr int kClaimed = 1;
  int result = 0;
  void readMsg20203(DataStream& stream);
};

/// The server's refusal of a siege fight.
struct Msg20204 : BaseVO {
  int bossID = 0, result = 0;
  void readMsg20204(DataStream& stream);
};

/// The siege has ended.
struct Msg30232 : BaseVO {
  int bossHp = 0;
  std::vector<rt::Ref<BaseCharacter>> paihangArr;
  void readMsg30232(DataStream& stream);
};

/// A player's hit has set off the morale buff.
struct Msg30238 : BaseVO {
  rt::Ref<BaseCharacter> hitBuffPerson;
  int hitBuffHurt = 0;
  std::vector<SiegeBuff> buffList;
  void readMsg30238(DataStream& stream);
};

/// The answer to entering the island war.
struct Msg20233 : BaseVO {
  static constexpr int kRefused = 0, kAttacker = 1, kDefender = 2;
  int result = 0;
  void readMsg20233(DataStream& stream);
};

/// The answer to joining or leaving the attack queue.
struct Msg20235 : BaseVO {
  static constexpr int kDone = 1;
  int result = 0;
  void readMsg20235(DataStream& stream);
};

/// The island's boss, as the queue and the member ranking end with it.
struct IslandBoss {
  int bossRoleID = 0, bossItemID = 0, bossLv = 0, bossHp = 0, bossCurrentHp = 0, bossSkillID = 0;
  void fields(auto& io) { io(bossRoleID, bossItemID, bossLv, bossHp, bossCurrentHp, bossSkillID); }
};

/// The attack queue and the island's boss.
struct Msg20236 : BaseVO {
  int result = 0;
  std::vector<rt::Ref<BaseCharacter>> baseCharacterList;
  IslandBoss boss;
  void readMsg20236(DataStream& stream);
};

/// The server's refusal of an island fight: no reason, only the queue as it stands.
struct Msg20237 : BaseVO {
  int roleID = 0;
  std::vector<rt::Ref<BaseCharacter>> baseCharacterList;
  void readMsg20237(DataStream& stream);
};

/// A member of the island war's member ranking.
struct IslandRoleRank {
  int roleID = 0;
  std::string guildName;  ///< The name shown.
  int quality = 0, forces = 0, guildPoint = 0;
  void fields(auto& io) { io(roleID, wire::sizedText(guildName), quality, forces, guildPoint); }
};

/// The island war's times from its state reply 20240.
struct IslandTimes : BaseVO {
  double landDownTime = 0;  ///< The war's countdown.
  int openDownTime = 0;     ///< Until the war opens; 0, none.
  int buyBackNum = 0;       ///< Paid revivals so far.
};

/// The member ranking and the island's boss.
struct Msg20239 : BaseVO {
  std::vector<IslandRoleRank> guildRoleRankList;
  IslandBoss boss;
  void readMsg20239(DataStream& stream);
};

/// The player's own island state.
struct Msg20269 : BaseVO {
  static constexpr int kDead = 2;
  int isDead = 0;
  double downTime = 0;
  int currentPoint = 0;
  void readMsg20269(DataStream& stream);
};

/// The answer to a paid revival in the island war.
struct Msg20271 : Msg20182 {
  void readMsg20271(DataStream& stream);
};

/// The guilds that qualified for the island war, in rank order.
struct Msg30242 : BaseVO {
  std::vector<std::string> guildRank;
  void readMsg30242(DataStream& stream);
};

/// A kill streak in the island war.
struct Msg30247 : BaseVO {
  static constexpr int kReached = 1;
  int type = 0;
  std::string winnerName;
  int winnerQuality = 0, winnerForces = 0;
  std::string loserName;
  int loserQuality = 0, loserForces = 0;
  int winnerNum = 0;
  void readMsg30247(DataStream& stream);
};

std::string_view siegeRefusal(int code);

}  // namespace kesra::timedevent
