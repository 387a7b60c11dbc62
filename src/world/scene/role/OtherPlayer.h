#pragma once

#include "runtime/core/Timer.h"
#include "world/scene/role/Player.h"

namespace kesra {

struct CMD_MSG_RESTPLAYER_COORD;

/// Another player's figure. It appears with its first update and walks to where each later one puts it.
class OtherPlayer : public Player {
 public:
  /// A pushed position in this build's scene: the touch builds' ground lies lower than the mouse build's.
  static rt::Point serverPointToLocalPoint(rt::Point point);

  /// With a record, it updates itself within half a second.
  explicit OtherPlayer(const rt::Ref<CMD_MSG_RESTPLAYER_COORD>& record = {});

  rt::Ref<CMD_MSG_RESTPLAYER_COORD> record() const;
  rt::Value field(std::string_view name) const override;
  void update(const rt::Ref<CMD_MSG_RESTPLAYER_COORD>& latest);
  void click(const PointerHandler& handler) { on(rt::Click, handler); }

  RoleKind type() const override { return RoleKind::OtherPlayer; }
  void move(rt::Point point, rt::Callback<> onComplete = {}, std::optional<double> speed = {}) override;
  void call(const rt::Ref<BaseObject>& role, Reached callback) override;
  void clear() override;

 protected:
  void onMade() override;

 private:
  void appear();
  void onCharacterLoaded();
  void onRelease(rt::PointerEvent& event);
  void onClick(rt::PointerEvent& event);

  rt::TimerId firstUpdate_;
};

}  // namespace kesra
