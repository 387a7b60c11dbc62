#pragma once

#include <vector>

#include "data/model/role/FoodDataVO.h"
#include "mdata/Wire.h"

namespace kesra {

/// The character's foods, which the login and the feast both ask for.
struct FoodReply : wire::Record<FoodReply> {
  static constexpr int kRequest = 10209, kId = 20209;

  int freeNum = 0;
  std::vector<rt::Ref<FoodDataVO>> foods;

  void fields(auto& io) { io(wire::skip<12>, freeNum, wire::list(foods)); }

  /// Orders the foods by id, gives them to the character and recomputes every partner's food bonus.
  void store(bool showsPowerChange);
};

}  // namespace kesra
