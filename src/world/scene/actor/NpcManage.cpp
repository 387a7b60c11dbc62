/*
 * Reads NPC rows and the placement of partner figures. Both partner look-ups share placementRow(),
 * and are empty only when neither table has the id.
 */
#include "world/scene/actor/NpcManage.h"

#include <cmath>

#include "data/model/vo/sheetvo/PartnerSheets.h"
#include "data/utils/XMLHelper.h"
#include "runtime/core/App.h"
#include "runtime/core/Text.h"

namespace kesra {
namespace {

// A template row wins even if a skin row has the same id.
rt::Value placementRow(int partnerID) {
  if (rt::Value row = XMLHelper::findData(PartnerTempVO::kSheet, partnerID)) return row;
  return XMLHelper::findDataByKey("MonsterSystem_Partner_Skin", {"IsSkin_Partner_ID"}, {partnerID});
}

// Forced to two parts, so callers can index both: "12" gives "12" and an empty text, and "1,2,3"
// drops the 3.
std::vector<std::string> pairOfCell(const rt::Value& cell) {
  auto pair = rt::text::split(rt::toText(cell), ",");
  pair.resize(2);
  return pair;
}

}  // namespace

// NaN is replaced for each part alone: "abc,5" becomes (0, 5).
rt::Point pointOfCell(const rt::Value& cell) {
  const auto pair = pairOfCell(cell);
  const double x = rt::toNumber(pair[0]), y = rt::toNumber(pair[1]);
  return {std::isnan(x) ? 0 : x, std::isnan(y) ? 0 : y};
}

rt::Ref<NpcManage> NpcManage::getInstance() { return &rt::instance<NpcManage>(); }

rt::Value NpcManage::seachNpcData(int npcID) const { return XMLHelper::getData("SceneSystem_NPC", npcID); }

std::optional<rt::Point> NpcManage::seachPartnerPoint(int partnerID) const {
  const rt::Value row = placementRow(partnerID);
  if (!row) return {};
  return pointOfCell(row["Offset"]);
}

std::optional<NamePlacement> NpcManage::seachPartnerData(int partnerID) const {
  const rt::Value row = placementRow(partnerID);
  if (!row) return {};
  // The position stays text here; ActorGraph::setRoleName() converts y itself.
  const auto position = pairOfCell(row["Position"]);
  return NamePlacement{position[0], position[1], rt::toNumber(row["Width"])};
}

}  // namespace kesra
