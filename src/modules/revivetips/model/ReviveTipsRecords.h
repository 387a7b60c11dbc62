#pragma once

#include <string>

#include "mdata/BasicVO.h"

namespace kesra::revivetips {

inline constexpr char CREATE[] = "ReviveTipsCreate";
inline constexpr char SHOW[] = "ReviveTipsShow";                  ///< Body: ReviveTipsShowVO.
inline constexpr char HIDE[] = "ReviveTipsHide";                  ///< Body: ReviveTipsShowVO of the owner.
inline constexpr char CHANGE_REVIVE_TIME[] = "ChangeReviveTime";  ///< Body: ReviveTimeVO.
inline constexpr char WIN[] = "ReviveTipsWin";

/// Opens the countdown for an owner; the button answers under `noteName`.
struct ReviveTipsShowVO : BasicVO {
  int closeTime = 0;  ///< Not drawn: only a time change draws.
  std::string noteName;
  std::string rootName;
};

/// The number to draw, from 0 to 999.
struct ReviveTimeVO : BasicVO {
  int closeTime = 0;
};

struct ReviveTipsResultVO : BasicVO {
  static constexpr int kPressed = 2;
  int type = 0;
};

}  // namespace kesra::revivetips
