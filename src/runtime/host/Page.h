#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "runtime/core/Value.h"

namespace rt {

/// The page's parameters in the web build, `--param name=value` on the desktop.
std::optional<std::string> launchParameter(std::string_view name);

/// Shows an http or https address in the browser. Anything else is logged and gives false.
bool openInBrowser(std::string_view address, std::string_view window = "_blank");

/// A line that describes the device.
std::string deviceCapabilities();

/// The script of the web page that hosts the app. A stand-in plays it when the host's options say `inPage`.
namespace page {

bool isAvailable();

/// "createa" opens its argument in the browser; "alert" shows its argument; "getAlert" shows its first argument
/// and offers to open the second. Other functions are only logged. Throws Error when there is no page.
void call(std::string_view function, const ValueList& arguments = {});

}  // namespace page
}  // namespace rt
