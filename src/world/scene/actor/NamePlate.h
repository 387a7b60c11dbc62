#pragma once

#include <string>

#include "runtime/display/Filter.h"
#include "runtime/text/TextFormat.h"

namespace rt {
class TextBox;
}

namespace kesra {

/// Where a figure carries its name. `x` and `y` are the table's texts as they stand.
struct NamePlacement {
  std::string x, y;
  double width = 0;
};

/// The look of the names and titles over the figures, which the scene takes from its layout. It is stored boxed
/// under ModelKey::NAME_STYLE.
struct NameStyle {
  rt::TextFormat textFormat;
  rt::Filters filters;

  /// Leaves the field alone while no style is stored.
  static void applyStored(rt::TextBox& field);
};

}  // namespace kesra
