#pragma once

#include "mdata/WireMessage.h"

/// The activity board's own exchange: the automatic joining of the world boss and the siege.
namespace kesra::dailyactivity {

/// Asks the player's automatic-joining settings.
struct MessageVO10310 : wire::MessageRecord<MessageVO10310, 10310> {
  void fields(auto& io) { io(0, 0); }
};

/// The settings: 1 is on.
struct MessageVO20310 : wire::MessageRecord<MessageVO20310, 20310> {
  static constexpr int kOn = 1;

  int connectSerial() const { return connectSerial_; }
  int characterId() const { return characterId_; }
  int bWorldBoss() const { return bWorldBoss_; }
  int bSeige() const { return bSeige_; }

  void fields(auto& io) { io(connectSerial_, characterId_, bWorldBoss_, bSeige_); }

 private:
  int connectSerial_ = -1, characterId_ = -1, bWorldBoss_ = 0, bSeige_ = 0;
};

/// Switches one activity's automatic joining to its other setting.
struct MessageVO10311 : wire::MessageRecord<MessageVO10311, 10311> {
  static constexpr int kWorldBoss = 1, kSiege = 2;

  explicit MessageVO10311(int type = kWorldBoss) : activityType(type) {}
  int activityType;

  void fields(auto& io) { io(0, 0, activityType); }
};

/// Its answer, which the board does not show.
struct MessageVO20311 : wire::MessageRecord<MessageVO20311, 20311> {
  int activityType() const { return activityType_; }
  int result() const { return result_; }

  void fields(auto& io) { io(connectSerial_, characterId_, activityType_, result_); }

 private:
  int connectSerial_ = -1, characterId_ = -1, activityType_ = 0, result_ = 0;
};

/// The activity that the player enters from the board.
struct DailyActivityVO : BasicVO {
  enum Type : int { kWorldBoss = 1, kGuildBoss = 2, kSiege = 3, kIslandWar = 4, kGuildBattle = 5 };

  explicit DailyActivityVO(int activity = 0) : type(activity) {}
  int type;
};

}  // namespace kesra::dailyactivity
