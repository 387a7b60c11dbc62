#pragma once

#include <vector>

#include "data/model/reward/BonusResult.h"
#include "data/model/reward/ResurrectAward.h"
#include "mdata/WireMessage.h"

/// The blessing event's requests and replies, and the tavern's hire request that the event borrows.
namespace kesra::activityresurrect {

/// A blessing as the replies list it.
struct BlessEntry {
  std::string name;
  int quality = 0;  ///< Colours the name.
  int awardId = 0;  ///< The grade of that blessing, 0 to 2.
  int times = 0;    ///< The multiplier of its rewards.
  void fields(auto& io) { io(wire::text<32>(name), quality, awardId, times); }
};

std::vector<ResurrectAward::Entry> awardEntries(const std::vector<BlessEntry>& entries);

/// The shared revive count.
struct Msg10299 {
  static constexpr int kId = 10299;
  static rt::Ref<MessageVO> createMsg(int activity) { return wire::message(kId, 0, activity); }
};

/// The player's blessings today and the blessing list.
struct Msg10300 {
  static constexpr int kId = 10300;
  static rt::Ref<MessageVO> createMsg(int activity) { return wire::message(kId, 0, 0, activity); }
};

/// One blessing of a grade: 0 common, 1 middle, 2 senior.
struct Msg10301 {
  static constexpr int kId = 10301;
  static rt::Ref<MessageVO> createMsg(int activity, int grade) { return wire::message(kId, 0, 0, activity, grade); }
};

/// The tavern's hire of a partner; the tavern reads and shows its answer.
struct Msg10219 {
  static constexpr int kId = 10219;
  static rt::Ref<MessageVO> createMsg(int partner) { return wire::message(kId, 0, 0, partner); }
};

/// The revive count. It carries no character id.
struct Msg20299 : wire::Record<Msg20299> {
  static constexpr int kId = 20299;

  int playerSerialNum = 0, activityID = 0, result = 0, resurrectNum = 0;
  void fields(auto& io) { io(playerSerialNum, activityID, result, resurrectNum); }
};

struct Msg20300 : wire::Record<Msg20300> {
  static constexpr int kId = 20300;

  int playerSerialNum = 0, playerID = 0, activityID = 0, result = 0, clickNum = 0;
  std::vector<BlessEntry> awardArr;
  void fields(auto& io) { io(playerSerialNum, playerID, activityID, result, clickNum, wire::list(awardArr)); }
};

/// The answer to a blessing.
struct Msg20301 : wire::Record<Msg20301> {
  static constexpr int kId = 20301;
  static constexpr int kBlessedEnough = 3, kShortOfMoney = 4;

  int playerSerialNum = 0, playerID = 0, activityID = 0, result = 0;
  int myType = 0, clickNum = 0, resurrectNum = 0;
  std::vector<BlessEntry> awardArr;
  double yinbi = 0, jinbi = 0, lijin = 0;
  BonusList rewardArr;

  void fields(auto& io) {
    io(playerSerialNum, playerID, activityID, result, myType, clickNum, resurrectNum, wire::list(awardArr));
    io(wire::i64(yinbi), wire::i64(jinbi), wire::i64(lijin), wire::list(rewardArr));
  }
  /// A success's rewards and their tips, then its balances; a refusal changes nothing.
  void apply() const;
  /// What a refusal shows; empty for a success and for a refusal that shows nothing.
  std::string getTips() const;
};

}  // namespace kesra::activityresurrect
