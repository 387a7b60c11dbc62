/*
 * Keeps one stage-sized cover per name in the root, drawn for the stage's size at the time of the
 * call.
 */
#include "world/effect/RectMask.h"

#include "runtime/display/Graphics.h"
#include "runtime/display/Stage.h"

namespace kesra {

void RectMask::add(const std::string& name, const rt::Rect& hole) {
  remove(name);
  const auto cover = rt::make<rt::Container>();
  cover->setAlpha(0);
  cover->graphics().beginFill(0xFF0000);
  cover->graphics().drawRect(0, 0, rt::stage()->stageWidth(), rt::stage()->stageHeight());
  // Drawn within the same fill, the second rectangle is left out of the first.
  cover->graphics().drawRect(hole.x, hole.y, hole.width, hole.height);
  cover->graphics().endFill();
  root_->addChild(cover);
  covers_[name] = cover;
}

void RectMask::remove(const std::string& name) {
  // An unknown name extracts nothing, which lets add call this without a check.
  if (const auto entry = covers_.extract(name)) entry.mapped()->detach();
}

}  // namespace kesra
