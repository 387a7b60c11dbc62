/*
 * Passes the host's calls on to the parts that do the work: input to the keyboard and pointer
 * helpers, drawing to a Screen. Pointer and key calls run inside guarded(), so that an error in a
 * listener stops there. The Screen is built from the size, ratio and background of the moment; a
 * change to one of them drops it, and the next render() or screen() builds another. In the frame's
 * late phase the helpers catch up with changes to the tree.
 */
#include "runtime/display/Stage.h"

#include "runtime/core/App.h"
#include "runtime/core/Log.h"
#include "runtime/display/KeyboardInput.h"
#include "runtime/display/Picker.h"
#include "runtime/display/PointerInput.h"
#include "runtime/display/Screen.h"
#include "runtime/host/Host.h"

namespace rt {

Ref<Stage> stage() { return &instance<Stage>(); }

Stage::Stage()
    : size_(host().options().screen),
      keyboard_(std::make_unique<KeyboardInput>(*this)),
      pointer_(std::make_unique<PointerInput>(*this)) {
  toldOfStage_ = true;
  App::current().onFrame(FramePhase::Late, {this, &Stage::onFrameEnd});
}

// Defined here, where the helper types are complete, as unique_ptr needs in order to delete them.
Stage::~Stage() = default;

void Stage::resize(Size size) {
  if (std::exchange(size_, size) == size) return;
  // Dropped before the event, so that a listener asking for screen() gets one of the new size.
  screen_.reset();
  emit(Resize);
}

void Stage::setPixelRatio(double ratio) {
  // Zero, negative and NaN ratios fail the first test and leave the stored one as it was.
  if (ratio > 0 && std::exchange(pixelRatio_, ratio) != ratio) screen_.reset();
}

void Stage::setBackgroundColor(std::uint32_t color) {
  if (std::exchange(backgroundColor_, color) != color) screen_.reset();
}

void Stage::invalidate() { App::current().requestRender(); }

Ref<Node> Stage::focus() const { return keyboard_->focus(); }
void Stage::setFocus(const Ref<Node>& node) { keyboard_->setFocus(node); }

Point Stage::pointerPosition() const { return pointer_->position(); }
bool Stage::isPointerDown() const { return pointer_->isDown(); }

Ref<Node> Stage::pointerTargetAt(Point point) {
  const Ref<Node> target = Picker(point).target(*this);
  return target ? target : this;
}

// The list belongs to screen_: the next render() rewrites it, and dropping the screen destroys it.
const std::vector<PixelBox>& Stage::render() {
  fitScreen();
  return screen_->render();
}

// Draws nothing itself, so the pixels are as the last render() left them.
Ref<Bitmap> Stage::screen() {
  fitScreen();
  return screen_->bitmap();
}

// Made on first use, so that an app that never draws pays nothing for a screen.
void Stage::fitScreen() {
  if (!screen_) screen_ = std::make_unique<Screen>(*this, size_, pixelRatio_, backgroundColor_);
}

void Stage::pointerMove(Point point, Modifiers modifiers) {
  guarded("input", [&] { pointer_->move(point, modifiers); });
}

void Stage::pointerPress(Point point, Modifiers modifiers) {
  guarded("input", [&] { pointer_->press(point, modifiers); });
}

void Stage::pointerRelease(Point point, Modifiers modifiers) {
  guarded("input", [&] { pointer_->release(point, modifiers); });
}

void Stage::pointerWheel(Point point, int lines, Modifiers modifiers) {
  guarded("input", [&] { pointer_->wheel(point, lines, modifiers); });
}

void Stage::pointerLeave() {
  guarded("input", [&] { pointer_->leave(); });
}

bool Stage::keyDown(int keyCode, Modifiers modifiers) {
  // Stays true if the handler fails, so that the host then carries out the default.
  bool allowed = true;
  guarded("input", [&] { allowed = keyboard_->keyDown(keyCode, modifiers); });
  return allowed;
}

void Stage::keyUp(int keyCode, Modifiers modifiers) {
  guarded("input", [&] { keyboard_->keyUp(keyCode, modifiers); });
}

void Stage::textInput(const std::string& text) {
  guarded("input", [&] { keyboard_->textInput(text); });
}

void Stage::textComposition(const std::string& text, int caret) {
  guarded("input", [&] { keyboard_->textComposition(text, caret); });
}

std::optional<Rect> Stage::textInputArea() const { return keyboard_->textInputArea(); }

void Stage::activate() { emit(Activate); }
void Stage::deactivate() { emit(Deactivate); }

void Stage::onFrameEnd() {
  keyboard_->dropLostFocus();
  pointer_->refresh();
}

}  // namespace rt
