/*
 * Reads a skill's row from the sheet and turns its cells into what a fight shows: plates, effects,
 * shakes, buffers and timed cues. The cue columns hold items parted by ";" with values parted by
 * ","; CueItem gives access to one item and CueWriter collects the cues of all columns. Times in
 * the sheet count frames and leave here as milliseconds. Cells are read anew on each call, so a
 * SkillRow holds nothing but its row.
 */
#include "modules/fight/model/SkillRow.h"

#include <fmt/format.h>

#include <cmath>

#include "data/utils/XMLHelper.h"
#include "runtime/core/Text.h"

namespace kesra::fight {
namespace {

constexpr double kTableFramesPerSecond = 36;
constexpr int kBuffersPerSkill = 3;

/// One item of a cue column such as "1,0,20;2,20,4".
class CueItem {
 public:
  // Padded to three values, so that at() does not throw for an item with fewer.
  explicit CueItem(std::string_view item) : values_(rt::text::split(item, ",")) { values_.resize(3); }

  const std::string& text(int index) const { return values_.at(index); }
  double number(int index) const {
    const double value = rt::toNumber(text(index));
    // Text that gives NaN or infinity counts as 0, which keeps it out of the cue times.
    return std::isfinite(value) ? value : 0;
  }

 private:
  std::vector<std::string> values_;
};

/// Turns the cue columns of one skill row into its cues.
class CueWriter {
 public:
  explicit CueWriter(const rt::Value& row) : row_(row) {}

  /// Items of kind, start and length; kind 1 is black and 2 white.
  void addScreens(std::string_view column, CueType black, CueType white) {
    for (const auto& item : items(column)) {
      const double kind = item.number(0);
      if (kind == 1 || kind == 2) addSpan(kind == 1 ? black : white, item.number(1), item.number(2));
    }
  }

  /// Items of pixels, start and duration.
  void addDisplacements(std::string_view column, int fighterID) {
    for (const auto& item : items(column)) {
      if (item.number(0) == 0) continue;
      // An item "30,9,18" moves the fighter by 30 pixels, starting at 250 ms and lasting 500 ms.
      cues.push_back({.type = CueType::Displacement,
                      .runTime = toMs(item.number(1)),
                      .fighterID = fighterID,
                      .movePix = item.number(0),
                      .moveTotalTime = toMs(item.number(2))});
    }
  }

  /// Items of effect key and start.
  void addEffects(std::string_view column, int fighterID, double scale) {
    for (const auto& item : items(column)) {
      if (item.text(0).empty()) continue;
      cues.push_back({.type = CueType::Effect,
                      .runTime = toMs(item.number(1)),
                      .fighterID = fighterID,
                      .skillEffect = item.text(0),
                      .scale = scale});
    }
  }

  /// Items of start and length.
  void addInversions(std::string_view column) {
    for (const auto& item : items(column)) {
      // A start of 0 means no inversion here, whereas a screen item may well start at frame 0.
      if (item.number(0) != 0) addSpan(CueType::AntiColor, item.number(0), item.number(1));
    }
  }

  std::vector<TimedCue> cues;

 private:
  // 36 frames make 1000 ms, so frame 18 is at 500 ms.
  static double toMs(double frames) { return frames / kTableFramesPerSecond * 1000; }

  std::vector<CueItem> items(std::string_view column) const {
    std::vector<CueItem> list;
    for (const auto& item : rt::text::split(rt::toText(row_[column]), ";")) {
      // A bare "0" marks an unused column, so it must not become an item.
      if (!item.empty() && item != "0") list.emplace_back(item);
    }
    return list;
  }

  // A span is two cues of one type, the first switching it on and the second switching it off at
  // start plus length.
  void addSpan(CueType type, double startFrame, double frames) {
    cues.push_back({.type = type, .runTime = toMs(startFrame), .bOpen = true});
    cues.push_back({.type = type, .runTime = toMs(startFrame + frames), .bOpen = false});
  }

