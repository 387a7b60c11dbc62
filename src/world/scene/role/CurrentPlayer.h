#pragma once

#include "world/scene/role/Player.h"

namespace kesra {

/// The player's own figure. There is one for each look, kept for as long as the app runs.
class CurrentPlayer : public Player {
 public:
  /// `onComplete` runs once the character is loaded, perhaps before this returns.
  static rt::Ref<CurrentPlayer> create(int partnerID, rt::Callback<> onComplete = {});

  /// Use `create`.
  CurrentPlayer(int partnerID, rt::Callback<> onComplete) : partnerID_(partnerID), onComplete_(std::move(onComplete)) {}

  /// Where the latest walk began.
  rt::Point upSitePoint;

  /// Takes the character into use.
  void init() override;
  const rt::Ref<ActorGraph>& getPlayer() const { return character(); }
  rt::Value field(std::string_view name) const override;

  /// Goes to the start point, which a given point replaces first.
  void initPoint(std::optional<rt::Point> point = {});
  const std::optional<rt::Point>& getInitPoint() const { return initPoint_; }

  RoleKind type() const override { return RoleKind::CurrentPlayer; }
  /// The walking pose lasts until `stopMove`.
  void move(rt::Point point, rt::Callback<> onComplete = {}, std::optional<double> speed = {}) override;
  void stopMove() override;
  /// A straight walk as well.
  void searchRouteAndMove(const rt::Ref<BaseObject>& object, rt::Callback<> onComplete = {},
                          std::optional<double> speed = {});
  /// Takes a `Facing`.
  void dirct(int direction);

 protected:
  void onMade() override;

 private:
  void onCharacterLoaded();
  void showQuality(std::uint32_t quality);

  int partnerID_;
  rt::Callback<> onComplete_;
  std::optional<rt::Point> initPoint_;
};

}  // namespace kesra
