#pragma once

#include <string>

#include "data/model/vo/sheetvo/SheetRecord.h"

namespace kesra::sundry {

/// One offer of the cycle shop or of the points shop: a row of `ItemSystem_CycleShop`.
struct CycleShopVO : SheetRecord<CycleShopVO> {
  SHEET("ItemSystem_CycleShop");

  SHEET_COLUMN(int, Shop_ID);  // the tab
  SHEET_COLUMN(int, Activty_ID);
  SHEET_COLUMN(int, Shop_Type);  // 1: the window asks when the activity runs
  SHEET_COLUMN(int, Item_ID);
  SHEET_COLUMN(int, Goods_ID);
  SHEET_COLUMN(double, Price);
  SHEET_COLUMN(double, OcPrice);  // shown in place of the price, without discount, when above 0
  SHEET_COLUMN(int, Money_Type);
  SHEET_COLUMN(int, IsRebate);
  SHEET_COLUMN(int, Hot_Tags);
  SHEET_COLUMN(int, Sells_Times);  // -1 for no cap
  SHEET_COLUMN(int, Sells_Count);  // -1 for no cap; any other value fixes the quantity
  SHEET_COLUMN(int, Partner_Flag);

  bool isLimited() const { return Sells_Count != -1; }
};

/// The currencies that an offer may cost.
namespace ShopMoney {

/// The word after an amount; empty for an unknown kind.
std::string word(int moneyType);
/// What the player may pay with in that kind; 0 for an unknown kind.
double purse(int moneyType);
/// An amount and its word: 170 and "沙银".
std::string costText(double price, double factor, int count, int moneyType);
/// How many the purse buys at that factor, within the offer's caps, saturated at the largest 32-bit count.
int maxCount(const CycleShopVO& offer, double factor);

}  // namespace ShopMoney

}  // namespace kesra::sundry
