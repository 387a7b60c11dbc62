#pragma once

namespace rt {

/// The whole of a desktop program's `main`: reads the command line, opens the window, calls `start` inside a
/// running app whose stage is ready, and turns the loop until the app quits or the window is closed.
/// Gives the exit status; whatever prevents the start is reported in one line.
int runDesktop(int argc, const char* const* argv, void (*start)());

}  // namespace rt
