/*
 * Makes listed buttons blink in step and lights hooked buttons under the pointer. One base time
 * serves the whole list, and each frame sets all listed buttons to the same picture, so a button
 * added late joins the current phase.
 */
#include "modules/newmainmenu/view/ButtonFlasher.h"

#include <algorithm>

#include "engine/display/StateImage.h"
#include "modules/newmainmenu/view/MenuWindow.h"
#include "runtime/core/Clock.h"

namespace kesra::newmainmenu {
namespace {

constexpr int kUnlit = 0, kLit = 1;
constexpr double kFlashStepMs = 200;

}  // namespace

ButtonFlasher::ButtonFlasher(const rt::Ref<MenuWindow>& window) : Executor(window) {
  window->on(NewMainMenuEvent::EVENT_LOAD_AND_INIT_WND_OK, {this, &ButtonFlasher::start});
  window->on(rt::EnterFrame, {this, &ButtonFlasher::flash});
}

void ButtonFlasher::lightUnderPointer(const rt::Ref<StateImage>& button) {
  if (!button) return;
  button->setButtonMode(true);
  // The button holds this handler, so a strong reference here would keep the button alive through
  // itself.
  button->on(rt::Over, {this, [lit = rt::Weak(button)] { lit->selectState(kLit); }});
  button->on(rt::Out, {this, [lit = rt::Weak(button)] { lit->selectState(kUnlit); }});
  hooked_.push_back(button);
}

void ButtonFlasher::add(const rt::Ref<StateImage>& button) {
  // Ignores a missing button and one already listed.
  if (button && !contains(button)) flashing_.push_back(button);
}

void ButtonFlasher::remove(const rt::Ref<StateImage>& button) {
  if (!button) return;
  std::erase(flashing_, button);
  // No later frame touches the button, so it would otherwise stay lit if removed in a lit phase.
  button->selectState(kUnlit);
}

bool ButtonFlasher::contains(const rt::Ref<rt::Node>& button) const {
  return std::ranges::any_of(flashing_, [&](const auto& listed) { return listed == button; });
}

void ButtonFlasher::release() {
  Executor::release();
  // Takes the handlers off the buttons, which may outlive this object, and leaves the list empty.
  for (const auto& button : std::exchange(hooked_, {})) button->offAll(this);
  flashing_.clear();
}

void ButtonFlasher::start() { baseTime_ = rt::now().ms; }

void ButtonFlasher::flash() {
  // Odd steps are lit. After 250 ms the step is 1 and the buttons are lit; after 450 ms it is 2
  // and they are not.
  const bool lit = rt::toInt((rt::now().ms - baseTime_) / kFlashStepMs) % 2 != 0;
  for (const auto& button : flashing_) button->selectState(lit ? kLit : kUnlit);
}

}  // namespace kesra::newmainmenu
