#pragma once

#include "data/model/vo/sheetvo/SheetRecord.h"

namespace kesra {

/// The template of a partner, a character class or a fighter. Key: `Partner_ID`.
struct PartnerTempVO : SheetRecord<PartnerTempVO> {
  SHEET("MonsterSystem_PartnerTemp");

  SHEET_COLUMN(int, Partner_ID);
  SHEET_COLUMN(std::string, Partner_Name);
  SHEET_COLUMN(int, Partner_AttackType);
  SHEET_COLUMN(int, Partner_GrownType);
  SHEET_COLUMN(int, Partner_Type);
  SHEET_COLUMN(int, Default_Pos);
  SHEET_COLUMN(int, Talent_ID);
  SHEET_COLUMN(std::string, Talent_Desc);  // the talent's name, despite the column's
  SHEET_COLUMN(int, Default_Skill);
  SHEET_COLUMN(std::string, PartnerSkill_List);  // skill ids joined by ","
  SHEET_COLUMN(int, Weapon);
  SHEET_COLUMN(int, Weapon_Quality);
  SHEET_COLUMN(int, Head);
  SHEET_COLUMN(int, Head_Quality);
  SHEET_COLUMN(int, Body);
  SHEET_COLUMN(int, Body_Quality);
  SHEET_COLUMN(int, Leg);
  SHEET_COLUMN(int, Leg_Quality);
  SHEET_COLUMN(int, Shoes);
  SHEET_COLUMN(int, Shoes_Quality);
  SHEET_COLUMN(int, Accessories);
  SHEET_COLUMN(int, Accessories_Quality);
  SHEET_COLUMN(std::string, SceneAnimation_ImageID);
  SHEET_COLUMN(std::string, Animation_ImageID);
  SHEET_COLUMN(std::string, Partner_Icon48);
  SHEET_COLUMN(std::string, Partner_Icon64);
  SHEET_COLUMN(std::string, Shadow);  // "Shadow1" small, "Shadow2" big
  SHEET_COLUMN(std::string, Offset);
  SHEET_COLUMN(std::string, Position);
  SHEET_COLUMN(int, Width);
  SHEET_COLUMN(std::string, CenterPostion);
  SHEET_COLUMN(std::string, Partner_Size);
  SHEET_COLUMN(std::string, Recommend_Cowry);  // advice on shells
  SHEET_COLUMN(std::string, Talent_Name);      // the talent's description
};

/// Growth rates in 1/100000. Key: `Partner_ID`_`Partner_Quality`.
struct PartnerGrowthRate : SheetRecord<PartnerGrowthRate> {
  SHEET("MonsterSystem_PartnerGrowthRate");

  SHEET_COLUMN(int, Partner_ID);
  SHEET_COLUMN(int, Partner_Quality);
  SHEET_COLUMN(int, Strength_Grown);
  SHEET_COLUMN(int, Technique_Grown);
  SHEET_COLUMN(int, Agility_Grown);
  SHEET_COLUMN(int, HP_Grown);
};

/// Base stats. Key: `GrownType_ID`_`Partner_Lv`.
struct PartnerGrownTypeVO : SheetRecord<PartnerGrownTypeVO> {
  SHEET("MonsterSystem_PartnerGrownType");

  SHEET_COLUMN(int, GrownType_ID);
  SHEET_COLUMN(int, Partner_Lv);
  SHEET_COLUMN(int, Strength_Base);
  SHEET_COLUMN(int, Technique_Base);
  SHEET_COLUMN(int, Agility_Base);
  SHEET_COLUMN(int, HP_Base);
};

/// One level of the experience curve. Key: `Level`.
struct UpgradeExpVO : SheetRecord<UpgradeExpVO> {
  SHEET("MonsterSystem_UpgradeExp");

  SHEET_COLUMN(int, Level);
  SHEET_COLUMN(double, Exp);  // the total at which the level begins
};

/// A military rank. Key: `Rank_ID`.
struct RankConfigVO : SheetRecord<RankConfigVO> {
  SHEET("RankSystem_RankConfig");

  SHEET_COLUMN(int, Rank_ID);
  SHEET_COLUMN(std::string, Rank_Name);
  SHEET_COLUMN(int, Rank_Lv);  // stars shown
  SHEET_COLUMN(int, Prestige);
  SHEET_COLUMN(std::string, Rank_Bouns);  // reward text
  SHEET_COLUMN(std::string, Rank_Prop);   // property ids joined by ",", added to every partner
  SHEET_COLUMN(int, Max_Partner);
  SHEET_COLUMN(int, Max_FightPartner);
  SHEET_COLUMN(std::string, Rank_Color);  // RRGGBB
};

/// Name parts for the random name suggestion.
struct NameConfigVO : SheetRecord<NameConfigVO> {
  SHEET("CharacterSystem_NameConfig");

  SHEET_COLUMN(std::string, First_Name);
  SHEET_COLUMN(std::string, Last_Name);
};

}  // namespace kesra
