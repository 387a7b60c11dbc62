/*
 * Ties a character's animation to the movement of its scene object. `walkAndRest` stores the
 * callback, starts the pose and hands the displacement to BaseObject, which reports back to
 * `arrive`.
 */
#include "world/scene/role/Figure.h"

#include "world/scene/actor/ActorGraph.h"

namespace kesra {

void Figure::setCharacter(const rt::Ref<ActorGraph>& character) {
  character_ = character;
  setMouseChildren(false);
  addChild(character);
}

void Figure::setVisible(bool visible) {
  if (character_) visible ? character_->play() : character_->stop();
  BaseObject::setVisible(visible);
}

void Figure::clear() {
  if (character_) {
    character_->stop();
    character_->clear();
  }
  BaseObject::clear();
}

void Figure::strideToward(rt::Point point) {
  if (!character_) return;
  if (const auto facing = facingToward(point)) character_->face(*facing);
  if (character_->movieState != UnitGraph::kMoving) character_->move();
}

void Figure::walkAndRest(rt::Point point, rt::Callback<> onComplete, double speed) {
  // A new walk overwrites the callback of one still under way, which therefore does not run.
  onArrival_ = std::move(onComplete);
  strideToward(point);
  BaseObject::move(point, {this, &Figure::arrive}, speed);
}

void Figure::arrive() {
  if (character_) character_->wait();
  // The member is emptied before the callback runs, so a callback that starts the next walk can
  // store its own.
  std::exchange(onArrival_, {})();
}

}  // namespace kesra
