#include "world/scene/layer/BaseLayer.h"

#include <algorithm>
#include <cmath>

#include "engine/FZObj.h"

namespace kesra {
namespace {

/// Where a layer that is larger than the screen lies along one axis. In a scene that cannot scroll, it does not either.
double scrolledTo(double focus, double layer, double scene, double screen) {
  const double range = layer - screen;
  const double parallax = scene > screen ? range / (scene - screen) : 0;
  return std::clamp(std::trunc(-(focus - std::floor(screen / 2)) * parallax), -range, 0.0);
}

}  // namespace

void BaseLayer::scenePointCenter(rt::Point point, double) {
  if (size_.width == 0 || size_.height == 0) return;
  const FZObj& screen = *FZObj::getInstance();
  if (size_.width > screen.stageWidth) setX(scrolledTo(point.x, size_.width, sceneSize_.width, screen.stageWidth));
  if (size_.height > screen.stageHeight) setY(scrolledTo(point.y, size_.height, sceneSize_.height, screen.stageHeight));
}

}  // namespace kesra
