/*
 * Writes the tips for plain lines, training points, guild texts, food and monsters. Each function
 * puts fields on a cleared TipSheet, reports their widths through widenTo() and returns the size
 * of the background. Most of the heights are measured by the sheet, but the training point and
 * food tips return fixed ones, which have to be changed together with their lines.
 */
#include <fmt/format.h>

#include "data/model/role/CMD_MSG_ROLE_DATA.h"
#include "data/model/role/FoodDataVO.h"
#include "data/model/tips/MonsterTipVO.h"
#include "data/model/tips/TipDataVO.h"
#include "data/model/tips/TipsVOType4.h"
#include "data/model/vo/sheetvo/BattleSheets.h"
#include "data/model/vo/sheetvo/RecruitSheets.h"
#include "data/utils/XMLHelper.h"
#include "runtime/core/Text.h"
#include "runtime/text/Markup.h"
#include "ui/tips/TipContents.h"
#include "ui/tips/TipSheet.h"

namespace kesra {
namespace {

// Entries past these counts are dropped without a sign: of 15 lines, the first 13 are shown.
constexpr std::size_t kMostTipLines = 13, kMostGuildLines = 9;
/// The one food whose values are percentages.
constexpr int kPercentFood = 19;
// This type has no row in kTrainingEffects, because its value is the id of a skill and not an
// amount.
constexpr std::string_view kTeachesSkill = "6";

struct TrainingEffect {
  std::string_view type, opening, closing;
  // Growth values are divided by 100000 and printed with two decimals, and their closing text is
  // not used.
  bool isGrowth = false;
};

constexpr TrainingEffect kTrainingEffects[] = {
    {"1", "主角力量成长     + ", "", true},
    {"2", "主角敏捷成长     + ", "", true},
    {"3", "主角血量成长     + ", "", true},
    {"4", "主角技巧成长     + ", "", true},
    {"5", "主角品质提升：", "级"},
    {"7", "主角力量+ ", ""},
    {"8", "主角敏捷+ ", ""},
    {"9", "主角血量+ ", ""},
    {"10", "主角技巧+ ", ""},
};

std::string trainingEffectText(const ExperiencePointVO& point) {
  for (const auto& [type, opening, closing, isGrowth] : kTrainingEffects) {
    if (type != point.ExperiencePoint_Type) continue;
    const std::string& value = point.ExperiencePoint_Value;
    // A growth value of 25000 is shown as 0.25; other values are inserted as they are stored, as
    // in 主角品质提升：2级.
    return isGrowth ? fmt::format("{}{:.2f}", opening, rt::toNumber(value) / 100000)
                    : fmt::format("{}{}{}", opening, value, closing);
  }
  // A type without a row gives an empty text, so the caller's line stays blank.
  return {};
}

}  // namespace

rt::Size writeLinesTip(TipSheet& sheet, const SimpleTipsVO& lines) {
  for (std::size_t i = 0; i < std::min(lines.arr.size(), kMostTipLines); ++i) {
    const auto field = sheet.blank();
    field->setMultiline(true);
    field->setCondenseWhite(true);
    field->setHtmlText(rt::inColor(TipColor::kCream, boldDeepInks(lines.arr[i])));
    // Only a field wider than 300 units is wrapped, to 298; a shorter one keeps its own width, so
    // the tip can fit closely around it.
    sheet.wrap(field, 300, 298);
    sheet.widenTo(field->width());
    sheet.endLine(field);
  }
  // A tipsWidth of 0 asks for a width fitted to the text. Without any lines there is nothing to
  // fit, and the width returned is 0.
  const bool fitted = lines.tipsWidth == 0 && !lines.arr.empty();
  return {fitted ? sheet.size(25).width : lines.tipsWidth, sheet.height()};
}

rt::Size writeTrainingPointTip(TipSheet& sheet, const ExperiencePointVO& point) {
  // Lines go to fixed heights and not below one another, so a missing text leaves its space empty
  // and the others do not move up.
  const auto writeAt = [&sheet](double y, std::string_view text, const rt::TextFormat& format) {
    sheet.goToLine(y);
    sheet.widenTo(sheet.text(text, format)->width());
  };
  const bool teaches = point.ExperiencePoint_Type == kTeachesSkill;

  if (!point.ExperiencePoint_Name.empty())
    writeAt(10, "【" + point.ExperiencePoint_Name + "】", TipFormat::yellowFormat);
  if (!teaches) {
    writeAt(25, trainingEffectText(point), TipFormat::greenFormat);
  } else if (const auto skill = XMLHelper::findRow<MonsterSkillTempVO>(point.ExperiencePoint_Value)) {
    writeAt(25, "主角获得技能：\n[" + skill->Skill_Name + "]", TipFormat::greenFormat);
    writeAt(55, skill->SkillBuff_Desc, TipFormat::whiteFormat);
  }

  if (point.Condition != 0) {
    // Points unlock in the order of their ids: with a practiceNum of 5, point 5 reads 已解锁 and
    // point 6 is locked.
    const bool locked = point.ExperiencePoint_ID > role()->practiceNum();
    // Red needs both a locked point and too little practice: at a cost of 100, a role with 80 sees
    // red and one with 100 sees green. The skill's description takes up the height of 55, which
    // moves this line to 85.
    writeAt(teaches ? 85 : 55, locked ? fmt::format("需要{}点历练值", point.Cost) : "已解锁",
            locked && role()->practice() < point.Cost ? TipFormat::textRedFormat : TipFormat::greenFormat);
  }
  return {sheet.size(40).width, (teaches ? 115.0 : 85.0) * sheet.HD};
}

rt::Size writeGuildTip(TipSheet& sheet, const TipsVOType4& texts) {
  const auto end = [&sheet](const TipSheet::Field& line) {
    sheet.widenTo(line->width());
    sheet.endLine(line);
  };
  if (!texts.Item_Name.empty()) end(sheet.html(texts.Item_Name));
  if (texts.Item_Desc.empty()) return sheet.size(25);

  const auto pieces = rt::text::split(texts.Item_Desc, ",");
  for (std::size_t i = 0; i < std::min(pieces.size(), kMostGuildLines); ++i) {
    const auto line = sheet.html(pieces[i]);
    // Wrapping has to come before end(), since it changes the width and height that end() reads.
    sheet.wrap(line, 200, 195);
    end(line);
  }
  return sheet.size(25);
}

rt::Size writeFoodTip(TipSheet& sheet, const FoodDataVO& food) {
  // The right field moves over by the left one's width, and its own x remains as the gap. Only the
  // left field's height counts for the next line.
  const auto joinLine = [&sheet](const TipSheet::Field& left, const TipSheet::Field& right) {
    right->setX(right->x() + left->width());
    sheet.widenTo(left->width() + right->width());
    sheet.endLine(left);
  };
  const auto writeGain = [&](double gain) {
    const auto name = sheet.text(food.name, TipFormat::greenFormat);
    joinLine(name, sheet.text("+" + rt::toText(gain) + (food.foodsID == kPercentFood ? "%" : ""),
                              TipFormat::greenFormat, 30));
  };

  const auto dish = sheet.text(food.desc + " :", TipFormat::yellowFormat);
  // A lvExp of 0 stands for the highest level, where there is no progress to show.
  if (food.lvExp == 0) {
    joinLine(dish, sheet.text("当前已达到最高级", TipFormat::greenTitalFormat));
  } else {
    // Both numbers count from upLvExp: with foodsExp 350, upLvExp 300 and lvExp 500 the text is
    // "50/200".
    const std::string progress = rt::toText(food.foodsExp - food.upLvExp) + "/" + rt::toText(food.lvExp - food.upLvExp);
    joinLine(dish, sheet.text(progress, TipFormat::whiteFormat));
  }

  const auto heading = sheet.text("当前提升所有出战伙伴", TipFormat::whiteFormat);
  sheet.widenTo(heading->width());
  sheet.endLine(heading);
  writeGain(food.prop);
  // The lines for the next level are written at the highest level too, so the tip has five lines
  // in both cases, in keeping with its fixed height.
  sheet.endLine(sheet.text("下级提升所有出战伙伴", TipFormat::whiteFormat));
  writeGain(food.nextProp);
  return {sheet.size(30).width, 120.0 * sheet.HD};
}

rt::Size writeMonsterTip(TipSheet& sheet, const MonsterTipVO& monster) {
  constexpr std::uint32_t kNameColor = 0xF4FE7B, kLabelColor = 0x82765F;
  // The grey labels are bold: at the small size their black outline would eat thin strokes down to a darker grey.
  const auto label = [](std::string_view text) { return rt::inColor(kLabelColor, fmt::format("<b>{}</b>", text)); };
  const std::string lines[] = {
      rt::inColor(kNameColor, fmt::format("{}&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;Lv.{}", monster.name, monster.level)),
      label("生命 : ") + rt::inColor(TipColor::kWhite, rt::toText(monster.HP)),
      label("天赋 : ") + rt::inColor(TipColor::kWhite, monster.talent),
      label("技能 : ") + rt::inColor(TipColor::kWhite, monster.skill),
      label("说明 : ") + rt::inColor(TipColor::kGreen, monster.skillText),
  };
  for (const std::string& line : lines) {
    const auto field = sheet.html(line);
    // The limit of 0 sets every field that has any width to 250 units, so the tip is equally wide
    // for short and long texts.
    sheet.wrap(field, 0, 250);
    sheet.widenTo(field->width());
    sheet.endLine(field);
  }
  return sheet.size(20);
}

}  // namespace kesra
