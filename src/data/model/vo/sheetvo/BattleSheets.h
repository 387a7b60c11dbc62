#pragma once

#include "data/model/vo/sheetvo/SheetRecord.h"

namespace kesra {

/// An opponent. Key: `monster_id`. Rows of the event monster sheet read the same way.
struct BattleMonsterTempVO : SheetRecord<BattleMonsterTempVO> {
  SHEET("MonsterSystem_BattleMonsterTemp");

  SHEET_COLUMN(int, monster_id);
  SHEET_COLUMN(int, Partner_ID);  // whose figure and portraits it uses
  SHEET_COLUMN(std::string, monster_name);
  SHEET_COLUMN(int, Animation_ImageID);
  SHEET_COLUMN(int, skill_Animation1);
  SHEET_COLUMN(std::string, Genius_Skill);
  SHEET_COLUMN(int, monster_Quality);
  SHEET_COLUMN(int, Lv);
  SHEET_COLUMN(int, HP);
  SHEET_COLUMN(int, skill_ID);  // 0 when the cell lists several skills
};

/// A skill of a monster or partner. Key: `Skill_ID`.
struct MonsterSkillTempVO : SheetRecord<MonsterSkillTempVO> {
  SHEET("MonsterSystem_MonsterSkillTemp");

  SHEET_COLUMN(int, Skill_ID);
  SHEET_COLUMN(int, Skill_Type);  // 0 plain attack; 1 front, 2 middle, 3 back row; 4 support
  SHEET_COLUMN(int, Attack_Type);
  SHEET_COLUMN(std::string, Skill_Name);
  SHEET_COLUMN(int, Effect_Type);          // 1 shakes the screen
  SHEET_COLUMN(std::string, Skill_Plate);  // two effect names joined by ","
  SHEET_COLUMN(std::string, SpecialEffect_Self);
  SHEET_COLUMN(std::string, SpecialEffect_Target);
  SHEET_COLUMN(std::string, SkillBuff_Desc);
  SHEET_COLUMN(int, Skill_Quality);
};

/// The line-up of a monster group: a battle monster id per slot, -1 where it is empty. Key:
/// `MonsterData_ID`.
struct BattleDataTempVO : SheetRecord<BattleDataTempVO> {
  SHEET("BattleSystem_BattleDataTemp");

  SHEET_COLUMN(int, MonsterData_ID);
  SHEET_COLUMN(int, MonsterData_F);
  SHEET_COLUMN(int, Lv_F);
  SHEET_COLUMN(int, MonsterData_M1);
  SHEET_COLUMN(int, Lv_M1);
  SHEET_COLUMN(int, MonsterData_M2);
  SHEET_COLUMN(int, Lv_M2);
  SHEET_COLUMN(int, MonsterData_M3);
  SHEET_COLUMN(int, Lv_M3);
  SHEET_COLUMN(int, MonsterData_D1);
  SHEET_COLUMN(int, Lv_D1);
  SHEET_COLUMN(int, MonsterData_D2);
  SHEET_COLUMN(int, Lv_D2);
  SHEET_COLUMN(int, MonsterData_D3);
  SHEET_COLUMN(int, Lv_D3);
  SHEET_COLUMN(int, MonsterData_Reinforcements);
  SHEET_COLUMN(int, Lv_Rein);
};

/// The settings of the world boss.
struct BossConfigVO : SheetRecord<BossConfigVO> {
  SHEET("BossSystem_BossConfig");

  SHEET_COLUMN(int, Monster_ID);
  SHEET_COLUMN(int, Partner_ID);
  SHEET_COLUMN(int, Monster_Position);
  SHEET_COLUMN(int, Cost_Type);
  SHEET_COLUMN(int, Cost_Count);
  SHEET_COLUMN(int, StrengAttack_Type);
  SHEET_COLUMN(int, StrengAttack_Count);  // gold per attack boost
  SHEET_COLUMN(int, StrengCrit_Type);
  SHEET_COLUMN(int, StrengCrit_Count);       // gold per critical-hit boost
  SHEET_COLUMN(std::string, Boss_Location);  // "x,y"
  SHEET_COLUMN(int, Secen_ID);
  SHEET_COLUMN(int, Crit_Increas);  // per boost, in 1/100000
  SHEET_COLUMN(int, Atc_Increas);   // per boost, in 1/100000
  SHEET_COLUMN(std::string, Monster_Name);
  SHEET_COLUMN(std::string, Resources_Name);
  SHEET_COLUMN(int, Move_Scope);
  SHEET_COLUMN(int, Enmity_Scope);
  SHEET_COLUMN(int, MonsterData_ID);
  SHEET_COLUMN(int, HangOnCurrentType);  // cash type of auto-joining
  SHEET_COLUMN(int, HangOnCost);
  SHEET_COLUMN(int, HangOnInterval);
  SHEET_COLUMN(int, HangOnModulus);
  SHEET_COLUMN(int, HangOnMaxTime);
};

/// The settings of the island war.
struct IslandFightConfigVO : SheetRecord<IslandFightConfigVO> {
  SHEET("UnionSystem_IslandFightConfig");

  SHEET_COLUMN(int, Npc_ID);
  SHEET_COLUMN(int, Partner_ID);
  SHEET_COLUMN(std::string, DefenderBoss_Name);
  SHEET_COLUMN(int, DefenderHp_Increase);  // life factor; 100000 is unchanged
  SHEET_COLUMN(int, Sence_ID);             // the scene outside fights
  SHEET_COLUMN(int, Win_Point);
  SHEET_COLUMN(int, Lose_Point);
  SHEET_COLUMN(int, Exp_Addition);   // the holder's bonus, in 1/100000
  SHEET_COLUMN(int, Coin_Addition);  // the holder's bonus, in 1/100000
  SHEET_COLUMN(int, Resurrection_Time);
  SHEET_COLUMN(std::string, Resources_Name);
  SHEET_COLUMN(int, Battle_Scene);
};

/// The settings of the siege.
struct SiegeConfigVO : SheetRecord<SiegeConfigVO> {
  SHEET("SiegeSystem_SiegeConfig");

  SHEET_COLUMN(int, Cost_Type);
  SHEET_COLUMN(int, Cost_Count);  // gold per started minute of revive cooldown
  SHEET_COLUMN(int, Secen_ID);
  SHEET_COLUMN(int, MsgSend_Interval);
};

}  // namespace kesra
