#pragma once

#include <string>

#include "sandbox/packer/Plan.h"

namespace sandbox {

/// Adds what a feature's manifest.txt asks for: one `verb target source @option` to a line.
void planManifest(Plan& plan, const std::string& file);

}  // namespace sandbox
