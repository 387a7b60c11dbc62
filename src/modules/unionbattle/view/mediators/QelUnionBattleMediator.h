#pragma once

#include "ui/basic/BasicMediator.h"

namespace kesra::unionbattle {

class UnionBattlePanel;

/// Opens, feeds and closes the battle window, and leaves it for a replay and comes back.
class QelUnionBattleMediator : public BasicMediator {
 public:
  static constexpr char NAME[] = "QelUnionBattleMediator";

  explicit QelUnionBattleMediator(const rt::Ref<UnionBattlePanel>& panel);
};

/// The ship looks and effects that the duels draw. A fight empties the registry, so this is done again after one.
void registerShipAnimations();

}  // namespace kesra::unionbattle
