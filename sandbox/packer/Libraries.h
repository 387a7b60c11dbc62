#pragma once

#include <string>

#include "sandbox/packer/Plan.h"

namespace sandbox {

/// Adds the art library that an XML file describes. `path` has no extension.
void planLibrary(Plan& plan, const std::string& path, const std::string& file, const Placement& placement);

}  // namespace sandbox
