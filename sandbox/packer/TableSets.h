#pragma once

#include <string>
#include <vector>

#include "sandbox/packer/Plan.h"

namespace sandbox {

/// The sheets of the given CSV files, each named after its files. Clashing cells become the plan's warnings.
std::vector<Sheet> readSheets(Plan& plan, const std::vector<std::string>& files);

/// Compressed AMF3: the sheets, each with an index sheet over all its columns.
std::string encodeTableSet(const std::vector<Sheet>& sheets);

/// Adds the design tables and the version-control table, which lists every other file: so it comes last.
/// The cells of `largeFiles` replace the others on the large screen.
void planTables(Plan& plan, const std::vector<std::string>& csvFiles, const std::vector<std::string>& largeFiles);

}  // namespace sandbox
