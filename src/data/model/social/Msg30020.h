#pragma once

#include "data/model/social/FriendsListVO.h"
#include "mdata/Wire.h"

namespace kesra {

/// The push that fills the friend lists.
struct Msg30020 {
  static constexpr int kId = 30020;

  /// Puts every entry into its list. The lists may come in parts, so nothing is cleared before; a player who is
  /// listed again replaces his entry. A body cut short changes nothing.
  static void createMsg(DataStream& body) {
    std::vector<rt::Ref<FriendsVO>> entries;
    wire::read(body, wire::skip<4>, wire::list(entries));
    const auto lists = FriendsListVO::getInstance();
    for (const auto& entry : entries) FriendsListVO::put(lists->listFor(*entry), entry);
  }
};

}  // namespace kesra
