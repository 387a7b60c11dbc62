#pragma once

#include <string>
#include <vector>

#include "data/model/SharedList.h"
#include "data/model/partner/ItemBaseVO.h"

namespace kesra {

/// A treasure in one of a partner's slots.
struct TreasureEntry {
  int partnerID = 0, personID = 0, slotID = 0;
  int itemID = 0;  ///< 0 for an empty slot.

  void fields(auto& io) { io(partnerID, personID, slotID, itemID); }
};

/// A partner's progress in one gangjin style.
struct GangjinEntry {
  int partnerID = 0;
  int style = 0;  ///< 1 to 3.
  int level = 0;  ///< 0 to 10.
  int exp = 0;

  void fields(auto& io) { io(partnerID, style, level, exp); }
};

/// Shared between a partner's record and its stats.
using GangjinList = SharedList<GangjinEntry>;

/// The full record of a partner.
struct ExItemBaseVO : ItemBaseVO {
  static rt::Ref<ExItemBaseVO> parse(DataStream& stream) { return wire::read<rt::Ref<ExItemBaseVO>>(stream); }

  int location = 0;
  int level = 0;
  int skillID = 0;       ///< The equipped skill.
  int personRoleID = 0;  ///< The owner, as the wire names it.
  double experience = 0;
  int jicheng = 0;  ///< The inheritance value.
  std::string personName;
  std::string Partner_Icon64;  ///< Filled by the line-up window.
  int roleID = 0;              ///< The owner, as the list's reader was told.
  int power = 0;
  int number = 0;    ///< The place in the partner window's list.
  int whosIcon = 0;  ///< The line-up window's mark.
  int teamID = 0;    ///< The expedition team; 0 for none.
  int teamSlotID = 0;
  int isLineupLocation = 0;  ///< A sort key: 1 in the line-up.
  int imageID = 0;
  std::vector<TreasureEntry> treasureArr;
  GangjinList gangjinArr;

  void fields(auto& io) {
    io(location, id, itemid, level, quality, skillID, lineupLocation, personRoleID, wire::i64(experience), jicheng);
    io(power, teamID, teamSlotID, wire::list(treasureArr), imageID, wire::list(*gangjinArr));
    if (io.reading) completeFromTemplate();
  }

  /// What every reader ends with: the name is the template's, and so is the look unless another was chosen.
  void completeFromTemplate();
};

using PartnerList = std::vector<rt::Ref<ExItemBaseVO>>;

}  // namespace kesra
