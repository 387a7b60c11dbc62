#pragma once

#include "data/model/equip/EquipVO.h"

namespace rt {
class Node;
}

namespace kesra {
class BagTipsWin;
class Graph;
class TextField;
}  // namespace kesra

/// How the workshop's windows draw pieces and prices.
namespace kesra::equip::WorkshopLook {

/// The box's quality frame shows the piece's quality, and a copy of its loaded icon stands centred in it.
void showIcon(const rt::Ref<Graph>& box, const EquipVO& piece);
/// Stands a picture in the middle of the box's slot, drawn at the slot's size where it is larger, as an icon in the
/// small box of a row is; on the large screen it grows with the boxes, as far as the slot holds it.
void placeInSlot(const rt::Ref<Graph>& box, const rt::Ref<rt::Node>& picture);
/// Adds the box's quality frame, at the size of its slot where that is smaller than the frame.
void addFrame(const rt::Ref<Graph>& box);
/// Takes out the icon; the frame stays.
void clearIcon(const rt::Ref<Graph>& box);
/// Takes out the icon and puts the frame back to the bare one of an empty box.
void emptyBox(const rt::Ref<Graph>& box);
/// Silver is white and named "沙银", gold yellow and named "金币"; price and name take the colour.
void showCurrency(const rt::Ref<TextField>& price, const rt::Ref<TextField>& name, int cashType);
std::uint32_t currencyColour(int cashType);
/// The game's tip window; empty while the tips module has not started.
rt::Ref<BagTipsWin> tips();

}  // namespace kesra::equip::WorkshopLook
