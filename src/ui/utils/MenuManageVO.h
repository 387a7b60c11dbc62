#pragma once

#include <vector>

#include "mdata/BasicVO.h"

namespace kesra {

/// The screens, as keys of the table of scene buttons.
namespace MenuType {
inline constexpr int kTown = 0;
inline constexpr int kArena = 1;
inline constexpr int kTavern = 2;
/// The timed events' own screens: the world boss's and the guild boss's scene, the siege's, the island war's, and
/// a fight of any of them.
inline constexpr int kEventBoss = 3;
inline constexpr int kEventSiege = 4;
inline constexpr int kIslandWar = 6;
inline constexpr int kWorldMap = 7;
inline constexpr int kStage = 8;
inline constexpr int kFactionWarFight = 9;
inline constexpr int kEventFight = 10;
inline constexpr int kIdleFighting = 11;
inline constexpr int kTavernPartner = 12;
inline constexpr int kCrossServerWar = 13;
}  // namespace MenuType

/// Tells the main screen which screen the player is on, so that it shows that screen's buttons and bars.
class MenuManageVO : public BasicVO {
 public:
  explicit MenuManageVO(int screen = MenuType::kTown) : type(screen) {}
  int type;

  /// The screens entered, oldest first.
  static std::vector<int>& history();
  /// Announces a screen and leaves the history alone.
  static void sendMenuManage(int type);
  /// Enters or leaves a screen, and announces the one that is then on top.
  static void sendMenuManageAndPushToHistory(int type, bool entering = true);
  static void cleanHistory();
};

}  // namespace kesra
