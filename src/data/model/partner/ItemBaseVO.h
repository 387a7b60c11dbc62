#pragma once

#include "data/model/BaseVO.h"
#include "mdata/Wire.h"

namespace kesra {

/// The places of the line-up: 1 is the front, 2 to 4 the centre and 5 to 7 the rear.
namespace LineupSlot {
enum : int { kNone = 0, kAid = 8 };
}

/// The templates 1001 to 1006 are the main characters.
constexpr bool isMainCharacterTemplate(int templateID) { return templateID < 1007; }

/// The short record of a partner. The main character is a partner too.
struct ItemBaseVO : BaseVO {
  static rt::Ref<ItemBaseVO> parse(DataStream& stream) { return wire::read<rt::Ref<ItemBaseVO>>(stream); }

  int id = 0;      ///< This partner.
  int itemid = 0;  ///< Its template.
  int quality = 0;
  int lineupLocation = LineupSlot::kNone;  ///< Not in the short wire form.

  void fields(auto& io) { io(itemid, id, quality); }
};

}  // namespace kesra
