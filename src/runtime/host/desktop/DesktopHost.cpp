#include "runtime/host/desktop/DesktopHost.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <csignal>
#include <cstdlib>
#include <ctime>

#include "runtime/core/App.h"
#include "runtime/core/Clock.h"
#include "runtime/core/Log.h"
#include "runtime/display/Stage.h"
#include "runtime/host/Desktop.h"
#include "runtime/host/desktop/DialogView.h"
#include "runtime/host/desktop/KeyCodes.h"

namespace rt {
namespace {

constexpr int kLinesPerWheelStep = 3;
/// Sockets and transfers are polled, so the loop never sleeps for long.
constexpr double kBusyWaitMs = 1;
constexpr double kIdleWaitMs = 10;
/// How long the loop sleeps between two looks for input while it waits.
constexpr double kInputPollMs = 1;

std::string takeSdlText(char* text) {
  const std::unique_ptr<char, void (*)(void*)> owned(text, SDL_free);
  return text ? text : "";
}

}  // namespace

int runDesktop(int argc, const char* const* argv, void (*start)()) {
  std::signal(SIGPIPE, SIG_IGN);
  try {
    if (const auto commandLine = CommandLine::parse(argc, argv)) DesktopHost(*commandLine).run(start);
    return EXIT_SUCCESS;
  } catch (const std::exception& error) {
    fmt::print(stderr, "kesra: {}\n", error.what());
    return EXIT_FAILURE;
  }
}

DesktopHost::DesktopHost(const CommandLine& commandLine)
    : Host(commandLine.options), verbose_(commandLine.verbose), window_(options().screen) {}

void DesktopHost::run(void (*start)()) {
  App app(*this);
  stage()->setPixelRatio(window_.pixelRatio());
  try {
    start();
  } catch (const std::exception& error) {
    // Whoever started the game from a desktop sees no standard error, so the reason is shown before it ends.
    if (!SdlWindow::isSeen()) throw;
    showDialog({.title = "游戏无法启动", .text = error.what(), .confirmLabel = "退出"});
    while (running_ && !dialogs_.empty()) turn(app);
    throw;
  }
  while (running_) turn(app);
}

void DesktopHost::turn(App& app) {
  const bool frame = app.turn();
  if (app.takeDrawRequest() || frame) guarded("drawing", [this] { draw(); });
  if (device_ && *device_) (*device_)->update();
  guarded("browser", [this] { addressOpener_.poll(); });
  followFocus();
  awaitInput(app);
}

// Input

// Input is looked for rather than waited for in SDL: on X11, an event that comes in while SDL waits has the window
// woken by a message sent over a second connection to the display, and when that event closes the app the message
// can reach the display after the window is gone, which ends the process with an X error instead of a clean exit.
void DesktopHost::awaitInput(const App& app) {
  const double until =
      elapsedMs() + std::clamp(app.nextDueMs() - elapsedMs(), 0.0, app.isBusy() ? kBusyWaitMs : kIdleWaitMs);
  SDL_Event event;
  while (!SDL_PollEvent(&event)) {
    const double left = until - elapsedMs();
    if (left <= 0) return;
    SDL_Delay(static_cast<Uint32>(std::ceil(std::min(left, kInputPollMs))));
  }
  do {
    guarded("input", [&] { handle(event); });
  } while (SDL_PollEvent(&event));
}

void DesktopHost::handle(const SDL_Event& event) {
  if (event.type == SDL_QUIT) {
    quit();
  } else if (event.type == SDL_WINDOWEVENT) {
    handleWindowEvent(event.window);
  } else if (event.type == SDL_TEXTEDITING_EXT) {
    const std::string text = takeSdlText(event.editExt.text);
    composing_ = !text.empty();
    stage()->textComposition(text, event.editExt.start);
  } else if (dialogView_) {
    sendToDialog(event);
  } else {
    sendToStage(event);
  }
}

void DesktopHost::handleWindowEvent(const SDL_WindowEvent& event) {
  switch (event.event) {
    case SDL_WINDOWEVENT_LEAVE:
      return stage()->pointerLeave();
    case SDL_WINDOWEVENT_FOCUS_GAINED:
      return stage()->activate();
    case SDL_WINDOWEVENT_FOCUS_LOST:
      return stage()->deactivate();
    default:
      return window_.requestPresent();
  }
}

void DesktopHost::sendToStage(const SDL_Event& event) {
  const Modifiers held = stageModifiers(SDL_GetModState());
  switch (event.type) {
    case SDL_MOUSEMOTION:
      return stage()->pointerMove(window_.toScreen(event.motion.x, event.motion.y), held);
    case SDL_MOUSEBUTTONDOWN:
      if (event.button.button != SDL_BUTTON_LEFT) return;
      return stage()->pointerPress(window_.toScreen(event.button.x, event.button.y), held);
    case SDL_MOUSEBUTTONUP:
      if (event.button.button != SDL_BUTTON_LEFT || !stage()->isPointerDown()) return;
      stage()->pointerRelease(window_.toScreen(event.button.x, event.button.y), held);
      // A lifted finger is over nothing, whereas a mouse stays and hovers over whatever comes under it.
      if (event.button.which == SDL_TOUCH_MOUSEID) stage()->pointerLeave();
      return;
    case SDL_MOUSEWHEEL:
      if (event.wheel.y == 0) return;
      return stage()->pointerWheel(stage()->pointerPosition(), event.wheel.y * kLinesPerWheelStep, held);
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      return sendKeyToStage(event.key);
    case SDL_TEXTEDITING:
      composing_ = event.edit.text[0] != '\0';
      return stage()->textComposition(event.edit.text, event.edit.start);
    case SDL_TEXTINPUT:
      composing_ = false;
      return stage()->textInput(event.text.text);
  }
}

void DesktopHost::sendKeyToStage(const SDL_KeyboardEvent& event) {
  const auto code = stageKeyCode(event.keysym.sym);
  // During a composition Enter and Escape are meant for the input method, not for the game.
  if (!code || composing_ || (*code == key::Back && event.repeat)) return;
  const Modifiers held = stageModifiers(event.keysym.mod);
  if (event.type == SDL_KEYUP) {
    stage()->keyUp(*code, held);
  } else if (stage()->keyDown(*code, held) && *code == key::Back) {
    quit();
  }
}

void DesktopHost::sendToDialog(const SDL_Event& event) {
  if (event.type == SDL_KEYDOWN && !event.key.repeat) {
    const auto code = stageKeyCode(event.key.keysym.sym);
    if (code == key::Enter || code == key::Back) answerDialog(code == key::Enter);
    return;
  }
  const bool isButton = event.type == SDL_MOUSEBUTTONDOWN || event.type == SDL_MOUSEBUTTONUP;
  if (!isButton || event.button.button != SDL_BUTTON_LEFT) return;

  const auto answer = dialogView_->answerAt(window_.toScreen(event.button.x, event.button.y));
  if (event.type == SDL_MOUSEBUTTONDOWN) {
    pressedAnswer_ = answer;
  } else if (stage()->isPointerDown()) {
    sendToStage(event);  // The press came before the dialog, and the game must see it end.
  } else if (answer && answer == pressedAnswer_) {
    answerDialog(*answer);
  }
}

void DesktopHost::answerDialog(bool confirmed) {
  const auto onAnswer = dialogs_.front().onAnswer;
  dialogs_.pop_front();
  dialogView_.reset();
  pressedAnswer_.reset();
  onAnswer(confirmed);
}

// Output

void DesktopHost::draw() {
  stage()->setPixelRatio(window_.pixelRatio());
  for (const PixelBox& changed : stage()->render()) window_.update(SdlWindow::Layer::Game, *stage()->screen(), changed);
  drawDialog();
  window_.present();
}

void DesktopHost::drawDialog() {
  if (dialogs_.empty()) return window_.hide(SdlWindow::Layer::Dialog);
  if (dialogView_ && dialogPixelRatio_ == window_.pixelRatio()) return;
  dialogPixelRatio_ = window_.pixelRatio();
  dialogView_ = make<DialogView>(dialogs_.front(), options().screen);
  const Ref<Bitmap> picture = dialogView_->picture(dialogPixelRatio_);
  window_.update(SdlWindow::Layer::Dialog, *picture, {0, 0, picture->width(), picture->height()});
}

void DesktopHost::followFocus() {
  window_.setCursor(dialogView_ ? Cursor::Arrow : cursor_);
  const std::optional<Rect> area = dialogView_ ? std::nullopt : stage()->textInputArea();
  if (std::exchange(typingArea_, area) != area) window_.setTypingArea(area);
  if (!area) composing_ = false;
}

// Services

double DesktopHost::elapsedMs() const { return Millis(std::chrono::steady_clock::now() - startedAt_).count(); }

double DesktopHost::wallClockMs() const {
  return std::floor(Millis(std::chrono::system_clock::now().time_since_epoch()).count());
}

int DesktopHost::utcOffsetMinutes(double wallClockMs) const {
  constexpr double kFarthestMs = 8.64e15;
  const auto seconds = static_cast<std::time_t>(std::abs(wallClockMs) <= kFarthestMs ? wallClockMs / 1000 : 0);
  std::tm local{};
  return localtime_r(&seconds, &local) ? static_cast<int>(local.tm_gmtoff / 60) : 0;
}

double DesktopHost::random() { return static_cast<double>(randomBits_() >> 11) * 0x1p-53; }

void DesktopHost::log(Severity severity, std::string_view line) {
  if (verbose_ || severity == Severity::Fault) fmt::print(stderr, "[{:8.3f}] {}\n", elapsedMs() / 1000, line);
}

std::string DesktopHost::clipboard() { return takeSdlText(SDL_GetClipboardText()); }

void DesktopHost::setClipboard(std::string_view text) { SDL_SetClipboardText(std::string(text).c_str()); }

AudioDevice& DesktopHost::audio() {
  if (!device_) {
    device_ = SdlAudio::open();
    if (!*device_) log(Severity::Debug, "there is no sound device; running silent");
  }
  if (*device_) return **device_;
  return silence_;
}

bool DesktopHost::browse(std::string_view address, std::string_view, Callback<> unopened) {
  return addressOpener_.open(address, std::move(unopened));
}

}  // namespace rt
