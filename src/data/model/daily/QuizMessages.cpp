/*
 * Reads an answer's outcome: the base constructor takes the progress fields first, then the
 * counted rewards follow and are turned into texts.
 */
#include "data/model/daily/QuizMessages.h"

#include "data/model/reward/BonusResult.h"
#include "data/model/role/CMD_MSG_ROLE_DATA.h"

namespace kesra {

Msg20332::Msg20332(DataStream& body) : QuizProgress(body) {
  BonusList rewards;
  wire::read(body, awardNum, wire::repeat(rewards, awardNum));
  for (const auto& reward : rewards) bonusList.push_back(BonusResult::readBonusResult(reward, role()));
}

}  // namespace kesra
