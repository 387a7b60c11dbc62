#pragma once

#include <string_view>

#include "data/model/social/BaseCharacter.h"
#include "mdata/MessageVO.h"
#include "mdata/Wire.h"

/// The friend lists' traffic. The context menu builds the requests by character id; this module reads the answers.
namespace kesra::friends {

inline constexpr int kAddFriendReply = 20014, kDelFriendReply = 20016, kAddBlackReply = 20017;
inline constexpr int kDelBlackReply = 20019, kAddStrangerReply = 20231, kDelStrangerReply = 20232;
inline constexpr int kOnlinePush = 30021, kOfflinePush = 30022;

/// Request 10015: add a friend by the name as typed.
struct Msg10015 {
  static constexpr int kId = 10015;
  static constexpr int kNameUnits = 64;
  static rt::Ref<MessageVO> createMsg(std::string_view name);
};

/// Replies 20014 and 20017: a player put on the friends or the blacklist. The summary comes whatever the result.
struct ListingReply {
  static constexpr int kDone = 0;
  int result = 0;
  rt::Ref<BaseCharacter> role;
  int isOnline = 0;
  void fields(auto& io) { io(wire::skip<8>, result, role, isOnline); }
};

struct Msg20014 {
  static constexpr int kFull = 1, kNoSuchPlayer = 2, kListedAlready = 3;
  static ListingReply readMsg20014(DataStream& body) { return wire::read<ListingReply>(body); }
};

struct Msg20017 {
  static constexpr int kFull = 1;
  static ListingReply readMsg20017(DataStream& body) { return wire::read<ListingReply>(body); }
};

/// Replies 20016, 20019 and 20232: a player taken off a list. The name that closes them is not used.
struct RemovalReply {
  int result = 0;
  int roleId = 0;
  void fields(auto& io) { io(wire::skip<8>, result, roleId, wire::skip<64>); }
};

struct Msg20016 {
  static RemovalReply readMsg20016(DataStream& body) { return wire::read<RemovalReply>(body); }
};
struct Msg20019 {
  static RemovalReply readMsg20019(DataStream& body) { return wire::read<RemovalReply>(body); }
};
struct Msg20232 {
  static RemovalReply readMsg20232(DataStream& body) { return wire::read<RemovalReply>(body); }
};

/// Reply 20231: a player listed as a stranger, and the stranger whom the server dropped for him.
struct Msg20231 {
  /// The dropped summary's id when nobody was dropped: the word 0xFFFFFFFF.
  static constexpr int kNoneDropped = -1;
  int result = 0;
  rt::Ref<BaseCharacter> role;
  int isOnline = 0;
  rt::Ref<BaseCharacter> dropped;
  void fields(auto& io) { io(wire::skip<8>, result, role, isOnline, dropped); }
  static Msg20231 readMsg20231(DataStream& body) { return wire::read<Msg20231>(body); }
};

/// Push 30021: a listed player came online (result 0), or his level changed (any other result).
struct Msg30021 {
  static constexpr int kCameOnline = 0;
  int result = 0;
  rt::Ref<BaseCharacter> role;
  void fields(auto& io) { io(wire::skip<8>, result, wire::skip<4>, role); }
  static Msg30021 readMsg(DataStream& body) { return wire::read<Msg30021>(body); }
};

/// Push 30022: a listed player went offline.
struct Msg30022 {
  int roleId = 0;
  void fields(auto& io) { io(wire::skip<4>, roleId); }
  static Msg30022 readMsg(DataStream& body) { return wire::read<Msg30022>(body); }
};

}  // namespace kesra::friends
