/*
 * Turns ranking entries, HP values and faction scores into markup and image states on widgets that
 * the event windows hand in. Each ranking method first blanks its rows and then writes the entries
 * that fit, so a shorter list leaves no old row behind. The columns of a ranking are parallel
 * lists, and a column that is shorter or holds a null is passed over. The monster tip is the one
 * thing that outlives a call: it hangs on its target, where setTipHp finds it again.
 */
#include "modules/timedevent/view/EventWindowHelpers.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

#include "data/model/tips/MonsterTipVO.h"
#include "data/model/tips/TipDataVO.h"
#include "data/utils/XMLHelper.h"
#include "engine/display/Graph.h"
#include "engine/display/StateImage.h"
#include "runtime/text/Markup.h"
#include "runtime/text/TextBox.h"
#include "ui/tips/BagTipsWin.h"
#include "ui/tips/TipsVO.h"

namespace kesra::timedevent {
namespace {

constexpr char kGold[] = "<font color='#FFF799'>";

// The result is parsed as markup, so a "<" left unescaped in a name would be read as the start of
// a tag.
std::string coloured(int quality, std::string_view name) {
  return fmt::format("<font color='#{:x}'>{}</font>", XMLHelper::getColorByQualityByPartner(quality),
                     rt::escapeMarkup(name));
}

// Factions count from 1 and the icon's states from 0: faction 3 selects state "2", while 0 or less
// hides the icon.
void showFaction(const rt::Ref<StateImage>& icon, int faction) {
  if (!icon) return;
  icon->setVisible(faction > 0);
  if (faction > 0) icon->selectState(std::to_string(faction - 1));
}

// Gives null past the end, which lets columns of different lengths share one row index.
template <class T>
rt::Ref<T> at(const std::vector<rt::Ref<T>>& list, std::size_t i) {
  return i < list.size() ? list[i] : nullptr;
}

void write(const rt::Ref<rt::TextBox>& field, std::string_view markup) {
  if (field) field->setHtmlText(markup);
}

}  // namespace

// 250 of 2000 gives "12.50". A whole of 0 gives "0.00", and so does a share that is infinite or
// not a number.
std::string RankHelp::percentOf(double part, double whole) {
  const double share = whole != 0 ? part * 100 / whole : 0;
  return fmt::format("{:.2f}", std::isfinite(share) ? share : 0.0);
}

// The share left is rounded down before it is subtracted, so the first lost point already moves
// the bar: 999 of 1000 leaves 99 percent, frame 1. Full HP is frame 0. No HP would be frame 100
// and is held at 99, and a whole of 0 or less gives the same empty bar.
int RankHelp::hpFrame(double current, double whole) {
  const double left = whole > 0 ? std::floor(current * 100 / whole) : 0;
  const int frame = 100 - static_cast<int>(std::clamp(left, 0.0, 100.0));
  return std::min(frame, 99);
}

void RankHelp::rankHelpFun(const std::vector<rt::Ref<StateImage>>& forceIcons,
                           const std::vector<rt::Ref<rt::TextBox>>& names,
                           const std::vector<rt::Ref<rt::TextBox>>& values, const Ranking& entries, double bossMaxHp,
                           int displayType) {
  if (names.empty()) return;
  // The name column alone decides how many rows there are; without names nothing is touched.
  const std::size_t rows = std::min<std::size_t>(10, names.size());
  for (std::size_t j = 0; j < rows; ++j) {
    write(at(names, j), "");
    write(at(values, j), "");
    if (const auto icon = at(forceIcons, j)) icon->setVisible(false);
  }
  const std::size_t shown = std::min({std::size_t{10}, entries.size(), rows});
  for (std::size_t j = 0; j < shown; ++j) {
    const auto& entry = *entries[j];
    write(at(names, j), kGold + std::to_string(j + 1) + ".</font>" + coloured(entry.quality, entry.name));
    showFaction(at(forceIcons, j), entry.force);
    // Only display type 0 reads bossMaxHp: 500 damage against 20000 HP is written as "2.50%", with
    // any other type as "500".
    const std::string damage =
        displayType == 0 ? percentOf(entry.consumeHP, bossMaxHp) + "%" : std::to_string(entry.consumeHP);
    write(at(values, j), "<font color='#FFF799'>造成伤害" + damage + "</font>");
  }
}

// Types 1 and 2 differ only in their wording and both need bossMaxHp for the share; type 3 writes
// the damage itself and ignores it.
void RankHelp::myRankHelpFun(const rt::Ref<rt::TextBox>& field, double damage, double bossMaxHp, int type) {
  if (!field) return;
  switch (type) {
    case 1:
      return field->setHtmlText("<font color='#FFF799'>你对世界BOSS造成的伤害" + percentOf(damage, bossMaxHp) +
                                "%</font>");
    case 2:
      return field->setHtmlText("<font color='#FFF799'>你对公会BOSS造成的伤害" + percentOf(damage, bossMaxHp) +
                                "%</font>");
    case 3:
      return field->setHtmlText("<font color='#FFF799'>你对BOSS造成的伤害" + fmt::format("{}", damage) + "</font>");
    default:
      return;
  }
}

// `entries` holds just the rows to show, and `offset` only numbers them: with an offset of 5 the
// first entry stands in row 0 and is numbered 6.
void RankHelp::guildRankHelpFun(const std::vector<rt::Ref<rt::TextBox>>& ranks,
                                const std::vector<rt::Ref<StateImage>>& icons,
                                const std::vector<rt::Ref<rt::TextBox>>& names,
                                const std::vector<rt::Ref<rt::TextBox>>& points,
                                const std::vector<IslandRoleRank>& entries, int offset) {
  if (ranks.empty()) return;
  const std::size_t rows = std::min<std::size_t>(5, ranks.size());
  for (std::size_t j = 0; j < rows; ++j) {
    write(at(ranks, j), "");
    write(at(names, j), "");
    write(at(points, j), "");
    if (const auto icon = at(icons, j)) icon->setVisible(false);
  }
  const std::size_t shown = std::min({std::size_t{5}, entries.size(), rows});
  for (std::size_t j = 0; j < shown; ++j) {
    const auto& entry = entries[j];
    write(at(ranks, j), kGold + std::to_string(offset + static_cast<int>(j) + 1) + "</font>");
    // Without a faction the icon simply stays hidden, as the blanking above left it.
    if (entry.forces > 0) showFaction(at(icons, j), entry.forces);
    write(at(names, j), coloured(entry.quality, entry.guildName));
    write(at(points, j), kGold + std::to_string(entry.guildPoint) + "</font>");
  }
}

// An empty list of entries is a valid call and serves to blank the rows.
void RankHelp::attackRankHelpFun(const std::vector<rt::Ref<rt::TextBox>>& levels,
                                 const std::vector<rt::Ref<rt::TextBox>>& names,
                                 const std::vector<rt::Ref<BaseCharacter>>& entries) {
  if (levels.empty()) return;
  const std::size_t rows = std::min<std::size_t>(10, levels.size());
  for (std::size_t j = 0; j < rows; ++j) {
    write(at(levels, j), "");
    write(at(names, j), "");
  }
  const std::size_t shown = std::min({std::size_t{10}, entries.size(), rows});
  for (std::size_t j = 0; j < shown; ++j) {
    write(at(levels, j), "<font color='#FFF799'>Lv." + std::to_string(entries[j]->roleLv) + "</font>");
    write(at(names, j), coloured(entries[j]->quality, entries[j]->roleName));
  }
}

// "120,340" becomes the point (120, 340); the text is split at its first comma.
rt::Point pointOfText(const rt::Value& text) {
  const std::string joined = rt::toText(text);
  const auto comma = joined.find(',');
  if (comma == std::string::npos) return {};
  return {rt::toNumber(joined.substr(0, comma)), rt::toNumber(joined.substr(comma + 1))};
}

void AddMonsterTips::addMonsterTip(const rt::Ref<Graph>& target, int bossLv, int bossSkillID, int bossCurrentHp,
                                   int itemID) {
  if (!target) return;
  auto tip = rt::make<MonsterTipVO>();
  const auto rows = XMLHelper::getDataByKey("MonsterSystem_EventMonsterTemp", {"Partner_ID", "Lv"}, {itemID, bossLv});
  // Without a row for this item and level the tip is still made and attached, but none of its
  // fields are filled, the HP included.
  const rt::Value row = rows.empty() ? rt::Value() : rows.front();
  if (row) {
    tip->name = rt::toText(row["monster_name"]);
    tip->level = rt::toInt(row["Lv"]);
    tip->talent = rt::toText(row["Genius_Skill"]);
    tip->HP = bossCurrentHp;
    if (const rt::Value skill = XMLHelper::findData("MonsterSystem_MonsterSkillTemp", bossSkillID)) {
      tip->skill = rt::toText(skill["Skill_Name"]);
      tip->skillText = rt::toText(skill["SkillBuff_Desc"]);
    }
  }
  auto data = rt::make<TipDataVO>(TipKind::kMonster, rt::Value(tip));
  data->isfinal = true;
  target->setObj(rt::Value(data));
  if (const auto tips = TipsVO::getInstance()->bagTipsWin) tips->showTip(target);
}

// Changes the tip object already attached to the target, so no new tip is built. A target that is
// no Graph or carries another kind of object is left alone.
void AddMonsterTips::setTipHp(const rt::Ref<rt::Node>& target, int hp) {
  const auto graph = target.as<Graph>();
  if (!graph) return;
  if (const auto data = graph->obj().as<TipDataVO>()) {
    if (const auto tip = data->data.as<MonsterTipVO>()) tip->HP = hp;
  }
}

void ForceHelp::updateForceData(const DigitRow& row1, const DigitRow& row2, const DigitRow& row3,
                                const std::vector<ForceScore>& entries, const std::vector<double>& positions1,
                                const std::vector<double>& positions2, const std::vector<double>& positions3) {
  // One empty row, or a first entry with faction 0, gives up the whole call, and all three rows
  // keep what they show.
  if (entries.empty() || row1.empty() || row2.empty() || row3.empty() || entries.front().forceId == 0) return;
  const auto draw = [](const DigitRow& row, const std::vector<double>& x, int score) {
    const std::string digits = std::to_string(std::max(score, 0));
    const auto length = static_cast<int>(digits.size());
    // A score with more digits than the row has images is not drawn at all, rather than cut short.
    if (x.size() < 5 || length > static_cast<int>(row.size())) return;
    const double pitch = x[0] - x[1];
    for (int k = 0; k < length; ++k) {
      const auto& image = row[static_cast<std::size_t>(k)];
      // Image 0 takes the last digit, image 1 the one before it, so the number is laid out from
      // its right end: 472 puts "2" into image 0.
      image->selectState(std::string(1, digits[static_cast<std::size_t>(length - 1 - k)]));
      image->setVisible(true);
      // With positions 100, 80, 60, 40, 20 the pitch is 20. Three digits start from x[2] and land
      // at 55, 35 and 15; two start from x[3], half a pitch further on, and land at 45 and 25.
      // Both are centred on 35, the fourth position less 5.
      const double placed = length % 2 == 0 ? x[static_cast<std::size_t>(4 - length / 2)] + (0.5 - k) * pitch - 5
                                            : x[static_cast<std::size_t>(3 - (length - 1) / 2)] - k * pitch - 5;
      image->setX(placed);
    }
  };
  // Walked from the back, so if a faction appears twice, the entry nearer the front is drawn last.
  for (auto entry = entries.rbegin(); entry != entries.rend(); ++entry) {
    if (entry->forceId == 1) draw(row1, positions1, entry->forceScore);
    if (entry->forceId == 2) draw(row2, positions2, entry->forceScore);
    if (entry->forceId == 3) draw(row3, positions3, entry->forceScore);
  }
}

}  // namespace kesra::timedevent
