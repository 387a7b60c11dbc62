#pragma once

#include <string>
#include <vector>

#include "data/model/reward/BonusResult.h"
#include "data/model/story/MssionVO.h"
#include "mdata/WireMessage.h"

/// The task exchange: lists, claims and state changes. The daily tasks and the mission chain send and read the same.
namespace kesra::task {

inline constexpr int kTaskListReply = 20057, kTaskRewardReply = 20058, kTaskStateReply = 20075;

/// Asks for a list of tasks (`TaskListType`).
struct Msg10057 {
  static constexpr int MSG_ID = 10057;
  static rt::Ref<MessageVO> creatMsg(int taskType) { return wire::message(MSG_ID, 0, 0, taskType); }
};

/// Claims a finished task's reward. The entries of its reward text follow to the end of the body, without a count.
struct Msg10058 {
  static constexpr int MSG_ID = 10058;
  /// `rewards`: the task's reward text split at ";".
  static rt::Ref<MessageVO> createMsg(int taskId, const std::vector<std::string>& rewards);
};

/// Asks the server to take a task to its next state: a daily task is accepted, a new task acknowledged.
struct Msg10075 {
  static constexpr int MSG_ID = 10075;
  static rt::Ref<MessageVO> createMsg(int taskId) { return wire::message(MSG_ID, 0, 0, taskId); }
};

/// One task of the character, as the server keeps it.
struct CharacterMission : wire::Record<CharacterMission> {
  int roleID = 0, taskID = 0, taskState = 0;
  std::vector<CharacterMissionItemVO> tasklist;
  // Kept with the record; the client reads none of them.
  std::int64_t taskRefreshTime = 0, taskEndTime = 0, taskStartTime = 0;
  int hasRead = 0;  ///< 1 while the task is new to the player.

  void fields(auto& io) {
    io(roleID, taskID, taskState, wire::list(tasklist), taskRefreshTime, taskEndTime, taskStartTime, hasRead);
  }
};

/// A list of tasks.
struct Msg20057 : wire::Record<Msg20057> {
  static constexpr int MSG_ID = kTaskListReply;

  unsigned sn = 0, playerID = 0, taskType = 0;
  std::vector<CharacterMission> list;
  int taskNum = 0;      ///< Daily tasks done today.
  int freeNumUsed = 0;  ///< Free refreshes of the daily list used today.

  void fields(auto& io) { io(sn, playerID, taskType, wire::list(list), taskNum, freeNumUsed); }
};

/// A claimed reward. Its result is not read: the rewards are applied whatever it says.
struct Msg20058 : wire::Record<Msg20058> {
  static constexpr int MSG_ID = kTaskRewardReply;

  unsigned sn = 0, playerID = 0, taskID = 0, result = 0;
  std::vector<unsigned> itemList;
  BonusList bonusList;
  int taskNum = 0;  ///< Daily tasks done today.

  void fields(auto& io) { io(sn, playerID, taskID, result, wire::list(itemList), wire::list(bonusList), taskNum); }
};

/// A state change; the daily tasks are handed it as it is.
struct Msg20075 : rt::Object {
  static constexpr int MSG_ID = kTaskStateReply;
  static constexpr unsigned kSuccess = 0;

  unsigned sn = 0, playerID = 0, taskID = 0, result = 0;

  void fields(auto& io) { io(sn, playerID, taskID, result); }
};

}  // namespace kesra::task
