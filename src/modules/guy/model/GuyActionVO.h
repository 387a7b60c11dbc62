#pragma once

#include <string>
#include <vector>

#include "data/model/vo/sheetvo/RecruitSheets.h"
#include "mdata/MessageVO.h"
#include "modules/guy/model/GuyMessages.h"
#include "runtime/core/Callback.h"

namespace kesra::guy {

using ShopList = std::vector<rt::Ref<PartnerShopExtVO>>;

/// The body of the tavern's own notifications: what a show asks for, or what an update carries to one window.
struct GuyActionVO : BasicVO {
  /// Of a show: 1 the drinking bout's guests, 2 a partner's details; of "ActionNotification", 4 asks for the shop.
  int showType = 0;
  /// Called by the detail window when it is dismissed.
  rt::Callback<> onRemoveBack;
  /// The window that an update is for.
  std::string winName;
  /// The whole shop (action 1) or the guests of a bout (show 1).
  ShopList partnerShoList;
  /// The partner of the detail window.
  rt::Ref<PartnerShopExtVO> psv;
  /// The partner states of reply 20215 (action 2).
  std::vector<MessageVO20215::PartnerState> list;
  /// What an update carries; see GuyAction.
  int actionType = 0;
  /// With action 5: whether the list window's list and buttons take input.
  bool canClick = false;
  /// The reply of actions 3, 6, 7 and 8.
  rt::Ref<MessageVO> messageVO;
};

/// The values of `showType`.
namespace GuyShow {
inline constexpr int kAction = 1, kDetail = 2, kShopList = 4;
}

/// The values of `actionType`.
namespace GuyAction {
inline constexpr int kShopList = 1;      ///< To the list: the shop entries.
inline constexpr int kStates = 2;        ///< To the list: reply 20215.
inline constexpr int kHireReply = 3;     ///< To the detail window: reply 20219.
inline constexpr int kHired = 4;         ///< To the list: the partner opened last is hired.
inline constexpr int kControls = 5;      ///< To the list: `canClick`.
inline constexpr int kBanquetReply = 6;  ///< To the list: reply 20216.
inline constexpr int kDrinkReply = 7;    ///< To the action window: reply 20218.
inline constexpr int kBoutReply = 8;     ///< To the list: reply 20217.
}  // namespace GuyAction

}  // namespace kesra::guy
