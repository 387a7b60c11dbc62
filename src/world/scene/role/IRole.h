#pragma once

#include <optional>

#include "runtime/core/Callback.h"
#include "runtime/core/Geometry.h"

namespace kesra {

class BaseObject;

/// What the role layer files an object under.
enum class RoleKind { CurrentPlayer, OtherPlayer, Monster, Npc, Other };

/// Whatever the scene moves or calls on.
class IRole {
 public:
  /// Gets the id of the one who was called on.
  using Reached = rt::Callback<void(int id)>;

  virtual ~IRole() = default;

  virtual RoleKind type() const = 0;
  /// Walks in a straight line, whatever lies between; a walk under way is dropped without completing. The speed is in
  /// pixels a second, and each kind has one of its own.
  virtual void move(rt::Point point, rt::Callback<> onComplete = {}, std::optional<double> speed = {}) = 0;
  virtual void stopMove() = 0;
  /// `role` calls on this one: it walks up to an NPC or another player.
  virtual void call(const rt::Ref<BaseObject>& role, Reached callback) = 0;
};

}  // namespace kesra
