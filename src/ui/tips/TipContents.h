#pragma once

#include "runtime/core/Geometry.h"

namespace kesra {

class TipSheet;
struct EquipVO;
struct ExperiencePointVO;
struct FoodDataVO;
struct GoodDataVO;
struct MonsterTipVO;
struct SimpleTipsVO;
struct TipsVOType4;

// The kinds of tip. Each writes on a cleared sheet and gives the size of the background.

rt::Size writeLinesTip(TipSheet& sheet, const SimpleTipsVO& lines);
rt::Size writeEquipmentTip(TipSheet& sheet, const EquipVO& piece);
rt::Size writeGoodsTip(TipSheet& sheet, const GoodDataVO& goods);
rt::Size writeTreasureTip(TipSheet& sheet, const GoodDataVO& treasure);
rt::Size writeTrainingPointTip(TipSheet& sheet, const ExperiencePointVO& point);
rt::Size writeGuildTip(TipSheet& sheet, const TipsVOType4& texts);
rt::Size writeFoodTip(TipSheet& sheet, const FoodDataVO& food);
rt::Size writeMonsterTip(TipSheet& sheet, const MonsterTipVO& monster);

}  // namespace kesra