  // A reference, so the row must outlive the writer; cues keeps both within one call.
  const rt::Value& row_;
};

/// The n-th of a skill's buffers, as the server names it and as it is shown (0: the same).
std::pair<int, int> skillBuffer(const rt::Value& row, int n) {
  return {rt::toInt(row[fmt::format("Buff_Type{}", n)]), rt::toInt(row[fmt::format("buff_type_client{}", n)])};
}

}  // namespace

SkillRow::SkillRow(int skillID) : row_(XMLHelper::getData(kSkillSheet, skillID)) {}

bool SkillRow::isSpecial() const { return rt::toInt(row_["Skill_Type"]) > 0; }

std::optional<std::array<std::string, 2>> SkillRow::plates() const {
  const std::string cell = rt::toText(row_["Skill_Plate"]);
  // A cell of one or two characters, such as "0", names no plates.
  if (rt::text::length(cell) <= 2) return std::nullopt;
  auto keys = rt::text::split(cell, ",");
  // Drops keys beyond the second and adds an empty one when the cell has no comma.
  keys.resize(2);
  return std::array{keys[0], keys[1]};
}

std::string SkillRow::selfEffect() const { return effectKey(row_["SpecialEffect_Self"]); }

std::string SkillRow::targetEffect() const { return effectKey(row_["SpecialEffect_Target"]); }

bool SkillRow::shakes() const { return rt::toInt(row_["Effect_Type"]) == 1 && rt::toInt(row_["Shake_Effect"]) != 0; }

// Never returns 0: a row without a shake type gives 1. Whether there is a shake at all is for
// shakes to say.
int SkillRow::shakeType() const {
  const int type = rt::toInt(row_["Shake_Effect"]);
  return type != 0 ? type : 1;
}

// The cues come out column by column, not sorted by runTime. Screens and inversions are added once
// per skill, while displacements and effects are repeated for each target under its own fighter
// id.
std::vector<TimedCue> SkillRow::cues(int userID, const std::vector<TargetEntry>& targets) const {
  CueWriter writer(row_);
  writer.addScreens("BlackWhite_Effect", CueType::BlackBG, CueType::WhiteBG);
  writer.addScreens("White_Effect", CueType::BlackMask, CueType::WhiteMask);
  writer.addDisplacements("SelfDisplacement_Effect", userID);
  writer.addEffects("ItselfSkill_Effect", userID, 1);
  for (const auto& target : targets) {
    writer.addDisplacements("TargetDisplacement_Effect", target.defID);
    writer.addEffects("TargetSkill_Effect", target.defID, -1);
  }
  writer.addInversions("AntiColor_Effect");
  return std::move(writer.cues);
}

// If Buff_Type2 is 7 and buff_type_client2 is 12, then 7 is shown as 12. A matching slot with
// client 0 does not end the search, and when no slot gives another id, 7 stays 7.
int SkillRow::clientBuffer(int serverBufferID) const {
  for (int n = 1; n <= kBuffersPerSkill; ++n) {
    const auto [server, client] = skillBuffer(row_, n);
    if (server == serverBufferID && client != 0) return client;
  }
  return serverBufferID;
}

// Matches either id, so it works with the server's buffer as well as with the result of
// clientBuffer. The first matching slot wins.
std::optional<std::string> SkillRow::bufferDescription(int bufferID) const {
  for (int n = 1; n <= kBuffersPerSkill; ++n) {
    const auto [server, client] = skillBuffer(row_, n);
    if (server == bufferID || client == bufferID) return rt::toText(row_[fmt::format("skillbuff{}_desc", n)]);
  }
  return std::nullopt;
}

rt::Value bufferRow(int bufferID) { return XMLHelper::findDataByKey(kBufferSheet, {"Buff_Type"}, {bufferID}); }

std::string effectKey(const rt::Value& cell) { return cell ? rt::toText(cell) : ""; }

}  // namespace kesra::fight
