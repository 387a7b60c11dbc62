#pragma once

#include "data/model/equip/EquipVO.h"

namespace kesra {
class BagTipsWin;
class Graph;
class TextField;
}  // namespace kesra

/// How the workshop's windows draw pieces and prices.
namespace kesra::equip::WorkshopLook {

/// The box's quality frame shows the piece's quality, and a copy of its loaded icon stands centred in it.
void showIcon(const rt::Ref<Graph>& box, const EquipVO& piece);
/// Takes out the icon; the frame stays.
void clearIcon(const rt::Ref<Graph>& box);
/// Silver is white and named "沙银", gold yellow and named "金币"; price and name take the colour.
void showCurrency(const rt::Ref<TextField>& price, const rt::Ref<TextField>& name, int cashType);
std::uint32_t currencyColour(int cashType);
/// The game's tip window; empty while the tips module has not started.
rt::Ref<BagTipsWin> tips();

}  // namespace kesra::equip::WorkshopLook
