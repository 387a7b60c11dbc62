#pragma once

#include "modules/fight/model/FightSteps.h"

/// From a record to its steps. Both depend on the record and the tables alone and change neither.
namespace kesra::fight {

class MsgGameData;

/// The whole fight: line-up, rounds and victory. Empty for a record without a fight.
StepList fightSteps(const MsgGameData& record);

/// What takes their place after a skip: the survivors' walk home, the final HP and the victory.
StepList endingSteps(const MsgGameData& record);

}  // namespace kesra::fight
