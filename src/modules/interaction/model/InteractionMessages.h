#pragma once

#include "data/model/social/ChatVO.h"
#include "mdata/MessageVO.h"
#include "mdata/Wire.h"

/// The menu's requests. Those of the friend lists are answered to the friends module, 10098 to the guild.
namespace kesra::interaction {

/// The online query about one player.
struct Msg10221 {
  static constexpr int kId = 10221;
  static rt::Ref<MessageVO> createMsg(int roleId);
};

/// The answer to the online query: 1 online, 0 look him up in the friend lists, any other value not online.
struct Msg20221 {
  static constexpr int kId = 20221;
  static constexpr int kOnline = 1, kAskTheLists = 0;
};

/// A request about another player, by the own character id and his.
template <int Id>
struct PlayerRequest {
  static constexpr int kId = Id;
  static rt::Ref<MessageVO> createMsg(int ownId, int targetId);
};

using Msg10014 = PlayerRequest<10014>;  ///< Add a friend.
using Msg10016 = PlayerRequest<10016>;  ///< Delete a friend.
using Msg10017 = PlayerRequest<10017>;  ///< Put on the blacklist.
using Msg10019 = PlayerRequest<10019>;  ///< Take off the blacklist.
using Msg10232 = PlayerRequest<10232>;  ///< Delete a stranger.
using Msg10098 = PlayerRequest<10098>;  ///< Remove from the guild.

extern template struct PlayerRequest<10014>;
extern template struct PlayerRequest<10016>;
extern template struct PlayerRequest<10017>;
extern template struct PlayerRequest<10019>;
extern template struct PlayerRequest<10232>;
extern template struct PlayerRequest<10098>;

}  // namespace kesra::interaction
