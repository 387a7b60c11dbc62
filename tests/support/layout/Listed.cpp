#include "support/layout/LayoutCheck.h"

namespace kesra::test::layout {
namespace {

// clang-format off

/// The game means these to look so.
constexpr Listed kOrdered[] = {
    {"", "", ""},
};

/// Flaws that the check finds and that are not mended yet. Mend one, then take its row out.
constexpr Listed kOpen[] = {
    {"", "", ""},
};

// clang-format on

}  // namespace

std::span<const Listed> orderedExceptions() { return kOrdered; }
std::span<const Listed> openFlaws() { return kOpen; }

}  // namespace kesra::test::layout
