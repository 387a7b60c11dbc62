#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "data/model/goods/GoodDataVO.h"
#include "data/model/reward/Bonus.h"
#include "data/model/reward/BonusResult.h"
#include "data/model/social/BaseCharacter.h"
#include "mdata/WireMessage.h"

/// The deep-sea hunt's requests and replies. Requests begin with two zero words, replies with serial and character,
/// which are read and not used. Every reply is read whole before anything is applied.
namespace kesra::revealer {

inline constexpr int kDrawRequest = 10241, kDrawReply = 20241;
inline constexpr int kTopTenRequest = 10243, kTopTenReply = 20243;
inline constexpr int kCountersRequest = 10249, kCountersReply = 20249;
inline constexpr int kFindPush = 30221;

/// A draw of that many.
struct Msg10241 {
  static rt::Ref<MessageVO> createMsg(int count) { return wire::message(kDrawRequest, 0, 0, count); }
};

struct Msg10243 {
  static rt::Ref<MessageVO> createMsg() { return wire::message(kTopTenRequest, 0, 0); }
};

/// The client asks for type 1, body 0: the day's and the career's counts.
struct Msg10249 {
  static rt::Ref<MessageVO> cretaMsg(int type, int body) { return wire::message(kCountersRequest, 0, 0, type, body); }
};

/// A draw's outcome: the stacks that it spent (with their new counts), the money charged and the prizes.
struct Msg20241 : wire::Record<Msg20241> {
  static constexpr int kSuccess = 1, kNoCharacter = 2, kTooPoor = 3, kNotVip = 4;
  static constexpr int kSilver = 1, kGold = 2;

  std::uint32_t result = 0;
  std::vector<rt::Ref<Goods>> goodsList;
  std::uint32_t moneyType = 0, moneyCost = 0;
  BonusList bonusList;
  std::uint32_t totalCareerRevealerNum = 0;

  void fields(auto& io) {
    io(wire::skip<8>, result, wire::list(goodsList), moneyType, moneyCost, wire::list(bonusList),
       totalCareerRevealerNum);
  }
};

/// One player of the top ten.
struct RankRevealer : wire::Record<RankRevealer> {
  rt::Ref<BaseCharacter> player = rt::make<BaseCharacter>();
  std::uint32_t revealerTimes = 0;
  std::vector<std::int32_t> list;

  int roleid() const { return player->roleId; }
  const std::string& roleName() const { return player->roleName; }
  /// The partner whose portrait stands for the player.
  int iconID() const { return player->monsterId; }
  int quality() const { return player->quality; }
  int forces() const { return player->forces; }

  void fields(auto& io) { io(player, revealerTimes, wire::list(list)); }
};

/// Best first; more than ten are read whole.
struct Msg20243 : wire::Record<Msg20243> {
  std::vector<RankRevealer> listTop10rank;
  void fields(auto& io) { io(wire::skip<8>, wire::list(listTop10rank)); }
};

struct Msg20249 : wire::Record<Msg20249> {
  static constexpr int kSuccess = 1;

  std::uint32_t requestType = 0, result = 0;
  std::vector<std::int32_t> listT;  ///< The career's; shown nowhere.
  std::vector<std::int32_t> listD;  ///< The day's; the first is the draws today.

  void fields(auto& io) { io(wire::skip<8>, requestType, result, wire::list(listT), wire::list(listD)); }
  int today() const { return listD.empty() ? 0 : listD.front(); }
};

/// A find: 5 for the window's lists, 6 for the whole world.
struct Msg30221 : wire::Record<Msg30221> {
  static constexpr int kListed = 5, kWorld = 6;

  std::int16_t msgType = 0;
  rt::Ref<BaseCharacter> baseCharacter = rt::make<BaseCharacter>();
  std::vector<Bonus> bonusList;  ///< For an item: its id, quality and count.

  void fields(auto& io) { io(wire::skip<8>, msgType, baseCharacter, wire::list(bonusList)); }
};

}  // namespace kesra::revealer
