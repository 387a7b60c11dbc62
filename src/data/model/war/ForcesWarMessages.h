#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "data/model/social/BaseCharacter.h"
#include "mdata/WireMessage.h"

/// The messages of the faction war. Requests write the connection serial 0 and the character id; replies and pushes
/// begin with the connection serial, which is dropped.
namespace kesra {

namespace forces {
inline constexpr int kMoneySilver = 1, kMoneyGold = 6;
inline constexpr int kSuccess = 1;
/// The war's states.
inline constexpr int kOff = 0, kSignUp = 1, kSignUpClosed = 2, kFighting = 3, kStopped = 4, kStarting = 5;
}  // namespace forces

/// One stake sum.
struct StakeInfoVO : rt::Object {
  int forcesID = 0, moneyType = 0;
  double value = 0;
  void fields(auto& io) { io(forcesID, moneyType, wire::u32(value)); }
};

/// One player of a faction's star list.
struct StarInfoVO : rt::Object {
  rt::Ref<BaseCharacter> baseCharacter = rt::make<BaseCharacter>();
  int fight = 0;
  int dieI = 0;  ///< The round of the knock-out; 0 while still in the war.
  void fields(auto& io) { io(baseCharacter, fight, dieI); }
};

/// The star list of one faction.
struct ForcesWarFightVO : rt::Object {
  int forcesID = 0;
  std::vector<rt::Ref<StarInfoVO>> list;
  void fields(auto& io) { io(forcesID, wire::list(list)); }
};

/// One round of the player's own report: a fight, or a bye.
struct ForcesWarFightInfoVO : rt::Object {
  int count = 0;  ///< The round.
  bool isNull = true;
  int enemyUnionID = 0;
  std::string enemyUnionName;
  int enemyRoleID = 0;
  std::string enemyRoleName;
  int quality = 0, forcesID = 0;
  double maxHP = 0, currentHP = 0;
  double fightID = 0;
  int fightResult = 0;

  void fields(auto& io) {
    int fought = isNull ? 0 : 1;
    io(count, fought);
    isNull = fought == 0;
    if (isNull) return;
    io(enemyUnionID, wire::text<32>(enemyUnionName), enemyRoleID, wire::text<32>(enemyRoleName), quality, forcesID);
    io(wire::u32(maxHP), wire::u32(currentHP), wire::i64(fightID), fightResult);
  }
};

/// One knock-out.
struct ForcesWarDieVO : rt::Object {
  rt::Ref<BaseCharacter> dieStar = rt::make<BaseCharacter>();
  rt::Ref<BaseCharacter> killStarP = rt::make<BaseCharacter>();
  void fields(auto& io) { io(dieStar, killStarP); }
};

/// A faction's players at the start of a round, and at its end once the reader of 20345 has merged them.
struct ForcesPersonInfoVO : rt::Object {
  int forcesID = 0;
  double start = 0;
  double end = 0;  ///< Not on the wire.
  void fields(auto& io) { io(forcesID, wire::u32(start)); }
};

/// A line of the kill ranking.
struct ForcesWarTopVO : rt::Object {
  rt::Ref<BaseCharacter> baseCharacter = rt::make<BaseCharacter>();
  int killNum = 0;
  int ranking = -1;  ///< Not on the wire: numbered by the battle view.
  void fields(auto& io) { io(baseCharacter, killNum); }
};

/// A group of ships of one level, at the start and at the end of a round.
struct ForcesWarShipVO : rt::Object {
  int level = 0;
  double start = 0, end = 0;
  void fields(auto& io) { io(level, wire::u32(start), wire::u32(end)); }
};

/// A group that stays at home: it has no end on the wire.
struct ForcesWarStopShipVO : ForcesWarShipVO {
  void fields(auto& io) { io(level, wire::u32(start)); }
};

/// One attack of a fleet.
struct ForcesWarInfoVO : rt::Object {
  int enemyForcesID = 0;
  int shipTypeNum = 0;
  std::vector<rt::Ref<ForcesWarShipVO>> shipList;
  void fields(auto& io) { io(enemyForcesID, shipTypeNum, wire::repeat(shipList, shipTypeNum)); }
};

/// What one faction's fleet does in a round.
struct ForcesWarProcessVO : rt::Object {
  int forcesID = 0;
  std::vector<rt::Ref<ForcesWarInfoVO>> forcesWarList;
  std::vector<rt::Ref<ForcesWarStopShipVO>> stopShips;
  void fields(auto& io) { io(forcesID, wire::list(forcesWarList), wire::list(stopShips)); }
};

// Requests: `roleID` -1 is the player's own character.

struct M10342 {
  static constexpr int kId = 10342;
  static rt::Ref<MessageVO> create(int roleID = -1);
};
struct M10343 {
  static constexpr int kId = 10343;
  static rt::Ref<MessageVO> create(int roleID = -1);
};
/// A stake of gold and silver on a faction.
struct M10344 {
  static constexpr int kId = 10344;
  static rt::Ref<MessageVO> create(int forcesID, double gold, double silver);
};
struct M10345 {
  static constexpr int kId = 10345;
  static rt::Ref<MessageVO> create(int roleID = -1);
};
struct M10346 {
  static constexpr int kId = 10346;
  static rt::Ref<MessageVO> create(int roleID = -1);
};
struct M10347 {
  static constexpr int kId = 10347;
  static rt::Ref<MessageVO> create(int roleID = -1);
};
struct M10348 {
  static constexpr int kId = 10348;
  static rt::Ref<MessageVO> create(int roleID = -1);
};
struct M10353 {
  static constexpr int kId = 10353;
  static rt::Ref<MessageVO> create();
};

// Replies and pushes.

/// The war's state, the player's stakes and everybody's.
struct M20342 : wire::Record<M20342> {
  static constexpr int kId = 20342;
  static constexpr std::array msg{"", "开始报名", "结束报名", "战斗中", "停止"};

