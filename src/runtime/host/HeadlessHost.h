#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "runtime/host/Host.h"
#include "runtime/host/NativeDialog.h"
#include "runtime/host/SilentAudio.h"

namespace rt {

/// A host without a window: a virtual clock, seeded randomness, and a record of what the app asked of the outside.
class HeadlessHost : public Host {
 public:
  explicit HeadlessHost(HostOptions options = {}) : Host(std::move(options)) {}

  /// The virtual clock, which only its user moves.
  double nowMs = 0;
  /// The wall clock at the app's start: Monday 2024-01-15, noon in the time zone below.
  double startedAtMs = 1'705'291'200'000;
  int zoneMinutes = 8 * 60;
  std::uint64_t seed = 1;

  std::vector<std::string> logLines;
  std::vector<std::string> browsed;
  /// Off for a device that has no browser: addresses are then refused.
  bool hasBrowser = true;
  std::string clipboardText;
  Cursor cursor = Cursor::Arrow;
  SilentAudio loudspeaker{*this};
  /// The native dialogs that wait for an answer; the first is the one on screen.
  std::deque<NativeDialog> dialogs;
  bool hasQuit = false;

  /// These two may change at any time.
  void setLaunchParameter(const std::string& name, std::string value) {
    options_.launchParameters[name] = std::move(value);
  }
  void setInPage(bool inPage) { options_.inPage = inPage; }

  /// Presses a button of the first dialog. Throws when none is shown.
  void answerDialog(bool confirmed);

  double elapsedMs() const override { return nowMs; }
  double wallClockMs() const override { return startedAtMs + nowMs; }
  int utcOffsetMinutes(double) const override { return zoneMinutes; }
  double random() override;

  void log(Severity severity, std::string_view line) override;
  void setCursor(Cursor shape) override { cursor = shape; }
  std::string clipboard() override { return clipboardText; }
  void setClipboard(std::string_view text) override { clipboardText = text; }
  AudioDevice& audio() override { return loudspeaker; }
  void showDialog(NativeDialog dialog) override { dialogs.push_back(std::move(dialog)); }
  bool browse(std::string_view address, std::string_view, Callback<>) override {
    if (hasBrowser) browsed.emplace_back(address);
    return hasBrowser;
  }
  void quit() override { hasQuit = true; }
};

}  // namespace rt
