#pragma once

#include "engine/display/Graph.h"
#include "world/scene/actor/IUnit.h"

namespace kesra {

/// A unit that plays nothing, for subclasses to fill in. Making a bare one throws.
class AUnitItem : public Graph, public IUnit {
 public:
  void move() override {}
  void attack() override {}
  void skill(std::string_view) override {}
  void wait() override {}
  void win() override {}
  void dead() override {}
  void bruise() override {}
  void showAngerStuffEffect(const Bundle&) override {}
  void showSkillEffect(const Bundle&) override {}
  void showBeHitEffect(const Bundle&, int) override {}
  void showBloodReturnEffect(const Bundle&) override {}
  void showCritEffect(const Bundle&) override {}
  void showShakeScreenEffect() override {}
  void showKickOffScreenEffect() override {}
  void showBlackScreenEffect(const BlackScreen&, const rt::Ref<Graph>&) override {}

 protected:
  void onMade() override;
};

}  // namespace kesra
