#pragma once

#include <string>
#include <string_view>

#include "sandbox/server/Scenario.h"

/// The configuration files that lead a client to this run's servers. `origin` is "http://127.0.0.1:<port>".
namespace sandbox::settings {

inline constexpr std::string_view kPlatformId = "33";
inline constexpr std::string_view kAppVersion = "v1.0";
inline constexpr std::string_view kFileVersion = "v1.0.1";
/// It guards nothing: it only shows that the client signs with the key that its package names.
inline constexpr std::string_view kSignKey = "sandbox#01";

inline constexpr std::string_view kVersionPath = "/ServerList/open/openServerAction_getPlatResource";
inline constexpr std::string_view kServerListPath = "/ServerList/open/openServerAction_getServerlist";
/// The asset server's folder of the mouse build's own files, beside which it serves everyone's.
inline constexpr std::string_view kMouseAssetsPath = "/mouse/assets/";

std::string versionXml(const std::string& origin);
std::string platConfigXml();
std::string configXml(const std::string& origin, Scenario scenario, int loginPort);

}  // namespace sandbox::settings
