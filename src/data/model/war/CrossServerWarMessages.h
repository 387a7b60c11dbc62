#pragma once

#include <array>
#include <string>
#include <vector>

#include "data/model/social/BaseCharacter.h"
#include "mdata/WireMessage.h"
#include "mdata/message/CrossServerWarState.h"

/// The messages of the cross-server war. Requests write the connection serial 0 and, for most, the character id;
/// replies begin with the player serial, and most of them with the character id after it. The records of the war's
/// players are shared between windows and changed in place (the bracket prefixes their names).
namespace kesra {

/// The name of a platform by its id, or "未知".
std::string crossServerPlatName(int pid);

/// A player of the bracket of 32.
struct ServerBattleBasePlayer : rt::Object {
  int csfid = 0;  ///< The cross-server fighter id, by which sites, stakes and winners name him.
  int pid = 0, sid = 0;
  double stakeNum = 0;  ///< The Telm staked on him: his worth.
  rt::Ref<BaseCharacter> BC = rt::make<BaseCharacter>();

  std::string platName() const { return crossServerPlatName(pid); }
  void fields(auto& io) { io(csfid, pid, sid, wire::skip<4>, wire::i64(stakeNum), BC); }
};

/// One partner of a line-up.
struct BasePartner : rt::Object {
  int id = 0, mid = 0, lv = 0, quality = 0;
  void fields(auto& io) { io(id, mid, lv, quality); }
};

/// A player with his line-up.
struct ServerBattlePlayerView : rt::Object {
  int pid = 0, sid = 0;
  rt::Ref<BaseCharacter> BC = rt::make<BaseCharacter>();
  int shipLV = 0, fightNum = 0;
  double stakeNum = 0;
  std::vector<rt::Ref<BasePartner>> partner;

  std::string platName() const { return crossServerPlatName(pid); }
  void fields(auto& io) { io(pid, sid, BC, shipLV, fightNum, wire::i64(stakeNum), wire::list(partner)); }
};

/// One fight, seen from the player: the opponent and the outcome.
struct ServerBattleResult : rt::Object {
  static constexpr int kWon = 1;

  int pid = 0, sid = 0, roleID = 0;
  std::string roleName;
  int quality = 0, fightResult = 0;
  double fightID = 0;

  std::string platName() const { return crossServerPlatName(pid); }
  void fields(auto& io) { io(pid, sid, roleID, wire::sizedText(roleName), quality, fightResult, wire::i64(fightID)); }
};

/// One match of the bracket with its games.
struct ThirtyTowBattleResult : rt::Object {
  int siteid = 0;
  rt::Ref<ServerBattleBasePlayer> player_1 = rt::make<ServerBattleBasePlayer>();
  rt::Ref<ServerBattleBasePlayer> player_2 = rt::make<ServerBattleBasePlayer>();
  int winid = 0;
  std::vector<rt::Ref<ServerBattleResult>> fightList;

  void fields(auto& io) { io(siteid, player_1, player_2, winid, wire::list(fightList)); }
};

/// One stake of the player.
struct StakeInfo : rt::Object {
  static constexpr int kWon = 1, kLost = 2, kToCollect = 2;

  int site = 0, cid = 0;
  double stakeNum = 0;  ///< The whole word: a stake may go up to 2^32 - 1.
  int result = 0, pick = 0;

