#pragma once

#include <vector>

#include "engine/display/Sprite.h"

namespace kesra {
class Graph;
class MovieClipLoader;
}  // namespace kesra

namespace kesra::fight {

struct MsgBattleStartTeam;

/// The teams' ships. They lie in the scene behind the fight, where no pointer event reaches them.
class BattleShips : public Sprite {
 public:
  /// Does nothing for a team without a ship.
  void addShip(const MsgBattleStartTeam& team, bool left, int battleSceneType);
  /// Tells a ship's tip that the pointer, given in the battlefield's coordinates, is over it or has left.
  void mouseOnFrame(rt::Point pointer);
  /// A covered ship is never under the pointer: the tip that it shows leaves on the next frame.
  void setCovered(bool covered) { covered_ = covered; }
  /// The ships are stepped twice a second rather than played.
  void shipOnFrame();
  void dispose() override;

 private:
  struct Ship {
    rt::Ref<Graph> graph;
    rt::Ref<MovieClipLoader> clip;
    bool left = false;
    bool underPointer = false;

    bool isAt(rt::Point pointer) const;
  };

  std::vector<Ship> ships_;
  int frames_ = 0;
  bool covered_ = false;
};

}  // namespace kesra::fight
