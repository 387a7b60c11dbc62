#pragma once

#include <optional>
#include <string>
#include <vector>

#include "data/utils/XMLHelper.h"
#include "mdata/WireMessage.h"

namespace kesra {

/// Asks for a ranking list: of today (day 0) or of yesterday (day 1).
struct Msg10153 {
  static constexpr int kId = 10153;
  static rt::Ref<MessageVO> createMsg(double activityID, int day = 0) {
    return wire::message(kId, 0, 0, wire::i64(activityID), day);
  }
};

/// One place of a ranking list. `bonus` is the window's: the reward string of the place, if it has one.
struct RankRow : rt::Object {
  std::string name;
  int quality = 0;
  double valueNum = 0;
  int rank = 0, forcesID = 0;
  std::string guildName;
  int lv = 0, companionItemID = 0, companionQuality = 0, roleID = 0;
  std::string bonus;

  void fields(auto& io) {
    io(wire::sizedText(name), quality, wire::i64(valueNum), rank, forcesID, wire::sizedText(guildName));
    io(lv, companionItemID, companionQuality, roleID);
  }
};

/// A ranking list. Every ranking window hears every one and takes those of its own lists.
struct Msg20153 : rt::Object {
  static constexpr int kId = 20153;

  int sn = 0, playerID = 0, acitivity = 0, result = 0, dayType = 0, nums = 0;
  std::vector<rt::Ref<RankRow>> playArr;
  int roleActivityResult = 0;

  /// Read from the start of the body.
  static rt::Ref<Msg20153> from(const rt::Ref<MessageVO>& received);
  void fields(auto& io) {
    io(sn, playerID, acitivity, result, dayType, nums, wire::repeat(playArr, nums), roleActivityResult);
  }
};

/// The reward rows of a ranking activity that apply on its current day.
namespace AwardHelper {

inline constexpr int kLastDay = -1, kEnded = -99;

/// The day of the activity, counted from `firstDay` when both days are given and from 1 otherwise: `kLastDay` on its
/// last day and `kEnded` after its end.
int backCurrentDay(double startTime, double endTime, int firstDay = -1, int lastDay = -1);
/// The rows of `Activity_RechargeCharts` of the day, by `Rank`; none once the activity has ended or when its
/// `BonusTime` has another form.
std::optional<XMLHelper::Rows> backAwardBonusArr(int activityID, double startTime, double endTime);

}  // namespace AwardHelper

}  // namespace kesra
