#pragma once

#include "world/scene/role/BaseObject.h"

namespace kesra {

class ActorGraph;

/// A scene object that is drawn as one character, whose animation rests while the object is hidden.
class Figure : public BaseObject {
 public:
  /// Empty for another player until its first update.
  const rt::Ref<ActorGraph>& character() const { return character_; }

  void setVisible(bool visible) override;
  void clear() override;

 protected:
  /// Adds it on top; pointer input goes to the figure as a whole.
  void setCharacter(const rt::Ref<ActorGraph>& character);
  /// Turns toward the point and plays the walking pose, without restarting it.
  void strideToward(rt::Point point);
  /// Walks there in that pose, and goes back to waiting before `onComplete` runs.
  void walkAndRest(rt::Point point, rt::Callback<> onComplete, double speed);

 private:
  void arrive();

  rt::Ref<ActorGraph> character_;
  rt::Callback<> onArrival_;
};

}  // namespace kesra
