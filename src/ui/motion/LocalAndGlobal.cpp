/*
 * Converts node positions through the node's parent and centres nodes on the stage, correcting for
 * the top left corner of the engine's view port. That corner is read anew on each call, so results
 * follow a view port that moves.
 */
#include "ui/motion/LocalAndGlobal.h"

#include "engine/FZObj.h"
#include "runtime/display/Container.h"

namespace kesra::LocalAndGlobal {
namespace {

rt::Point gameAreaOffset(bool raw = false) { return raw ? rt::Point{} : FZObj::getInstance()->viewPort.topLeft(); }

}  // namespace

rt::Point localToGlobal(const rt::Ref<rt::Node>& node, bool raw) {
  return node->parent()->localToGlobal(node->position()) - gameAreaOffset(raw);
}

rt::Point globalToLocal(const rt::Ref<rt::Node>& node, rt::Point point) {
  return node->parent()->globalToLocal(point) + gameAreaOffset();
}

// With a stage 1000 wide, a node 200 wide and an offset of 50, x becomes 400 - 50 = 350. Another
// axis name moves nothing.
void center(const rt::Ref<rt::Node>& node, std::string_view axis, bool raw) {
  const auto engine = FZObj::getInstance();
  const rt::Point offset = gameAreaOffset(raw);
  if (axis.empty() || axis == "w") node->setX((engine->stageWidth - node->width()) / 2 - offset.x);
  if (axis.empty() || axis == "h") node->setY((engine->stageHeight - node->height()) / 2 - offset.y);
}

}  // namespace kesra::LocalAndGlobal
