#pragma once

#include <map>

#include "runtime/core/Timer.h"
#include "world/scene/role/BaseObject.h"

namespace kesra {

class Monster;

/// A monster group. The group stays where it is; its members wander around it, chase its enemy and report a touch.
class Monsters : public BaseObject {
 public:
  /// Gets the group's id, the enemy's character id, and the back id that came with the enemy.
  using Hit = rt::Callback<void(int id, int roleID, int backID)>;

  /// With a battle-data id and a point, it fills its formation.
  explicit Monsters(int battleDataID = 0, std::optional<rt::Point> point = {}, int scope = 0, int enmityScope = 0);

  /// The wandering radius; below 10 the members neither wander nor chase.
  int moveScope;
  // The creator's own.
  int monsterFlag = 0, monsterOrder = 0;

  /// The battle-data id.
  int id() const { return id_; }
  rt::Value field(std::string_view name) const override;
  const std::vector<rt::Ref<Monster>>& getMonsterInstanceList() const { return members_; }

  /// The point is counted from the group's origin.
  void addMonster(int monsterID, std::optional<rt::Point> point = {}, int enmityScope = 0);
  /// A group of one.
  void addMonsterByPartner(int monsterID, int battleDataID, rt::Point point, int scope, int enmityScope = 0);
  /// The whole line-up of the battle data, in formation.
  void addMonsters(int battleDataID, rt::Point point, int scope, int enmityScope = 0);

  /// `hit` runs when a member comes within `distance` of the role.
  void setEnemy(const rt::Ref<BaseObject>& role, Hit hit, int distance = 100, TriggerMode mode = TriggerMode::Once,
                int backID = 0);
  void removeEnemy(const rt::Ref<BaseObject>& role);
  /// Does nothing for a group without an enemy.
  void replaceEnemy(const rt::Ref<BaseObject>& oldRole, const rt::Ref<BaseObject>& newRole);

  /// Starts and ends the wandering.
  void autoMove();
  void closeMove();

  RoleKind type() const override { return RoleKind::Monster; }
  void move(rt::Point, rt::Callback<> = {}, std::optional<double> = {}) override {}
  void clear() override;

 private:
  void standAs(int battleDataID, rt::Point point, int scope);
  void wander(const rt::Ref<Monster>& member);
  void rest(const rt::Ref<Monster>& member);
  rt::Point randomPoint() const;
  bool isWalkable(rt::Point offset) const;
  void onRelease();

  int id_ = 0;
  std::vector<rt::Ref<Monster>> members_;
  std::map<const Monster*, rt::TimerId> rests_;
  bool wandering_ = false;
  rt::Weak<BaseObject> enemy_;
  int backID_ = 0;
};

}  // namespace kesra