  static rt::Ref<StakeInfo> create(DataStream& stream);
  void fields(auto& io) { io(site, cid, wire::u32(stakeNum), result, pick); }
};

// Requests.

struct M10318 {
  static constexpr int kId = 10318;
  static rt::Ref<MessageVO> create();
};
struct M10319 {
  static constexpr int kId = 10319;
  static rt::Ref<MessageVO> create() { return wire::message(kId, 0); }
};
struct M10320 {
  static constexpr int kId = 10320;
  static rt::Ref<MessageVO> create();
};
struct M10321 {
  static constexpr int kId = 10321;
  static rt::Ref<MessageVO> create();
};
struct M10322 {
  static constexpr int kId = 10322;
  static rt::Ref<MessageVO> create();
};
struct M10323 {
  static constexpr int kId = 10323;
  static rt::Ref<MessageVO> create();
};
struct M10324 {
  static constexpr int kId = 10324;
  static rt::Ref<MessageVO> create(int kfzid) { return wire::message(kId, 0, kfzid); }
};
struct M10325 {
  static constexpr int kId = 10325;
  static rt::Ref<MessageVO> create() { return wire::message(kId, 0); }
};
struct M10326 {
  static constexpr int kId = 10326;
  static rt::Ref<MessageVO> create(int site) { return wire::message(kId, 0, site); }
};
struct M10327 {
  static constexpr int kId = 10327;
  static rt::Ref<MessageVO> create();
};
/// A stake of `money` Telm on the player `cid` at `site`.
struct M10328 {
  static constexpr int kId = 10328;
  static rt::Ref<MessageVO> create(int site, int cid, std::uint32_t money);
};
struct M10329 {
  static constexpr int kId = 10329;
  static rt::Ref<MessageVO> create() { return wire::message(kId, 0); }
};
struct M10330 {
  static constexpr int kId = 10330;
  static rt::Ref<MessageVO> create() { return wire::message(kId, 0); }
};
struct M10355 {
  static constexpr int kId = 10355;
  static rt::Ref<MessageVO> create();
};
struct M10356 {
  static constexpr int kId = 10356;
  static rt::Ref<MessageVO> create();
};
struct M10363 {
  static constexpr int kId = 10363;
  static rt::Ref<MessageVO> create() { return wire::message(kId, 0, 0); }
};

// Replies and pushes.

/// The top four.
struct M20319 : wire::Record<M20319> {
  static constexpr int kId = 20319;
  std::vector<rt::Ref<ServerBattlePlayerView>> list;

  /// Reads from the start of the body itself.
  static M20319 readData(DataStream& stream);
  void fields(auto& io) { io(wire::skip<4>, wire::list(list)); }
};

struct M20320 : wire::Record<M20320> {
  static constexpr int kId = 20320;
  static constexpr int kSuccess = 1;
  static constexpr std::array msg{
      "", "成功", "角色不存在", "等级不足", "已报名", "跨服战服务器出错", "不在报名期间", "其它错误", "沙银不足"};

  int playerSerialNum = 0, playerID = 0, result = 0;
  double silver = 0;

  void fields(auto& io) { io(playerSerialNum, playerID, result, wire::i64(silver)); }
};

struct M20321 : wire::Record<M20321> {
  static constexpr int kId = 20321;
  int playerSerialNum = 0, playerID = 0;
  int pnum = 0;  ///< Shown as the heat games remaining.
  std::vector<rt::Ref<ServerBattleResult>> list;

  void fields(auto& io) { io(playerSerialNum, playerID, pnum, wire::list(list)); }
};

struct M20322 : wire::Record<M20322> {
  static constexpr int kId = 20322;
  static constexpr std::array msg{"", "成功", "角色不存在", "不能上传", "未报名", "其它错误"};

  int playerSerialNum = 0, playerID = 0, result = 0;
  void fields(auto& io) { io(playerSerialNum, playerID, result); }
};

/// The 32 of the bracket.
struct M20323 : wire::Record<M20323> {
  static constexpr int kId = 20323;
  std::vector<rt::Ref<ServerBattleBasePlayer>> list;
  void fields(auto& io) { io(wire::skip<4>, wire::list(list)); }
};

/// One bracket player's view, present only for result 1.
struct M20324 : wire::Record<M20324> {
  static constexpr int kId = 20324;
  static constexpr int kFound = 1;

  int id = 0, result = 0;
  rt::Ref<ServerBattlePlayerView> playerInfo;

