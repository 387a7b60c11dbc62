#pragma once

#include <string>
#include <vector>

#include "sandbox/packer/Plan.h"

namespace sandbox {

/// Adds the layouts of the given files: each one's atlas for the touch builds and its bundle for the mouse build, the
/// index of them all, and the public atlas. The manifests must have been planned.
void planLayouts(Plan& plan, const std::vector<std::string>& files);

}  // namespace sandbox
