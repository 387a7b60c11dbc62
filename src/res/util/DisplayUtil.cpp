#include "res/util/DisplayUtil.h"

#include <algorithm>
#include <vector>

#include "engine/FZObj.h"
#include "engine/display/MovieClip.h"
#include "runtime/core/Text.h"
#include "runtime/display/Stage.h"

namespace kesra::DisplayUtil {

std::string getScreenSizeStr() {
  const auto engine = FZObj::getInstance();
  const auto [shorter, longer] = std::minmax(engine->stageWidth, engine->stageHeight);
  return rt::toText(rt::toInt(longer)) + "x" + rt::toText(rt::toInt(shorter));
}

void centerGraph(const rt::Ref<rt::Node>& node, const rt::Rect& area, std::string_view h, std::string_view v) {
  const rt::Rect own = node->bounds();
  if (h == "c") node->setX((area.width - node->width()) / 2 + area.x - own.x);
  if (v == "m") node->setY((area.height - node->height()) / 2 + area.y - own.y);
}

void clearGraph(const rt::Ref<rt::Container>& container, int start, int end) {
  if (end == -1) end = container->numChildren() - 1;
  std::vector<rt::Ref<rt::Node>> leaving;
  for (int i = start; i <= end; ++i) leaving.push_back(container->getChildAt(i));
  for (const auto& child : leaving) container->removeChild(child);
}

void clearItems(const rt::Ref<rt::Container>& container, std::string_view names) {
  for (const std::string& name : rt::text::split(names, ",")) {
    if (const auto child = container->getChildByName(name)) container->removeChild(child);
  }
}

rt::Ref<rt::Node> disableStage(const rt::Ref<rt::Stage>& stage) {
  const auto sheet = rt::make<Sprite>();
  sheet->graphics().beginFill(0xFF6600, 0);
  sheet->graphics().drawRect(0, 0, stage->stageWidth(), stage->stageHeight());
  sheet->graphics().endFill();
  stage->addChild(sheet);
  return sheet;
}

void discard(const rt::Ref<rt::Node>& node) {
  if (!node) return;
  node->detach();
  if (const auto clip = node.as<MovieClip>()) {
    FZObj::getInstance()->mJuggler->remove(clip);
    clip->dispose();
  }
}

}  // namespace kesra::DisplayUtil
