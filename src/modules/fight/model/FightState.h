#pragma once

#include <map>

#include "modules/fight/model/FightSteps.h"

namespace kesra::fight {

class MsgGameData;

/// Each fighter's HP, anger and buffers while a record is turned into steps. Every change appends the step that shows
/// it. The reinforcements have no state, and changes to them are passed over.
class FightState {
 public:
  /// Both must outlast it.
  FightState(const MsgGameData& record, StepList& steps) : record_(record), steps_(steps) {}

  /// Everybody as at the start.
  void reset();

  /// A reinforcement always has 1.
  int getFighterHP(int fighterID) const;
  bool isAlive(int fighterID) const { return getFighterHP(fighterID) > 0; }
  int getFighterAnger(int fighterID) const;

  void updateFighterHP(int fighterID, int change, bool bHeavyAttack = false);
  void setFinalHP();
  void updateFighterAnger(int fighterID, int anger);

  void addBuffer(int fighterID, int serverBufferID, int roundNum, int turnNum, int skillID);
  /// Ends the buffers that have no rounds left and last until this turn.
  void onTurnEndCheckBuffer(int turnNum);
  void onRoundEnd();

 private:
  struct Buffer {
    int bufferID = 0, roundNum = 0, turnNum = 0;
  };
  struct Fighter {
    int HP = 0, HPMax = 0, anger = 0;
    std::vector<Buffer> bufferList{};
  };

  void setHP(int fighterID, int hp, bool bHeavyAttack);
  void endBuffers(auto hasEnded);

  const MsgGameData& record_;
  StepList& steps_;
  std::map<int, Fighter> m_FighterStates;
};

}  // namespace kesra::fight
