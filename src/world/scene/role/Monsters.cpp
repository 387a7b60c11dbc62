/*
 * Runs a group of monsters as children of one fixed object. Filling the group sets its id, place
 * and record, then adds members at offsets from its origin. Once `autoMove` has started it, each
 * member loops through `wander`, arrival and `rest`, choosing the enemy's position over a random
 * point when the enemy is near enough. Distance triggers on the members feed the same loop or
 * report a hit. `closeMove` breaks the loop, and `clear` relies on it before letting the members
 * go.
 */
#include "world/scene/role/Monsters.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "data/model/vo/sheetvo/BattleSheets.h"
#include "data/utils/XMLHelper.h"
#include "world/scene/layer/GameSceneEvent.h"
#include "world/scene/layer/SceneMove.h"
#include "world/scene/role/Monster.h"

namespace kesra {
namespace {

// One place in the formation: the battle-data field that names its monster, and where it stands
// relative to the group's origin.
struct FormationSlot {
  int BattleDataTempVO::*monster;
  rt::Point offset;
};

/// From the back to the front.
constexpr FormationSlot kFormation[] = {
    {&BattleDataTempVO::MonsterData_M1, {-35, -58}}, {&BattleDataTempVO::MonsterData_D1, {55, -58}},
    {&BattleDataTempVO::MonsterData_F, {-136, -8}},  {&BattleDataTempVO::MonsterData_M2, {-6, -8}},
    {&BattleDataTempVO::MonsterData_D2, {104, -8}},  {&BattleDataTempVO::MonsterData_M3, {19, 57}},
    {&BattleDataTempVO::MonsterData_D3, {159, 57}},
};

// Marks a place in the line-up that has no monster.
constexpr int kEmptySlot = -1;
constexpr int kLeastMoveScope = 10;
/// Added to a member's enmity scope.
constexpr int kChaseMargin = 100;
constexpr int kMostDraws = 32;

}  // namespace

Monsters::Monsters(int battleDataID, std::optional<rt::Point> point, int scope, int enmityScope) : moveScope(scope) {
  // Without a positive id and a point the group starts empty, and its creator fills it later.
  if (battleDataID > 0 && point) addMonsters(battleDataID, *point, scope, enmityScope);
  addMouseEvent({.press = swallow,
                 .release = {this, &Monsters::onRelease},
                 .click = swallow,
                 .move = swallow,
                 .over = swallow,
                 .out = swallow});
}

void Monsters::onRelease() { emit(GameSceneRoleEvent::CURRNET_PLAYER_STOP_MOVE, true); }

rt::Value Monsters::field(std::string_view name) const {
  return name == "MonsterData_ID" ? rt::Value(id_) : rt::Value();
}

void Monsters::addMonster(int monsterID, std::optional<rt::Point> point, int enmityScope) {
  addChild(members_.emplace_back(rt::make<Monster>(monsterID, point, enmityScope)));
}

void Monsters::addMonsterByPartner(int monsterID, int battleDataID, rt::Point point, int scope, int enmityScope) {
  standAs(battleDataID, point, scope);
  addMonster(monsterID, {}, enmityScope);
}

void Monsters::addMonsters(int battleDataID, rt::Point point, int scope, int enmityScope) {
  standAs(battleDataID, point, scope);
  const auto lineUp = record_.as<BattleDataTempVO>();
  // Without a battle-data row the group stays empty, though its id, position and scope are already
  // set.
  if (!lineUp) return;
  for (const auto& [monster, offset] : kFormation) {
    if ((*lineUp).*monster != kEmptySlot) addMonster((*lineUp).*monster, offset, enmityScope);
  }
}

void Monsters::standAs(int battleDataID, rt::Point point, int scope) {
  id_ = battleDataID;
  moveScope = scope;
  setPoint(point);
  record_ = XMLHelper::readRow<BattleDataTempVO>(battleDataID);
}

void Monsters::setEnemy(const rt::Ref<BaseObject>& role, Hit hit, int distance, TriggerMode mode, int backID) {
  enemy_ = role;
  backID_ = backID;
  // The trigger radius can be wider than the hit distance, so this tells the two apart. With
  // distance 100 and enmity scope 50 the trigger fires at 150: a member 130 away goes on to chase,
  // one within 100 reports the hit. It reads `enemy_` when it runs, so it also works after
  // `replaceEnemy`.
  const auto onNear = [this, hit, distance](const rt::Ref<BaseObject>& member) {
    if (!enemy_ || !member->hitTestDistance(enemy_, distance)) return wander(member.cast<Monster>());
    hit(id_, rt::toInt(enemy_->field("roleID")), backID_);
  };
  // Members added after this call get no trigger, so fill the group first.
  for (const auto& member : members_) {
    member->addDistanceTrigger(role, {this, onNear}, std::max(distance, member->enmityScope + kChaseMargin), mode);
    wander(member);
  }
}

void Monsters::removeEnemy(const rt::Ref<BaseObject>& role) {
  enemy_.reset();
  for (const auto& member : members_) member->removeDistanceTrigger(role);
}

void Monsters::replaceEnemy(const rt::Ref<BaseObject>& oldRole, const rt::Ref<BaseObject>& newRole) {
  if (!enemy_) return;
  // The hit callback, the distances and the back id of the old enemy stay in force.
  enemy_ = newRole;
  for (const auto& member : members_) member->replaceDistanceTriggerTarget(oldRole, newRole);
}

void Monsters::autoMove() {
  if (wandering_ || moveScope < kLeastMoveScope) return;
  wandering_ = true;
  for (const auto& member : members_) wander(member);
}

void Monsters::closeMove() {
  // The flag drops first, so a `wander` call that still comes in returns at once. Cancelling the
  // rests keeps a timer from setting a stopped member walking again.
  if (!std::exchange(wandering_, false)) return;
  for (const auto& [member, rest] : std::exchange(rests_, {})) rt::cancel(rest);
  for (const auto& member : members_) member->stopMove();
}

void Monsters::wander(const rt::Ref<Monster>& member) {
  if (!wandering_ || moveScope < kLeastMoveScope) return;
  // A trigger can call this during a rest; without the cancel, the old timer would later cut into
  // the new walk.
  rt::cancel(rests_[member.get()]);
  const bool chases = enemy_ && member->hitTestDistance(enemy_, member->enmityScope + kChaseMargin);
  // Members move in the group's coordinates, so the enemy's position is converted: group at (500,
  // 300) and enemy at (560, 320) give (60, 20). The callback is kept by the member itself, and a
  // strong reference in it would keep the member alive.
  member->move(chases ? enemy_->position() - position() : randomPoint(),
               {this, [this, arrived = rt::Weak(member)] { rest(arrived); }});
}

void Monsters::rest(const rt::Ref<Monster>& member) {
  // About half the arrivals lead straight into another walk; the others wait up to ten seconds.
  if (rt::random() > 0.5) return wander(member);
  rests_[member.get()] = rt::after(10s * rt::random(), {this, [this, rested = rt::Weak(member)] { wander(rested); }});
}

rt::Point Monsters::randomPoint() const {
  const bool standsOnGround = isWalkable({});
  for (int draw = 0; draw < kMostDraws; ++draw) {
    const double angle = 2 * std::numbers::pi * rt::random();
    const rt::Point candidate = rt::Point{std::cos(angle), std::sin(angle)} * moveScope;
    // When the group's own origin is not walkable, members keep to a horizontal line through it:
    // scope 60 and an angle of 60 degrees give (30, 0).
    if (!standsOnGround) return {candidate.x, 0};
    if (isWalkable(candidate)) return candidate;
  }
  // If no draw hits walkable ground, the member goes to the group's origin, which was found
  // walkable above.
  return {};
}

bool Monsters::isWalkable(rt::Point offset) const {
  // Without a `sceneMove` nothing counts as walkable, which leads `randomPoint` to the horizontal
  // line.
  return sceneMove && sceneMove->hittest(x() + offset.x, y() + offset.y, parent());
}

void Monsters::clear() {
  // The rest timers are keyed by raw member pointers, so they are cancelled while the members
  // still exist. The zero scope then keeps `wander` from starting anything.
  closeMove();
  moveScope = 0;
  for (const auto& member : std::exchange(members_, {})) {
    member->clear();
    member->detach();
  }
  BaseObject::clear();
}

}  // namespace kesra
