#pragma once

#include "data/model/social/FriendsListVO.h"
#include "mdata/Wire.h"

namespace kesra {

/// The push that fills the friend lists.
struct Msg30020 {
  static constexpr int kId = 30020;

  /// Appends every entry to its list; nothing is cleared before.
  static void createMsg(DataStream& body) {
    std::uint32_t count = 0;
    wire::read(body, wire::skip<4>, count);
    for (; count > 0; --count) {
      const auto entry = wire::read<rt::Ref<FriendsVO>>(body);
      FriendsListVO::getInstance()->listFor(*entry).push_back(entry);
    }
  }
};

}  // namespace kesra
