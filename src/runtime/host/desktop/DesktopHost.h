#pragma once

#include <chrono>
#include <deque>
#include <memory>
#include <random>

#include "runtime/host/NativeDialog.h"
#include "runtime/host/SilentAudio.h"
#include "runtime/host/desktop/AddressOpener.h"
#include "runtime/host/desktop/CommandLine.h"
#include "runtime/host/desktop/SdlAudio.h"
#include "runtime/host/desktop/SdlWindow.h"

namespace rt {

class App;
class DialogView;

/// The host of a desktop machine: a window, the real clocks, the sound device if there is one.
class DesktopHost : public Host {
 public:
  /// Opens the window. Throws Error when there is no display.
  explicit DesktopHost(const CommandLine& commandLine);

  /// Makes an app, calls `start` in it, and turns its loop until it quits.
  /// When `start` fails, the reason is shown in a dialog, and once that is answered the error goes on.
  void run(void (*start)());

  double elapsedMs() const override;
  double wallClockMs() const override;
  int utcOffsetMinutes(double wallClockMs) const override;
  double random() override;

  void log(Severity severity, std::string_view line) override;
  void setCursor(Cursor cursor) override { cursor_ = cursor; }
  std::string clipboard() override;
  void setClipboard(std::string_view text) override;
  AudioDevice& audio() override;
  void showDialog(NativeDialog dialog) override { dialogs_.push_back(std::move(dialog)); }
  /// An opener that fails soon after its start is found at a later turn, which then calls `unopened`.
  bool browse(std::string_view address, std::string_view window, Callback<> unopened) override;
  void quit() override { running_ = false; }

 private:
  /// One turn of the app, then its drawing, and the input that comes until the next is due.
  void turn(App& app);
  void awaitInput(const App& app);
  void handle(const SDL_Event& event);
  void handleWindowEvent(const SDL_WindowEvent& event);
  void sendToStage(const SDL_Event& event);
  void sendKeyToStage(const SDL_KeyboardEvent& event);
  void sendToDialog(const SDL_Event& event);
  void answerDialog(bool confirmed);

  void draw();
  void drawDialog();
  void followFocus();

  bool verbose_;
  SdlWindow window_;
  std::optional<std::unique_ptr<SdlAudio>> device_;  // Opened for the first sound; null without a device.
  SilentAudio silence_{*this};
  std::chrono::steady_clock::time_point startedAt_ = std::chrono::steady_clock::now();
  std::mt19937_64 randomBits_{std::random_device()()};
  AddressOpener addressOpener_{[this](std::string_view line) { log(Severity::Fault, line); }};

  std::deque<NativeDialog> dialogs_;
  Ref<DialogView> dialogView_;
  double dialogPixelRatio_ = 0;
  std::optional<bool> pressedAnswer_;

  Cursor cursor_ = Cursor::Arrow;
  std::optional<Rect> typingArea_;
  bool composing_ = false;
  bool running_ = true;
};

}  // namespace rt
