#include "journeys/gallery/GalleryWindows.h"

namespace kesra::test::gallery {
namespace {

constexpr std::string_view kNarrow = "800x480 960x540 960x640", kNarrower = "800x480 960x540 960x640 1024x768";
constexpr std::string_view kBelowWide = "800x480 960x540 960x640 1024x768 1136x640";

// clang-format off
constexpr SizeGap kGaps[] = {
    {"daily-bonus", Builds::Mouse, kNarrow, "the player head lies over the event buttons beside it"},
    {"faction-stake", Builds::Mouse, "800x480", "the faction war's entry does not open its three buttons"},
    {"faction-war", Builds::Mouse, "800x480", "the faction war's entry does not open its three buttons"},
    {"faction-war-map", Builds::Mouse, "800x480", "the faction war's entry does not open its three buttons"},
    {"faction-war-report", Builds::Mouse, "800x480", "the faction war's entry does not open its three buttons"},
    {"faction-war-stars", Builds::Mouse, "800x480", "the faction war's entry does not open its three buttons"},
    {"first-recharge", Builds::Mouse, kNarrower, "the player head lies over the event buttons beside it"},
    {"fishing", Builds::Mouse, "800x480", "the player head lies over the event buttons beside it"},
    {"jump", Builds::Mouse, kBelowWide, "the player head lies over the event buttons beside it"},
    {"log-book", Builds::Mouse, kNarrower, "the player head lies over the event buttons beside it"},
    {"vip-gift", Builds::Mouse, kNarrower, "the player head lies over the event buttons beside it"},
};
// clang-format on

}  // namespace

std::span<const SizeGap> sizeGaps() { return kGaps; }

}  // namespace kesra::test::gallery
