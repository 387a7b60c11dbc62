#pragma once

#include <map>
#include <vector>

#include "data/model/war/ForcesWarMessages.h"
#include "engine/display/Graph.h"
#include "runtime/core/Timer.h"
#include "ui/win/ChildPanel.h"

namespace kesra {
class MovieClip;
class StateImage;
class TextureAtlas;
}  // namespace kesra
namespace rt {
class Tween;
}

namespace kesra::forceswar {

/// The events of a round's playback.
inline constexpr char SHIP_DIE[] = "ship_die";
inline constexpr char FIGHT_OVER[] = "fight_over";

/// A fleet's engagement is settled: its faction and the one it fought.
struct ShipsDieEvent : rt::Event {
  static constexpr char DIE[] = "ships_die";
  ShipsDieEvent(int faction, int enemy) : Event(DIE, true, false), focesID(faction), enemyForcesID(enemy) {}
  int focesID, enemyForcesID;
};

/// A random whole number between -n and n, most often near 0.
int rand(double n);

/// The ship looks by level, and how many ships a sprite of a look stands for.
struct ShipLooks {
  static constexpr int kMostSprites = 100;
  ShipLooks();
  /// 0 when no row covers the level.
  int lookOf(int level) const;
  /// 0 for a look without a value.
  static int shipsPerSprite(int look);
  std::string imageOf(int look) const;

  std::map<int, int> looks;
  std::map<int, std::string> images;
};

class ShipsPanel;

/// One sprite of a group of ships.
class Ship : public Graph {
 public:
  Ship(int look, rt::Ref<ForcesWarShipVO> shipInfo, int faction, int enemy);

  void setLook(const rt::Ref<MovieClip>& clip);
  void goToFight(rt::Point target);
  void backHome(rt::Point home);
  void stopFight();
  /// Cancels every move, wait and clip.
  void clear();
  bool sunk() const { return sunk_; }
  int enemy() const { return enemy_; }
  /// Raises the sorting of the fleet's layer.
  static void sortShips(const rt::Ref<rt::Container>& layer);

 private:
  void arrived();
  void decide();
  void onExplosion(const rt::Ref<TextureAtlas>& atlas);
  void startExplosion();
  void onFrame();
  void placeExplosion();
  void reachedHome();
  void raise(const char* type);

  int look_, faction_, enemy_;
  rt::Ref<ForcesWarShipVO> shipInfo_;
  rt::Ref<MovieClip> lookClip_, explosion_;
  rt::Ref<StateImage> mark_;
  rt::Ref<rt::Tween> move_;
  rt::TimerId decision_, explosionStart_;
  int counter_ = 0;
  bool sunk_ = false, cleared_ = false, burning_ = false, framing_ = false;
};

/// One faction's fleet: its sprites, its engagements and its fight points toward the others.
class ShipsPanel : public Graph {
 public:
  struct Engagement {
    int faction = 0, enemy = 0;
    std::map<int, rt::Ref<ForcesWarShipVO>> groups;  ///< By look.
    std::vector<rt::Ref<Ship>> ships;
  };
  static constexpr rt::Millis kReturn{11000};

  explicit ShipsPanel(int faction) : faction_(faction) {}

  void initFightPoint(int enemy, rt::Point inMap);
  void playShips(Engagement engagement);
  void clearShip();
  /// The ships at the start of the first engagement against the faction, or -1.
  double getFightNum(int enemy) const;
  void stopFight(int enemy);

  const std::vector<Engagement>& engagements() const { return engagements_; }
  int pendingLoads() const { return pendingLoads_; }
  const ShipLooks* looks = nullptr;

 private:
  void createShip(std::size_t engagement, int look, const rt::Ref<ForcesWarShipVO>& group);
  void onShipDie(rt::Event& event);
  void returnHome();

  int faction_;
  std::map<int, rt::Point> fightPoints_;
  std::vector<Engagement> engagements_;
  int pendingLoads_ = 0;
  int generation_ = 0;
  rt::TimerId return_;
  bool returnPending_ = false;
};

/// The sea map: the three fleets at their homes, and a round played back on them.
class FightAnimation : public ChildPanel {
 public:
  void init(std::string_view key, const rt::Ref<LayoutDic>& parentDic) override;
  void playFight(const std::vector<rt::Ref<ForcesWarProcessVO>>& rounds);

  const rt::Ref<ShipsPanel>& fleet(int faction) const { return fleets_.at(static_cast<std::size_t>(faction - 1)); }
  const ShipLooks& looks() const { return looks_; }

 private:
  void onShipsDie(rt::Event& event);
  void onFightOver(rt::Event& event);

  ShipLooks looks_;
  std::vector<rt::Ref<ShipsPanel>> fleets_;
  /// A fleet that sets off after the others are done ends the playback a second time: only the first end goes on.
  bool overSeen_ = true;
};

}  // namespace kesra::forceswar
