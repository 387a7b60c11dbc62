/*
 * Writes the tips of equipment, goods and treasures onto a TipSheet from top to bottom and returns
 * the background size for each. A line may hold several fields and ends when one of them goes to
 * endLine(), so the calls must keep the order in which the tip is read. Config rows for
 * properties, skills, shells and sets are looked up while writing, and a missing row leaves out
 * its own part while the rest is still written.
 */
#include <fmt/format.h>

#include <array>

#include "data/model/ClientConfigVO.h"
#include "data/model/equip/EquipVO.h"
#include "data/model/goods/GoodDataVO.h"
#include "data/model/role/CMD_MSG_ROLE_DATA.h"
#include "data/model/vo/sheetvo/ItemSheets.h"
#include "data/utils/XMLHelper.h"
#include "runtime/text/Markup.h"
#include "ui/tips/TipContents.h"
#include "ui/tips/TipSheet.h"

namespace kesra {
namespace {

constexpr int kLevelMarkQuality = 12;
constexpr double kValueColumn = 75, kDescriptionWidth = 150, kIndent = 28;
// A goods level of -1 is written as 无, while a level of 0 leaves out the whole row.
constexpr int kAnyLevel = -1;
constexpr double kNoPriceLine = -999;

/// The word for a type that counts from 1; none for any other.
template <std::size_t Count>
std::string_view wordOfType(const std::array<std::string_view, Count>& words, int type) {
  // The range check guards the index: with six words, type 6 reads words[5], while 0 and 7 give an
  // empty string.
  return type >= 1 && type <= static_cast<int>(Count) ? words[type - 1] : "";
}

// Label and value share one html field, so the value follows the label directly and not at a fixed
// column.
void writeLabelled(TipSheet& sheet, std::string_view label, std::string_view value,
                   std::uint32_t color = TipColor::kCream) {
  const std::string ink = rt::inColor(color, value);
  const auto line = sheet.html(rt::inColor(TipColor::kWhite, label) + boldDeepInks(ink));
  sheet.widenTo(line->width());
  sheet.endLine(line);
}

/// The name, and "+3" beside it.
void writeNameAndLevel(TipSheet& sheet, const std::string& name, int quality, int level, double gap) {
  // Without a name the level mark is left out too, and the sheet stays on the same line.
  if (name.empty()) return;
  const auto title = sheet.title(name, quality);
  const auto mark = sheet.title(level ? fmt::format("+{}", level) : "", kLevelMarkQuality, 30);
  // The mark is created at 30 and then shifted by the title's width, which is known only once the
  // title has its text.
  mark->setX(mark->x() + title->width());
  sheet.widenTo(title->width() + mark->width());
  sheet.endLine(title, gap);
}

void writeDescription(TipSheet& sheet, std::string_view label, const std::string& description, double indent) {
  if (description.empty()) return;
  sheet.text(label, TipFormat::whiteFormat);
  const auto value = sheet.blank(kValueColumn + indent);
  value->setMultiline(true);
  value->setHtmlText(description);
  value->setTextFormat(TipFormat::blueFormat);
  // Wrapping comes after the text and its format, because wrap() compares the width that the field
  // has with both.
  sheet.wrap(value, kDescriptionWidth + indent, kDescriptionWidth + indent);
  sheet.widenTo(value->x() + value->width());
  // The line ends with the value and not with the label, so a description of several lines pushes
  // the next line down by its full height.
  sheet.endLine(value);
}

// A level equal to the role's own still counts as usable: for a role of level 30, 30 is yellow and
// 31 is red.
std::uint32_t colorOfUseLevel(int level) { return level > role()->level() ? TipColor::kRed : TipColor::kYellow; }

// Equipment

constexpr int kShellRows = 6;
/// Its values count halves of a percent.
constexpr int kDoubledPropType = 23;

rt::Ref<PropertyTempVO> propertyRow(const rt::Value& id) { return XMLHelper::findRow<PropertyTempVO>(id); }

// Percentages are stored in thousandths of a percent, so 1250 becomes "+1.25%"; other properties
// show the bare number.
std::string propertyAmount(const PropertyTempVO& property, int value) {
  return property.Prop_SubType == PropertyTempVO::kPercentage ? fmt::format("+{:.2f}%", value / 1000.0)
                                                              : fmt::format("+{}", value);
}

/// A label of two characters, spread to the width of four.
std::string spread(std::string_view first, std::string_view second) {
  // The result holds entities, so it belongs in a field that is written as html.
  return fmt::format("{}&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;{} : ", first, second);
}

void writeBaseStat(TipSheet& sheet, const EquipVO& piece) {
  struct Stat {
    std::string label;
    int value, increase;
  };
  // The first that the piece has is the one shown.
  const Stat stats[] = {
      {spread("速", "度"), piece.Speed, piece.Speed_Increase}, {spread("血", "量"), piece.HP, piece.HP_Increase},
      {"技巧防御 : ", piece.Dex_Def, piece.DexDef_Increase},   {"技巧攻击 : ", piece.Dex_Atc, piece.DexAtc_Increase},
      {"物理防御 : ", piece.Phy_Def, piece.PhyDef_Increase},   {"物理攻击 : ", piece.Phy_Atc, piece.PhyAtc_Increase},
  };
  for (const auto& [label, value, increase] : stats) {
    // The order of the table is the priority: a piece with both Speed and Phy_Atc shows only its
    // speed, and one with six zeros gets no line at all.
    if (value == 0) continue;
    const int increment = increase * piece.level;
    // A value of 120 that grows by 8 per level reads "120(+40)" at level 5 and plain "120" at
    // level 0.
    writeLabelled(sheet, label, increment > 0 ? fmt::format("{}(+{})", value, increment) : rt::toText(value));
    return;
  }
}

// The heading is written even if no property follows. The rows report no width, which works
// because the equipment tip has a fixed one.
void writeExtraProperties(TipSheet& sheet, const EquipVO& piece) {
  sheet.endLine(sheet.text("附加属性 : ", TipFormat::whiteFormat));
  for (const auto& extra : piece.attrList) {
    const auto property = propertyRow(extra->propertyId);
    if (!property) continue;
    const auto name = sheet.text(property->Prop_Desc, TipFormat::greenFormat, kIndent);
    sheet.text(propertyAmount(*property, extra->value), TipFormat::greenFormat, 70);
    sheet.endLine(name);
  }
}

void writeWeaponSkill(TipSheet& sheet, const EquipVO& piece) {
  const rt::Value skill = XMLHelper::findData("Equipmentystem_WeaponSkillTemp", piece.skillID);
  if (skill.isNone()) return;
  writeLabelled(sheet, "武器技能 : ", rt::toText(skill["WeaponSkillName"]));
  sheet.endLine(sheet.html(rt::inColor(TipColor::kCream, rt::toText(skill["WeaponSkillDesc"])), kIndent));
}

void writeShell(TipSheet& sheet, const EquipInlay& inlay, const ItemVO& shell) {
  const std::uint32_t color = XMLHelper::getColorByQuality(shell.Item_Quality);
  const auto name = sheet.html(boldDeepInks(rt::inColor(color, shell.Item_Name)), kIndent);
  // Only the first property of an inlay is shown, and the test for an empty propArr has to come
  // before front() is called.
  if (const auto property = inlay.propArr.empty() ? nullptr : propertyRow(inlay.propArr.front().attributeId)) {
    const int value = inlay.propArr.front().attributeValue;
    // The percentage subtype takes precedence over kDoubledPropType. A value of 15 in a doubled
    // property reads "+30%"; the extra properties and set effects do not make this distinction.
    const bool doubled =
        property->Prop_SubType != PropertyTempVO::kPercentage && property->Prop_Type == kDoubledPropType;
    const double shift = isWebBuild() ? 0 : 10;
    sheet.html(rt::inColor(color, property->Prop_Desc), 95 + shift);
    sheet.html(rt::inColor(color, doubled ? fmt::format("+{}%", value * 2) : propertyAmount(*property, value)),
               145 + shift);
  }
  sheet.endLine(name);
}

void writeShells(TipSheet& sheet, const EquipVO& piece) {
  sheet.endLine(sheet.text("贝镶嵌属性 : ", TipFormat::whiteFormat));
  int rows = 0;
  for (const EquipSocket& socket : piece.stoneList) {
    // Once six rows are written, further sockets are passed over. A shell without a config row
    // does not count as a row, so the filler below takes its place.
    if (rows == kShellRows || !socket.equipInlay || socket.equipInlay->hasStone != 1) continue;
    const auto shell = XMLHelper::findRow<ItemVO>(socket.equipInlay->itemdId);
    if (!shell) continue;
    writeShell(sheet, *socket.equipInlay, *shell);
    ++rows;
  }
  // Two shells leave four filler rows, so the block has six rows whatever the piece carries.
  for (; rows < kShellRows; ++rows) sheet.endLine(sheet.text("未镶嵌", TipFormat::grayFormat, kIndent));
}

// The ids come as a comma-separated list. Those without a row drop out, and the amount shown is
// Value_Max, as in "a +5 , b +3".
std::string setEffects(const rt::Value& propertyIds) {
  std::vector<std::string> effects;
  for (const std::string& id : rt::text::split(rt::toText(propertyIds), ",")) {
    if (const auto property = propertyRow(rt::toInt(id))) {
      effects.push_back(property->Prop_Desc + " " + propertyAmount(*property, property->Value_Max));
    }
  }
  return rt::text::join(effects, " , ");
}

void writeSet(TipSheet& sheet, const EquipVO& piece) {
  struct Tier {
    int pieces;
    std::string_view column, opening;
  };
  constexpr Tier kTiers[] = {{2, "Two_equipment_Client", "2件效果 : "},
                             {4, "Four_equipment_Client", "4件效果 : "},
                             {6, "Six_equipment_Client", "6件效果 : "}};

  const rt::Value set =
      XMLHelper::findDataByKey("Equipmentystem_Set", {"Partner_ID", "Quality"}, {piece.monsterId, piece.quality});
  if (set.isNone()) return;
  // Only entries with this piece's own quality count, so worn equipment of another quality does
  // not help to complete the set.
  const auto worn = std::ranges::count(piece.equipQualityList, piece.quality);
  sheet.endLine(sheet.text(fmt::format("套装（{}/6）", worn), TipFormat::whiteFormat));
  for (const auto& [pieces, column, opening] : kTiers) {
    // Tiers add up: with four matching pieces the lines for 2 and 4 are highlighted and the line
    // for 6 stays grey.
    const auto& format = worn >= pieces && worn <= 6 ? TipFormat::textEqFormat6 : TipFormat::grayFormat;
    sheet.endLine(sheet.text(std::string(opening) + setEffects(set[column]), format, kIndent));
  }
}

}  // namespace

rt::Size writeEquipmentTip(TipSheet& sheet, const EquipVO& piece) {
  constexpr std::array<std::string_view, 6> kParts{"武器", "头部", "上身", "裤子", "鞋子", "饰品"};

  writeNameAndLevel(sheet, piece.equipName(), piece.quality, piece.level, 5);
  if (piece.Equipment_Type != 0) {
    writeLabelled(sheet, spread("类", "型"), wordOfType(kParts, piece.Equipment_Type));
    sheet.skip(10);
  }
  sheet.separator(1, 5);

  writeBaseStat(sheet, piece);
  writeExtraProperties(sheet, piece);
  writeWeaponSkill(sheet, piece);
  sheet.skip(10);
  sheet.separator(2, 5);

  writeShells(sheet, piece);
  sheet.separator(3, -2);
  writeSet(sheet, piece);
  // The width is fixed and not measured, so the widenTo() calls made by the helpers have no effect
  // on this tip.
  return {(isWebBuild() ? 220.0 : 250.0) * sheet.HD, sheet.height()};
}

rt::Size writeGoodsTip(TipSheet& sheet, const GoodDataVO& goods) {
  constexpr std::array<std::string_view, 4> kTypes{"材料", "贝类", "道具", "宝箱"};
  const double indent = isWebBuild() ? 0 : 5;
  const auto writeRow = [&](std::string_view label, std::string_view value, const rt::TextFormat& format,
                            double extraWidth) {
    sheet.text(label, TipFormat::whiteFormat);
    const auto field = sheet.text(value, format, kValueColumn + indent);
    // widenTo() expects scaled units: the column has to be multiplied by HD here, while the
    // field's width is already on that scale.
    sheet.widenTo((kValueColumn + extraWidth) * sheet.HD + field->width());
    sheet.endLine(field);
  };

  if (!goods.name.empty()) sheet.endLine(sheet.title(goods.name, goods.quality));
  if (goods.type != 0) writeRow("类        型:", wordOfType(kTypes, goods.type), TipFormat::yellowFormat, 0);
  if (goods.level != 0) {
    const std::string level = goods.level == kAnyLevel ? "无" : fmt::format("{}级", goods.level);
    const std::uint32_t color = colorOfUseLevel(goods.level);
    // This colour goes in through a text format and not through markup, so boldDeepInks() never
    // sees it and the bold type has to be decided here.
    writeRow("使用等级:", level, {.color = color, .bold = isDeepInk(color)}, 0);
  }
  writeDescription(sheet, "描        述:", goods.desc, indent);
  // A price above 0 is printed, kNoPriceLine leaves the row out, and other values, 0 among them,
  // read 不可出售.
  if (goods.sell > 0) {
    writeRow("售出价格:", rt::toText(goods.sell), TipFormat::yellowFormat, indent);
  } else if (goods.sell != kNoPriceLine) {
    writeRow("售出价格:", "不可出售", TipFormat::textRedFormat, indent);
  }
  return sheet.size(25);
}

rt::Size writeTreasureTip(TipSheet& sheet, const GoodDataVO& treasure) {
  writeNameAndLevel(sheet, treasure.name, treasure.quality, treasure.shell_LV, 0);
  if (treasure.treasureRank != 0) writeLabelled(sheet, "兵器等阶 : ", rt::toText(treasure.treasureRank));
  if (!treasure.treasureTypeName.empty()) writeLabelled(sheet, "兵器类型 : ", treasure.treasureTypeName);
  if (treasure.level != 0) {
    writeLabelled(sheet, "使用等级 : ", rt::toText(treasure.level), colorOfUseLevel(treasure.level));
  }
  // propNum only decides whether the row appears; the amount shown is taken from propTipNum.
  if (!treasure.propDesc.empty() && treasure.propNum != 0) {
    writeLabelled(sheet, "附加属性 : " + treasure.propDesc, treasure.propTipNum);
  }
  writeDescription(sheet, "兵器描述:", treasure.desc, 0);
  // A price of 0 leaves the row out here, whereas the goods tip prints 不可出售 for it.
  if (treasure.sell != 0) writeLabelled(sheet, "出售价格 : ", rt::toText(treasure.sell));
  return sheet.size(25);
}

}  // namespace kesra
