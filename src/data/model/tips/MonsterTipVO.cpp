/*
 * Builds a monster's tip from the battle monster table, falling back to the event monster table.
 * The result is null when neither has the monster or the chosen skill has no template.
 */
#include "data/model/tips/MonsterTipVO.h"

#include "data/model/vo/sheetvo/BattleSheets.h"
#include "data/utils/XMLHelper.h"
#include "runtime/core/Clock.h"
#include "runtime/core/Text.h"

namespace kesra {

rt::Ref<MonsterTipVO> MonsterTipVO::readData(int monsterID) {
  rt::Value monster = XMLHelper::getBattleMonsterObjByMonsterId(monsterID);
  if (!monster) monster = XMLHelper::findDataByKey("MonsterSystem_EventMonsterTemp", {"monster_id"}, {monsterID});
  if (!monster) return {};

  const auto skills = rt::text::split(rt::toText(monster["skill_ID"]), ",");
  // Each call draws one listed skill at random, so tips of the same monster can differ: "11,12,13"
  // gives an index from 0 to 2.
  const int skillID = rt::toInt(skills.at(rt::randomBelow(static_cast<int>(skills.size()))));
  const auto shown = XMLHelper::getMonsterSkillTempVO(skillID);
  if (!shown) return {};

  auto tip = rt::make<MonsterTipVO>();
  tip->name = rt::toText(monster["monster_name"]);
  tip->talent = rt::toText(monster["Genius_Skill"]);
  tip->HP = rt::toInt(monster["HP"]);
  tip->level = rt::toInt(monster["Lv"]);
  tip->skill = shown->Skill_Name;
  tip->skillText = shown->SkillBuff_Desc;
  return tip;
}

}  // namespace kesra
