/*
 * Ties each balance of the character record to the widgets, tip label and colour that present it,
 * so that code dealing with the currencies can loop over one table.
 */
#pragma once

#include <array>
#include <string_view>

#include "data/model/role/CMD_MSG_ROLE_DATA.h"

namespace kesra::newmainmenu {

/// One of the balances that the head shows.
struct Currency {
  // A pointer to member: applied to a record, it yields that record's own property, so the table
  // itself holds no amounts.
  rt::Property<double> CMD_MSG_ROLE_DATA::*amount;
  std::string_view figure, icon;  ///< Widget keys.
  std::string_view tipLabel;
  std::uint32_t color;
};

// NewPlayerHeadWnd::layoutKey() searches this table too, so a widget key listed here is redirected
// into the wallet outside the web build.
inline constexpr std::array<Currency, 3> kCurrencies{{
    {&CMD_MSG_ROLE_DATA::giftGold, "playerHead.cashText", "playerHead.goldBar", "礼金：", 0xFFFF00},
    {&CMD_MSG_ROLE_DATA::silver, "playerHead.txtTelm", "playerHead.telm", "沙银：", 0xFFFFFF},
    {&CMD_MSG_ROLE_DATA::gold, "playerHead.textGB", "playerHead.cashIcon", "金币：", 0xFFFF00},
}};

}  // namespace kesra::newmainmenu
