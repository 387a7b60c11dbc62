#pragma once

#include <string_view>

#include "runtime/core/Callback.h"
#include "runtime/core/Value.h"

namespace kesra {

class Graph;

/// What a character's picture can be asked to play.
class IUnit {
 public:
  /// An atlas's XML (as `rt::Xml::toValue` gives it) and its bitmap. The frames play in the order of their names.
  using Bundle = rt::ValueList;
  using BlackScreen = rt::Callback<void(const rt::Ref<Graph>& panel)>;

  virtual ~IUnit() = default;

  virtual void move() = 0;
  virtual void attack() = 0;
  virtual void skill(std::string_view key) = 0;
  virtual void wait() = 0;
  virtual void win() = 0;
  virtual void dead() = 0;
  virtual void bruise() = 0;

  /// Loops under the character.
  virtual void showAngerStuffEffect(const Bundle& bundle) = 0;
  virtual void showSkillEffect(const Bundle& bundle) = 0;
  /// To the right of the character for side 1, else to the left.
  virtual void showBeHitEffect(const Bundle& bundle, int side) = 0;
  virtual void showBloodReturnEffect(const Bundle& bundle) = 0;
  virtual void showCritEffect(const Bundle& bundle) = 0;
  virtual void showShakeScreenEffect() = 0;
  virtual void showKickOffScreenEffect() = 0;
  virtual void showBlackScreenEffect(const BlackScreen& blackScreen, const rt::Ref<Graph>& panel) = 0;
};

}  // namespace kesra
