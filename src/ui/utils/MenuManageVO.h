#pragma once

#include <vector>

#include "mdata/BasicVO.h"

namespace kesra {

/// The screens, as keys of the table of scene buttons.
namespace MenuType {
inline constexpr int kTown = 0;
inline constexpr int kArena = 1;
inline constexpr int kTavern = 2;
inline constexpr int kWorldMap = 7;
inline constexpr int kStage = 8;
inline constexpr int kFactionWarFight = 9;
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
