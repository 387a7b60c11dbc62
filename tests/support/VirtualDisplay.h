#pragma once

#include <cstdint>
#include <string>

#include "support/ChildProcess.h"
#include "support/TempFolder.h"

namespace kesra::test {

/// An X server of a test's own, whose pointer and keys can be worked and whose pixels can be read.
class VirtualDisplay {
 public:
  /// Throws when the server does not start.
  VirtualDisplay(int width, int height);

  /// "DISPLAY=:7", for `env`.
  const std::string& variable() const { return variable_; }

  /// Runs xdotool with these words. Throws when that fails.
  void xdotool(const std::string& words) const;
  /// Waits for the app's window, which `words` may name as %1.
  void onWindow(const std::string& words) const { xdotool("search --sync --name Kesra " + words); }
  void click(int x, int y) const;
  /// As 24-bit RGB.
  std::uint32_t pixel(int x, int y) const;

 private:
  int width_, height_;
  TempFolder folder_;
  ChildProcess server_;
  std::string variable_;
};

}  // namespace kesra::test
