#pragma once

#include <string>
#include <vector>

#include "sandbox/packer/Plan.h"

namespace sandbox {

/// The sheets of the given CSV files, each named after its files. Clashing cells become the plan's warnings.
std::vector<Sheet> readSheets(Plan& plan, const std::vector<std::string>& files);

/// Compressed AMF3: the sheets, each with an index sheet over all its columns.
std::string encodeTableSet(const std::vector<Sheet>& sheets);

/// The CSV files whose cells replace the others at some sizes.
struct TableSources {
  /// On the large screen.
  std::vector<std::string> largeFiles;
  /// At every size, each as its {{W}} and {{H}} make it: sheets that follow a layout's places.
  std::vector<std::string> screenFiles;
};

/// Adds the design tables and the version-control table, which lists every other file: so it comes last.
void planTables(Plan& plan, const std::vector<std::string>& csvFiles, const TableSources& sources);

}  // namespace sandbox