  int roleID = 0, state = 0;
  double time = 0;
  bool isSignUp = false;
  std::vector<rt::Ref<StakeInfoVO>> list, globalList;

  void fields(auto& io) {
    int signedUp = isSignUp ? 1 : 0;
    io(wire::skip<4>, roleID, state, wire::i64(time), signedUp, wire::list(list), wire::list(globalList));
    isSignUp = signedUp == 1;
  }
};

struct M20343 : wire::Record<M20343> {
  static constexpr int kId = 20343;
  static constexpr int kAlready = 4;
  static constexpr std::array msg{"", "成功", "角色不存在", "没有势力", "已经报名", "其它错误", "非报名状态"};
  int roleID = 0, result = 0;
  void fields(auto& io) { io(wire::skip<4>, roleID, result); }
};

struct M20344 : wire::Record<M20344> {
  static constexpr int kId = 20344;
  static constexpr std::array msg{"", "成功", "角色不存在", "未报名", "超过最大值", "钱不足", "其它错误", "非报名状态"};
  int roleID = 0, stakeForcesID = 0, stakeMoneyType = 0;
  double stakeValue = 0;
  int result = 0;
  double shayin = 0, gold = 0, giftGold = 0;
  void fields(auto& io) {
    io(wire::skip<4>, roleID, stakeForcesID, stakeMoneyType, wire::u32(stakeValue), result);
    io(wire::i64(shayin), wire::i64(gold), wire::i64(giftGold));
  }
};

/// A round of the battle; only state 3 carries one.
struct M20345 : wire::Record<M20345> {
  static constexpr int kId = 20345;
  int roleID = 0, state = 0;
  int count = 0;
  double time = 0;
  int killNum = 0;
  std::vector<rt::Ref<ForcesPersonInfoVO>> personList;
  std::vector<rt::Ref<ForcesWarTopVO>> topList;
  std::vector<rt::Ref<ForcesWarProcessVO>> forcesWarProcessList;

  /// Merges the end counts into the start list.
  static M20345 readData(DataStream& stream);
  void fields(auto& io) {
    io(wire::skip<4>, roleID, state);
    if (state != forces::kFighting) return;
    io(count, wire::u32(time), killNum, wire::list(personList), wire::list(endList_), wire::list(topList));
    io(wire::list(forcesWarProcessList));
  }

 private:
  std::vector<rt::Ref<ForcesPersonInfoVO>> endList_;
};

struct M20346 : wire::Record<M20346> {
  static constexpr int kId = 20346;
  int roleID = 0;
  std::vector<rt::Ref<ForcesWarFightVO>> list;
  void fields(auto& io) { io(wire::skip<4>, roleID, wire::list(list)); }
};

struct M20347 : wire::Record<M20347> {
  static constexpr int kId = 20347;
  int roleID = 0;
  std::vector<rt::Ref<ForcesWarFightInfoVO>> list;
  void fields(auto& io) { io(wire::skip<4>, roleID, wire::list(list)); }
};

struct M20348 : wire::Record<M20348> {
  static constexpr int kId = 20348;
  int roleID = 0, state = 0, count = 0;
  double time = 0;
  static M20348 readData(DataStream& stream);
  void fields(auto& io) { io(wire::skip<4>, roleID, state, count, wire::u32(time)); }
};

struct M20353 : wire::Record<M20353> {
  static constexpr int kId = 20353;
  static constexpr std::array msg{"", "成功", "角色不存在", "不是报名状态", "未报名", "其它错误"};
  int result = 0;
  void fields(auto& io) { io(wire::skip<8>, result); }
};

struct M30252 : wire::Record<M30252> {
  static constexpr int kId = 30252;
  int state = 0;
  void fields(auto& io) { io(wire::skip<4>, state); }
};

/// An announcement by type, 1 to 7.
struct M30253 : wire::Record<M30253> {
  static constexpr int kId = 30253;
  int type = 0;
  /// The text of the type from the table that the first push built; none above 7.
  std::string getMsg() const;
  void fields(auto& io) { io(wire::skip<4>, type); }
};

struct M30254 : wire::Record<M30254> {
  static constexpr int kId = 30254;
  int num = 0;
  std::vector<rt::Ref<ForcesWarDieVO>> dieList;
  void fields(auto& io) { io(wire::skip<4>, num, wire::repeat(dieList, num)); }
};

struct M30255 : wire::Record<M30255> {
  static constexpr int kId = 30255;
  int forcesID = 0;
  rt::Ref<BaseCharacter> baseCharacter = rt::make<BaseCharacter>();
  void fields(auto& io) { io(wire::skip<4>, forcesID, baseCharacter); }
};

/// The text of a result code in its table; none outside it.
template <std::size_t N>
std::string forcesText(const std::array<const char*, N>& texts, int result) {
  return result >= 0 && result < static_cast<int>(N) ? texts[static_cast<std::size_t>(result)] : "";
}

}  // namespace kesra