  void fields(auto& io) {
    io(wire::skip<4>, id, result);
    if (result == kFound) {
      if (io.reading) playerInfo = rt::make<ServerBattlePlayerView>();
      io(*playerInfo);
    }
  }
};

/// The winner of every site, 0 while undecided; sorted by site.
struct M20325 : wire::Record<M20325> {
  static constexpr int kId = 20325;
  struct Site {
    int site = 0, winner = 0;  ///< The winner 0xFFFFFFFF reads as -1.
    void fields(auto& io) { io(site, winner); }
    bool operator==(const Site&) const = default;
  };
  std::vector<Site> list;

  /// Sorted by site.
  static M20325 readData(DataStream& stream);
  void fields(auto& io) { io(wire::skip<4>, wire::list(list)); }
};

/// The battle report of one site.
struct M20326 : wire::Record<M20326> {
  static constexpr int kId = 20326;
  int site = 0;
  rt::Ref<ThirtyTowBattleResult> thirtyTowBattle = rt::make<ThirtyTowBattleResult>();
  void fields(auto& io) { io(wire::skip<4>, site, thirtyTowBattle); }
};

struct M20327 : wire::Record<M20327> {
  static constexpr int kId = 20327;
  int playerSerialNum = 0, playerID = 0;
  std::vector<rt::Ref<StakeInfo>> list;
  void fields(auto& io) { io(playerSerialNum, playerID, wire::list(list)); }
};

struct M20328 : wire::Record<M20328> {
  static constexpr int kId = 20328;
  static constexpr int kSuccess = 1;
  static constexpr std::array kTexts{"", "成功", "角色不存在", "超过最大值", "钱不足", "其它错误"};

  int playerSerialNum = 0, playerID = 0, site = 0, cid = 0;
  double stakeNum = 0;
  int result = 0;
  double silver = 0;

  std::string getMessage() const;
  void fields(auto& io) { io(playerSerialNum, playerID, site, cid, wire::u32(stakeNum), result, wire::i64(silver)); }
};

struct M20355 : wire::Record<M20355> {
  static constexpr int kId = 20355;
  int playerSerialNum = 0, playerID = 0;
  std::uint32_t pickNum = 0;
  double silver = 0;

  std::string getMessage() const;
  void fields(auto& io) { io(playerSerialNum, playerID, pickNum, wire::i64(silver)); }
};

/// The Telm that the player has staked so far.
struct M20356 : wire::Record<M20356> {
  static constexpr int kId = 20356;
  int playerSerialNum = 0, playerID = 0;
  double silver = 0;
  void fields(auto& io) { io(playerSerialNum, playerID, wire::i64(silver)); }
};

/// The servers taking part.
struct M20363 : wire::Record<M20363> {
  static constexpr int kId = 20363;
  struct Server {
    int plantID = 0, serverID = 0;
    void fields(auto& io) { io(plantID, serverID); }
    bool operator==(const Server&) const = default;
  };
  int serverNum = 0;
  std::vector<Server> serverArr;
  void fields(auto& io) { io(wire::skip<8>, serverNum, wire::repeat(serverArr, serverNum)); }
};

/// An announcement of the war; result 5 names the champion.
struct M30257 : wire::Record<M30257> {
  static constexpr int kId = 30257;
  static constexpr int kChampion = 5;

  int result = 0;
  rt::Ref<BaseCharacter> BC;

  /// The table's text of type 150 + result, unchanged.
  std::string getMessage() const;
  void fields(auto& io) {
    io(wire::skip<4>, result);
    if (result == kChampion) {
      if (io.reading) BC = rt::make<BaseCharacter>();
      io(*BC);
    }
  }
};

/// The text of a result code in its table; none outside it.
template <std::size_t N>
std::string crossServerText(const std::array<const char*, N>& texts, int result) {
  return result >= 0 && result < static_cast<int>(N) ? texts[static_cast<std::size_t>(result)] : "";
}

}  // namespace kesra
