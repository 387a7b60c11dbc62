#pragma once

namespace sandbox {

/// sandbox/content, and where this build packs it. The build defines both.
extern const char* const kContentFolder;
extern const char* const kPackedFolder;

}  // namespace sandbox
