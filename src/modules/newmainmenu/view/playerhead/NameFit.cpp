/*
 * Shrinks a name's font one unit at a time until the text fits its field or the smallest allowed
 * size is reached.
 */
#include "modules/newmainmenu/view/playerhead/NameFit.h"

#include <cmath>

#include "engine/text/TextField.h"

namespace kesra::newmainmenu {
namespace {

constexpr double kSmallestShare = 0.6, kFieldGutters = 4;

}  // namespace

void fitName(TextField& name) {
  const double room = name.width() - kFieldGutters;
  const auto size = name.defaultTextFormat().size;
  // Without a default size there is nothing to scale from, and the name is left as it is.
  if (!size || name.textWidth() <= room) return;
  // A size of 14 gives 8.4, rounded up to 9, so sizes 13 down to 9 are tried. A name still too
  // wide at 9 stays at 9.
  const double smallest = std::ceil(*size * kSmallestShare);
  for (double smaller = *size - 1; smaller >= smallest && name.textWidth() > room; --smaller) {
    name.setTextFormat({.size = smaller});
  }
}

}  // namespace kesra::newmainmenu
