#include "journeys/gallery/GalleryWindows.h"

namespace kesra::test::gallery {
namespace {

/// The low screens, where the event rows that would stand clear of the head reach the task tracer.
constexpr std::string_view kLow = "800x480 960x540";
constexpr std::string_view kUnderHead =
    "the player head lies over the event buttons beside it, and rows short enough to "
    "stand clear of it would reach down under the task tracer";

// clang-format off
constexpr SizeGap kGaps[] = {
    {"daily-bonus", Builds::Mouse, kLow, kUnderHead},
    {"first-recharge", Builds::Mouse, kLow, kUnderHead},
    {"fishing", Builds::Mouse, "800x480", kUnderHead},
    {"jump", Builds::Mouse, "960x540", kUnderHead},
    {"log-book", Builds::Mouse, kLow, kUnderHead},
    {"vip-gift", Builds::Mouse, "960x540", kUnderHead},
};
// clang-format on

}  // namespace

std::span<const SizeGap> sizeGaps() { return kGaps; }

}  // namespace kesra::test::gallery
