/*
 * Copies a skill's display data out of the skill table; an id without a row is kept, with empty
 * texts and zeros beside it.
 */
#include "data/model/partner/SkillVO.h"

#include "data/model/vo/sheetvo/BattleSheets.h"
#include "data/utils/XMLHelper.h"

namespace kesra {

SkillVO::SkillVO(int id) : skillID(id) {
  const auto row = XMLHelper::getMonsterSkillTempVO(id);
  if (!row) return;
  skillName = row->Skill_Name;
  skillType = row->Skill_Type;
  skillQuality = row->Skill_Quality;
  skillDesc = row->SkillBuff_Desc;
}

}  // namespace kesra
