#pragma once

#include "runtime/core/Object.h"

namespace kesra {

class ListPanelItem;
struct RankRow;

/// The left half of a ranking row that every ranking window shares: the place in one or two digit pictures, the name
/// in its quality's colour, the faction mark, the guild and the level. Names are shown as text.
void showRankRowHead(const rt::Ref<ListPanelItem>& cell, const RankRow& row);

}  // namespace kesra
