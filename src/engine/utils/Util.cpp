/*
 * Helps widgets with layout glows, packed data, teardown and drawing. The functions keep no state
 * between calls; the teardown calls itself for nested engine sprites, so those are emptied from
 * the inside out.
 */
#include "engine/utils/Util.h"

#include <algorithm>

#include "engine/display/Sprite.h"
#include "runtime/codec/Xml.h"
#include "runtime/core/Log.h"
#include "runtime/core/Text.h"

namespace kesra {

rt::Filters Util::createFilters(const rt::Xml& item) {
  if (item.integer("gblur") != 1) return {};
  const auto values = rt::text::split(item.attr("gblurvalue"), ",");
  // Five values are required; a sixth, the quality, becomes 1 when absent or empty.
  if (values.size() < 5) return {};
  return {rt::GlowFilter{.color = rt::toUint(values[0]),
                         .alpha = rt::toNumber(values[1]),
                         .blurX = rt::toNumber(values[2]),
                         .blurY = rt::toNumber(values[3]),
                         .strength = rt::toNumber(values[4]),
                         .quality = values.size() > 5 && !values[5].empty() ? rt::toInt(values[5]) : 1}};
}

rt::Bytes Util::decode(rt::ByteView packed) {
  constexpr std::size_t kHeadSize = 9;
  // The minimum keeps the offset within the data: 12 bytes leave 3, and 9 or fewer leave none.
  const rt::ByteView body = packed.subspan(std::min(kHeadSize, packed.size()));
  return {body.begin(), body.end()};
}

void Util::disposeComponent(const rt::Ref<rt::Container>& sprite) {
  // Through the overridable operations: a window that reroutes its children means those.
  std::vector<rt::Ref<rt::Node>> children;
  // Collected up front because detaching below changes the child list, and walking it by index
  // would then skip children.
  for (int index = 0; index < sprite->numChildren(); ++index) children.push_back(sprite->getChildAt(index));

  for (const auto& child : children) {
    if (const auto inner = child.as<Sprite>()) disposeComponent(inner);
    if (const auto disposable = child.as<IDataVO>()) {
      // Caught per child, so that the detach below still runs and the remaining siblings get their
      // turn.
      try {
        disposable->dispose();
      } catch (const std::exception& error) {
        rt::log(error.what());
      }
    }
    child->detach();
  }
}

void Util::fillRect(rt::Graphics& pen, const rt::Rect& area, std::uint32_t color, double alpha) {
  pen.beginFill(color, alpha);
  pen.drawRect(area.x, area.y, area.width, area.height);
  pen.endFill();
}

}  // namespace kesra
