#pragma once

#include "world/scene/role/Figure.h"

namespace kesra {

/// One member of a monster group. Its `obj` is its tip: a TipDataVO around a MonsterTipVO.
class Monster : public Figure {
 public:
  /// Throws when neither monster table has the id.
  explicit Monster(int monsterID, std::optional<rt::Point> point = {}, int scope = 0)
      : enmityScope(scope), monsterID_(monsterID), start_(point) {}

  /// It chases an enemy within this many pixels plus 100.
  int enmityScope;

  /// Both are kept for later while the picture or its bar is loading.
  void addHP();
  void setHP(int percentLost);
  void clearHP();

  /// Takes a `Facing`.
  void dirct(int direction);
  void move(rt::Point point, rt::Callback<> onComplete = {}, std::optional<double> speed = {}) override;
  void stopMove() override;

 protected:
  void onMade() override;

 private:
  void onCharacterLoaded();
  void onLifeBarLoaded();

  int monsterID_;
  std::optional<rt::Point> start_;
  rt::Value row_;
  bool loaded_ = false;
  bool showsHP_ = false;
  std::optional<int> hp_;
};

}  // namespace kesra
