#pragma once

#include <string>
#include <vector>

#include "data/model/partner/ExItemBaseVO.h"
#include "runtime/core/Value.h"

namespace kesra::gangjin {

/// The tip of one level point of the aura window.
namespace TipsAutoDealHelper {

/// The row key of a style's level: "3001" to "3010" for style 3.
std::string rowKey(int style, int level);

/// The tip lines, 7 to 17 of them, of level `level` of `style` for the partner with these entries (none for a
/// partner without): cost, the attributes against the level below, and the skills and effects that the level brings,
/// each marked as reached or not. `table` is the whole level table, keyed by row key.
std::vector<std::string> getAutoTextArray(const rt::Value& table, int style, int level, const GangjinList* entries,
                                          int partnerID);

/// The same tip for a tip window that shows at most `most` lines. A longer tip puts each skill's or effect's
/// description under its heading, in one line of the list, so that nothing is cut off.
std::vector<std::string> fitLines(std::vector<std::string> lines, std::size_t most);

}  // namespace TipsAutoDealHelper
}  // namespace kesra::gangjin
