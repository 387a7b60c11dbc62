/*
 * Reads the revealer and pirate ship sheets, mostly one row at a time by key or by matching
 * columns. The functions with logic of their own filter the bonus list and work out how many ship
 * looks a given ship level has reached; the latter builds on getPirateShipImage and probes it id
 * by id.
 */
#include "data/utils/XMLHelper.h"

#include "data/model/vo/sheetvo/RevealerSheets.h"
#include "data/model/vo/sheetvo/ShipSheets.h"

namespace kesra::XMLHelper {
namespace {

constexpr int kHiddenMilestone = 1;

}  // namespace

rt::Ref<RevealerConfigVO> getRevealerConfigVO(int cashType) {
  return readIndexed<RevealerConfigVO>({"Revealer_CashType"}, {cashType});
}

rt::Ref<RevealerBonusVO> getRevealerBonusVO(int bonusType, int count) {
  return readIndexed<RevealerBonusVO>({"Bonus_Type", "Count"}, {bonusType, count});
}

// Leaves out bonuses of the hidden type from this list only; getRevealerBonusVO can still fetch
// them by type and count.
Records<RevealerBonusVO> getRevealerBonusArray() {
  auto milestones = readList<RevealerBonusVO>(objectToArray(getData(RevealerBonusVO::kSheet), "id"));
  std::erase_if(milestones, [](const auto& bonus) { return bonus->Bonus_Type == kHiddenMilestone; });
  return milestones;
}

rt::Ref<RevealerBroadCastingVO> getBroadCastLevel(int quality) { return findRow<RevealerBroadCastingVO>(quality); }

rt::Ref<RevealerMessageIconVO> getRevealerMsgIcon(int itemId) { return findRow<RevealerMessageIconVO>(itemId); }

rt::Value getAllRevealerMsgIcon() { return getData(RevealerMessageIconVO::kSheet); }

rt::Ref<RevealerRankBonusVO> getRevealerRankBonus(int rank) { return findRow<RevealerRankBonusVO>(rank); }

rt::Ref<PirateShipImageVO> getPirateShipImage(int lookId) { return findRow<PirateShipImageVO>(lookId); }

rt::Value getPirateShipObject(int lookId) { return findData(PirateShipImageVO::kSheet, lookId); }

rt::Ref<PirateShipImageVO> getPirateShipImageByImageBig(std::string_view imageBig) {
  return readIndexed<PirateShipImageVO>({"PirateShip_ImageBig"}, {imageBig});
}

// Counts every look in the sheet, whatever ship level it requires; getPirateShapeLength gives the
// part already reached.
int getPirateShapeTotalLength() { return static_cast<int>(getRows(PirateShipImageVO::kSheet).size()); }

// Tries look ids upward from 1 and stops at the first that is missing or needs a higher level. If
// looks 1, 2 and 3 need levels 1, 5 and 10, a level 7 ship gets 2. Ids must therefore run from 1
// without gaps, and required levels must not fall as ids rise, or looks after the stop go
// uncounted.
int getPirateShapeLength(int shipLevel) {
  for (int unlocked = 0;; ++unlocked) {
    const auto next = getPirateShipImage(unlocked + 1);
    if (!next || next->PirateShip_Level > shipLevel) return unlocked;
  }
}

rt::Ref<PirateShipUpgradeExpVO> getPirateShip(int shipLevel) { return findRow<PirateShipUpgradeExpVO>(shipLevel); }

rt::Ref<PirateShipShowVO> getPirateShipShow(int battleSceneType) { return findRow<PirateShipShowVO>(battleSceneType); }

rt::Ref<UpgradeConfigVO> getUpgradeConfig(int id) { return readRow<UpgradeConfigVO>(id); }

}  // namespace kesra::XMLHelper
