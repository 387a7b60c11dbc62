#pragma once

#include <map>
#include <string>
#include <vector>

#include "data/model/stage/CMD_CHARACTER_CHAPTER.h"
#include "mdata/WireMessage.h"

namespace kesra::worldmap {

/// A request that names nothing but a map.
template <int Id>
struct MapRequest {
  static rt::Ref<MessageVO> create(int mapID) { return wire::message(Id, 0, 0, mapID); }
};

using M10122 = MapRequest<10122>;  ///< Enters the map.
using M10274 = MapRequest<10274>;  ///< Asks how far its instance has been fought.
using M10275 = MapRequest<10275>;  ///< Resets its instance.

/// Asks for the line-map data.
struct M10164 {
  static constexpr int kReply = 20164;
  static rt::Ref<MessageVO> create() { return wire::message(10164, 0, 0); }
};

/// Enters a stage.
struct M10195 {
  static rt::Ref<MessageVO> create(int roleID, int stageID) { return wire::message(10195, 0, roleID, stageID); }
};

/// The map has been entered.
struct M20122 : wire::Record<M20122> {
  int mapID = 0, result = 0;

  void fields(auto& io) { io(wire::skip<8>, mapID, result); }
};

/// The line-map data: the character's progress in every chapter that is open.
struct M20164 {
  int len = 0;
  std::vector<rt::Ref<CMD_CHARACTER_CHAPTER>> list;

  static M20164 readData(DataStream& stream);
};

/// How far a map's instance has been fought.
struct M20274 : wire::Record<M20274> {
  int mapID = 0;
  int resetNum = 0;      ///< The resets used today.
  int allowMonster = 0;  ///< The most monsters ever beaten in one run; idle fighting goes that far.
  int nowMonster = 0;    ///< Those beaten in the present run.
  int stageID = 0;       ///< The stage of that run.
  /// `allowMonster` for each of the map's instance stages.
  std::map<int, int> stageInfo;

  void fields(auto& io) { io(wire::skip<8>, mapID, resetNum, allowMonster, nowMonster, stageID, wire::map(stageInfo)); }
};

/// The outcome of a reset. The client takes over none of the amounts.
struct M20275 : wire::Record<M20275> {
  int stageID = 0, result = 0;
  int silver = 0;
  double gold = 0, giftGold = 0;

  /// Empty for a result that has no text.
  std::string msg() const;

  void fields(auto& io) { io(wire::skip<8>, stageID, result, wire::i64(silver), wire::i64(gold), wire::i64(giftGold)); }
};

/// The server will not start a stage fight.
struct StageFightRefusal : wire::Record<StageFightRefusal> {
  int result = 0;

  std::string msg() const;

  void fields(auto& io) { io(wire::skip<8>, result); }
};

}  // namespace kesra::worldmap
