#pragma once

#include <string>

#include "data/model/BaseVO.h"
#include "runtime/core/Value.h"

namespace kesra {

/// The tip of an item in the guild's storehouse or of a mail's attachment. Both texts are markup.
struct TipsVOType4 : BaseVO {
  TipsVOType4(std::string name, std::string description)
      : Item_Name(std::move(name)), Item_Desc(std::move(description)) {}
  /// From a table row, or any other map with the two keys.
  explicit TipsVOType4(const rt::Value& source)
      : TipsVOType4(rt::toText(source["Item_Name"]), rt::toText(source["Item_Desc"])) {}

  std::string Item_Name;
  /// Each comma starts a line.
  std::string Item_Desc;
};

}  // namespace kesra
