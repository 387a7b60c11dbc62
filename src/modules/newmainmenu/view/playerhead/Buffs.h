#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace kesra::newmainmenu {

/// A buff icon that follows the character record.
struct BuffIcon {
  std::string_view key;
  bool (*isActive)();
  /// The lines of its tip.
  std::vector<std::string> (*describe)();
};

/// Attack, critical hit, guild bonus and island bonus, in the order in which they are packed.
const std::array<BuffIcon, 4>& buffIcons();

/// The fifth icon follows two activities instead, and keeps its place.
inline constexpr std::string_view kExperienceBuff = "playerHead.playerBuff.buff5";
inline constexpr int kExtraExperienceActivity = 218, kDoubleExperienceActivity = 237;

}  // namespace kesra::newmainmenu
