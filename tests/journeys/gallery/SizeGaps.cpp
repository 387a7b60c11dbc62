#include "journeys/gallery/GalleryWindows.h"

namespace kesra::test::gallery {
namespace {

constexpr std::string_view kNarrow = "800x480 960x540 960x640", kNarrower = "800x480 960x540 960x640 1024x768";
constexpr std::string_view kBelowWide = "800x480 960x540 960x640 1024x768 1136x640";

// clang-format off
constexpr SizeGap kGaps[] = {
    {"arena-fight", Builds::Touch, kNarrow, "the arena's row of challengers runs past the screen's right edge"},
    {"arena-fight", Builds::Mouse, kNarrow, "the arena's row of challengers runs past the screen's right edge"},
    {"arena-ranking", Builds::Both, kNarrow, "the arena's ranking button stands past the screen's right edge"},
    {"arena-rewards", Builds::Touch, kNarrow, "the arena's reward button stands past the screen's right edge"},
    {"aura", Builds::Mouse, "800x480", "the main menu's bar starts left of the screen, its 罡劲 button with it"},
    {"daily-bonus", Builds::Mouse, kNarrow, "the player head lies over the event buttons beside it"},
    {"faction-stake", Builds::Mouse, "800x480", "the faction war's entry does not open its three buttons"},
    {"faction-war", Builds::Mouse, "800x480", "the faction war's entry does not open its three buttons"},
    {"faction-war-map", Builds::Mouse, "800x480", "the faction war's entry does not open its three buttons"},
    {"faction-war-report", Builds::Mouse, "800x480", "the faction war's entry does not open its three buttons"},
    {"faction-war-stars", Builds::Mouse, "800x480", "the faction war's entry does not open its three buttons"},
    {"feast", Builds::Mouse, kNarrower, "the main menu's bar starts left of the screen, its feast button with it"},
    {"fight-result", Builds::Touch, kNarrow, "the arena's row of challengers runs past the screen's right edge"},
    {"fight-result", Builds::Mouse, kNarrow, "the arena's row of challengers runs past the screen's right edge"},
    {"first-recharge", Builds::Mouse, kNarrower, "the player head lies over the event buttons beside it"},
    {"fishing", Builds::Mouse, "800x480", "the player head lies over the event buttons beside it"},
    {"friends", Builds::Mouse, kNarrow, "the main menu's bar starts left of the screen, its 好友 button with it"},
    {"island-war-fight", Builds::Both, kBelowWide, "the island war's crew list does not open its choices"},
    {"jump", Builds::Mouse, kBelowWide, "the player head lies over the event buttons beside it"},
    {"log-book", Builds::Mouse, kNarrower, "the player head lies over the event buttons beside it"},
    {"other-player", Builds::Mouse, kNarrow, "the main menu's bar starts left of the screen, its 好友 button with it"},
    {"player-menu", Builds::Mouse, kNarrow, "the main menu's bar starts left of the screen, its 好友 button with it"},
    {"private-chat", Builds::Mouse, kNarrow, "the main menu's bar starts left of the screen, its 好友 button with it"},
    {"siege-fight", Builds::Mouse, "800x480 960x540", "the task tracer lies over the siege's button"},
    {"tasks", Builds::Mouse, "800x480", "the main menu's 任务 button stands off the screen"},
    {"tavern", Builds::Both, kNarrow, "the tavern keeper stands past the screen's left edge, where the town's camera leaves him on a narrow screen"},
    {"tavern-bout", Builds::Both, kNarrow, "the tavern keeper stands past the screen's left edge, where the town's camera leaves him on a narrow screen"},
    {"tavern-partner", Builds::Both, kNarrow, "the tavern keeper stands past the screen's left edge, where the town's camera leaves him on a narrow screen"},
    {"vip-gift", Builds::Mouse, kNarrower, "the player head lies over the event buttons beside it"},
};
// clang-format on

}  // namespace

std::span<const SizeGap> sizeGaps() { return kGaps; }

}  // namespace kesra::test::gallery
