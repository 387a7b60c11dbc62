/*
 * Runs Xvfb as a child process, works it through xdotool and reads its pixels from the
 * frame-buffer file that it keeps in a temporary folder. The display number comes from the
 * server's own output, so the constructor returns only once that is known.
 */
#include "support/VirtualDisplay.h"

#include <fmt/format.h>

#include <fstream>

#include "runtime/core/Error.h"

namespace kesra::test {

// folder_ is declared before server_, so the folder exists when the server starts and outlives it.
VirtualDisplay::VirtualDisplay(int width, int height)
    : width_(width),
      height_(height),
      server_({"Xvfb", "-displayfd", "1", "-noreset", "-nolisten", "tcp", "-fbdir", folder_.path(), "-screen", "0",
               fmt::format("{}x{}x24", width, height)}) {
  while (const auto line = server_.readLine()) {
    if (line->find_first_not_of("0123456789") != std::string::npos) continue;
    variable_ = "DISPLAY=:" + *line;
    return;
  }
  throw rt::Error("Xvfb did not start: " + server_.output());
}

void VirtualDisplay::xdotool(const std::string& words) const {
  ChildProcess tool({"env", variable_, "sh", "-c", "xdotool " + words});
  if (tool.finish() != 0) throw rt::Error(fmt::format("xdotool {}: {}", words, tool.output()));
}

void VirtualDisplay::click(int x, int y) const { xdotool(fmt::format("mousemove {} {} click 1", x, y)); }

std::uint32_t VirtualDisplay::pixel(int x, int y) const {
  // The pixels end the server's frame-buffer file.
  std::uint32_t color = 0;
  std::ifstream file(folder_.path() + "/Xvfb_screen0", std::ios::binary);
  // Counts back from the end, so the size of the file's head does not matter: the last pixel lies
  // 4 bytes before the end, and pixel 0, 0 lies width * height * 4 bytes before it.
  file.seekg(-std::streamoff(sizeof color) * ((height_ - y) * width_ - x), std::ios::end);
  if (!file.read(reinterpret_cast<char*>(&color), sizeof color)) throw rt::Error("the display cannot be read");
  return color & 0xFFFFFF;
}

}  // namespace kesra::test
