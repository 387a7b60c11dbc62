#include <initializer_list>

#include "journeys/gallery/GalleryWindows.h"

namespace kesra::test::gallery {
namespace {

/// A list, not an array, so that it may stand empty.
const std::initializer_list<SizeGap> kGaps = {};

}  // namespace

std::span<const SizeGap> sizeGaps() { return {kGaps.begin(), kGaps.end()}; }

}  // namespace kesra::test::gallery
