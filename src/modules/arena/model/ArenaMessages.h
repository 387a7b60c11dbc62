#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "data/model/social/BaseCharacter.h"
#include "mdata/Wire.h"

namespace rt {
class Bitmap;
}

namespace kesra::arena {

/// The arena's requests. Each carries two words of 0 and, for a ranking page, the page and its size.
namespace Request {
inline constexpr int kChallengeList = 10169, kSkipOn = 10170, kBuyChallenge = 10172, kSkipOff = 10173,
                     kHeroPage = 10174, kOwnState = 10175, kOwnLog = 10280, kFirstPlaceLog = 10281,
                     kClearCooldown = 10284;
}

/// Replies are the request's id + 10000; pushes come on their own.
namespace Reply {
inline constexpr int kChallengeList = 20169, kSkipOn = 20170, kBuyChallenge = 20172, kSkipOff = 20173,
                     kHeroPage = 20174, kOwnState = 20175, kOwnLog = 20280, kFirstPlaceLog = 20281,
                     kClearCooldown = 20284;
inline constexpr int kFightFought = 30038, kNewFirstPlace = 30233, kFirstPlaceReward = 30234, kStreak = 30235,
                     kStreakEnded = 30236;
}  // namespace Reply

inline constexpr int kSuccess = 1;

/// One player offered for a challenge, or listed in the hero ranking.
struct CMD_MSG_ArenaPlayer_Item : rt::Object {
  int playerID = 0, monsterID = 0;
  std::string name;
  int level = 0, VIP = 0, quality = 0, force = 0, imageID = 0;
  int ranking = 0;  ///< 1 is first.
  int title = 0;    ///< The military rank.
  /// The portrait, once loaded.
  rt::Ref<rt::Bitmap> icon;

  static rt::Ref<CMD_MSG_ArenaPlayer_Item> readData(DataStream& stream);
  /// The portrait's look: the image id, or the partner without one.
  int look() const { return imageID != 0 ? imageID : monsterID; }

  void fields(auto& io) {
    io(playerID, monsterID, wire::sizedText(name), level, VIP, quality, wire::skip<4>, force, imageID, wire::skip<4>);
    io(ranking, title);
  }
};

using ArenaPlayers = std::vector<rt::Ref<CMD_MSG_ArenaPlayer_Item>>;

/// One arena fight. The challenger attacks; `result` 1 is the challenger's win, 2 its loss, 3 a draw.
struct FIGHT_LOG_INFO : rt::Object {
  static constexpr int kWon = 1, kLost = 2, kDraw = 3;

  int link = 0;
  int attackID = 0;
  std::string attackName;
  int attackQuility = 0, attackRankingBeforeFight = 0, attackRankingAfterFight = 0;
  int defendID = 0;
  std::string defendName;
  int defendQuility = 0, defendRankingBeforeFight = 0, defendRankingAfterFight = 0;
  int result = 0;
  /// Whole: a cut id would replay or copy another fight.
  std::int64_t fightID = 0;
  /// The log line, as markup; not on the wire.
  std::string text;

  /// The long form, with ranks and qualities.
  static rt::Ref<FIGHT_LOG_INFO> readPvPData(DataStream& stream);
  /// The short form of a push.
  static rt::Ref<FIGHT_LOG_INFO> readData(DataStream& stream);
};

/// 20170, 20172 and 20284: the result, then the money left after paying.
struct ArenaPayment {
  int result = 0;
  double silver = 0, gold = 0, giftGold = 0;

  void fields(auto& io) {
    io(wire::skip<8>, result);
    if (result == kSuccess) io(wire::i64(silver), wire::i64(gold), wire::i64(giftGold));
  }
};

/// 20173.
struct ArenaSkipOff {
  int result = 0;
  void fields(auto& io) { io(wire::skip<8>, result); }
};

/// 20174: a page of the hero ranking.
struct ArenaHeroPage {
  int page = 0, pageSize = 0, total = 0;
  ArenaPlayers players;

  void fields(auto& io) { io(wire::skip<8>, page, pageSize, total, wire::list(players)); }
  /// Whole pages, the last one partly filled; none for a page size of 0.
  int pageCount() const;
};

/// 20175: the player's own arena state.
struct ArenaOwnState {
  int playerSerialNum = 0, playerID = 0;
  int nowRanking = 0, maxRanking = 0;
  int skip = 0;  ///< 1 off, 2 on.
  int surplusSum = 0;
  double countDown = 0;  ///< Milliseconds to the daily rank rewards.
  int arenaNum = 0;
  double pvpCD = 0;  ///< Milliseconds, never negative.

  void fields(auto& io) {
    io(playerSerialNum, playerID, nowRanking, maxRanking, skip, surplusSum, wire::i64(countDown), arenaNum,
       wire::i64(pvpCD));
    if (pvpCD < 0) pvpCD = 0;
  }
};

/// A portrait's load key: the player's id and straight after it a number of [0, 1), so that every key is new.
std::string portraitKey(int playerID, double random);
/// The player that a portrait's load key names: a tenth of the key's integer part.
double portraitOwner(const std::string& key);

/// 20280 and 20281: a fight log, of which the first `most` entries are read.
std::vector<rt::Ref<FIGHT_LOG_INFO>> readFightLog(DataStream& stream, std::uint32_t most);

/// 30233 to 30236: the players that an announcement names, and a streak.
struct ArenaAnnouncement {
  rt::Ref<BaseCharacter> first, second;
  int streak = 0;
};
ArenaAnnouncement readAnnouncement(int pushID, DataStream& stream);

}  // namespace kesra::arena
