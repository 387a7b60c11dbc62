#pragma once

#include <cstdint>
#include <vector>

#include "data/model/role/FoodDataVO.h"
#include "mdata/WireMessage.h"

/// The feast's request and its result. The food list, 10209 and 20209, is `FoodReply`.
namespace kesra::eatsomething {

inline constexpr int kFeastRequest = 10208, kFeastReply = 20208;

/// Mode 0 feeds once, 1 a batch.
inline rt::Ref<MessageVO> feastRequest(int roleID, int mode) { return wire::message(kFeastRequest, 0, roleID, mode); }

/// A feast's result: the money held now, the refund, the bonus kind that the reels stop on and the foods that gained.
/// A count of 4294967295, and such an amount or a negative one, reads as 0.
struct EatResult : wire::Record<EatResult> {
  static constexpr int kSuccess = 0, kNoCharacter = 1, kTooPoor = 2;

  std::uint32_t result = 0;
  int freeNum = 0;
  double yinbi = 0, jinbi = 0;
  int huobiType = 0;
  double changNum = 0;
  int randomBonusType = 0;
  std::vector<rt::Ref<FoodDataVO>> foods;
  double giftGold = 0;
  std::vector<std::pair<std::uint32_t, std::uint32_t>> powers;
  std::uint32_t totalPower = 0;

  void fields(wire::Reader& io);
  void fields(wire::Writer& io);
};

}  // namespace kesra::eatsomething
