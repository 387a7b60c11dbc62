#pragma once

#include <string_view>

/// The folders of the portraits.
namespace kesra::RouteVO {

inline constexpr std::string_view icon48 = "images/portrait/base48/";
inline constexpr std::string_view icon64 = "images/portrait/base64/";

}  // namespace kesra::RouteVO
