#pragma once

#include <string_view>

namespace kesra::crossserverwar {

/// Hides the bracket and the report `reportType`, puts the war's battle scene behind the fight, and hands the fight
/// to the fight module, which sends `release` when the playback is over.
void startReplay(std::string_view reportType, double fightID, std::string_view release);

/// The war's battle scene behind a replay, with the walking figures and the portal hidden. The faction war's replays
/// use it too.
void showBattleScene();

}  // namespace kesra::crossserverwar
