#pragma once

#include <span>

#include "modules/newmainmenu/view/ButtonGate.h"

namespace kesra::newmainmenu {

/// The touch builds' folding menus. The rewards menu is built, but no button belongs to it.
enum class FoldingMenuId { Rewards, Activities, Daily };

/// One gated element of the secondary bar.
struct SecondarySlot {
  std::string_view key;
  ButtonGate gate;
};

/// The mouse build's two grids, each in its order, and what keeps its place there.
std::span<const SecondarySlot> eventSlots();
std::span<const SecondarySlot> smallSlots();
std::span<const SecondarySlot> fixedSlots();

/// The holiday button ends the grid of events. It has no gate: it shows in town only.
inline constexpr std::string_view kHolidaySlot = "GuoQingSP";

/// A button of a folding menu. While its hint shows, so does the hint of the folded menu.
struct MenuMember {
  std::string_view key;
  std::string_view hint = {};
};

/// A folding menu's widgets, and its buttons from top to bottom.
struct FoldingMenuKeys {
  std::string_view view, panel, hint;
  std::span<const MenuMember> members;
};

/// Indexed by FoldingMenuId.
std::span<const FoldingMenuKeys, 3> foldingMenuKeys();

/// Whether the event buttons gather in the folding menus: always in the touch builds, and in the mouse build on a
/// screen narrower than 1100, where its rows of ten would reach under the player's head or stand clear of it only
/// over the quay, the chat and the task tracer. The bar's layout folds them where this does.
bool foldsEventButtons();

}  // namespace kesra::newmainmenu
