#pragma once

#include <array>
#include <vector>

#include "runtime/core/Value.h"

namespace kesra::experience {

inline constexpr int kPageCount = 6;
using PageList = std::vector<rt::Value>;

/// The training points of a role type, page by page, each page in the order of its points.
std::array<PageList, kPageCount> trainingPages(int roleType);

/// The page that a character with this many points reached stands on: 10, 10, 10, 15, 15 and 15 to a page.
int progressPage(int practiceNum);

}  // namespace kesra::experience
