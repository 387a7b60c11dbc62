#pragma once

#include "runtime/core/App.h"
#include "runtime/display/Stage.h"
#include "runtime/host/HeadlessHost.h"
#include "support/TempFolder.h"

namespace kesra::bench {

/// An empty app on the headless host, which can own callbacks.
class BenchApp : public rt::Object {
 public:
  explicit BenchApp(rt::Size screen = {1250, 650})
      : host_({.screen = screen, .packageFolder = folder_.path(), .storageFolder = folder_.path()}), app_(host_) {}

  /// Everything that a host does for one frame, short of presenting the pixels.
  void frame() {
    do {
      host_.nowMs = app_.nextDueMs();
    } while (!app_.turn());
    rt::stage()->render();
  }
  /// Frees what was dropped.
  void turn() { app_.turn(); }

 private:
  test::TempFolder folder_;
  rt::HeadlessHost host_;
  rt::App app_;
};

}  // namespace kesra::bench
