/*
 * Routes keys and text to one focused node, held weakly, with the stage standing in for keys but
 * not for text. Listeners hear a key press or typed text first, and the node's own response
 * follows only if the dispatch lets it through; composition text goes straight to the node. A
 * focus that is off the stage counts as none, even before dropLostFocus() announces the loss.
 */
#include "runtime/display/KeyboardInput.h"

#include <algorithm>

#include "runtime/display/Stage.h"

namespace rt {

Ref<Node> KeyboardInput::focus() const { return focus_ && focus_->isOnStage() ? focus_.lock() : nullptr; }

void KeyboardInput::setFocus(Ref<Node> node) {
  if (node == focus_) return;
  const Ref<Node> previous = std::exchange(focus_, node).lock();
  if (previous) {
    previous->respondToFocus(false);
    previous->dispatch(FocusEvent(FocusOut, node));
  }
  // A FocusOut listener may itself call setFocus(). The node is then no longer the focus, so its
  // FocusIn is withheld.
  if (node && node == focus_) {
    node->respondToFocus(true);
    node->dispatch(FocusEvent(FocusIn, previous));
  }
}

void KeyboardInput::dropLostFocus() {
  if (focus_ && !focus()) setFocus(nullptr);
}

bool KeyboardInput::keyDown(int keyCode, Modifiers modifiers) {
  const Ref<Node> target = keyTarget();
  KeyEvent event(KeyDown, keyCode, modifiers);
  if (!target->dispatch(event)) return false;
  if (keyCode == key::Tab) {
    tab(modifiers.shift);
  } else if (target == focus_) {
    // Not reached if a listener moved the focus during the dispatch, or if the stage merely stood
    // in for a missing focus.
    target->respondToKey(event);
  }
  return true;
}

void KeyboardInput::keyUp(int keyCode, Modifiers modifiers) {
  keyTarget()->dispatch(KeyEvent(KeyUp, keyCode, modifiers));
}

void KeyboardInput::textInput(const std::string& text) {
  const Ref<Node> target = textTarget();
  if (target && target->dispatch(TextEvent(TextInput, text))) target->respondToText(text);
}

void KeyboardInput::textComposition(const std::string& text, int caret) {
  if (const Ref<Node> target = textTarget()) target->respondToComposition(text, caret);
}

std::optional<Rect> KeyboardInput::textInputArea() const {
  const Ref<Node> target = textTarget();
  if (!target) return std::nullopt;
  return target->toGlobal().map(target->caretBounds());
}

Ref<Node> KeyboardInput::keyTarget() const {
  const Ref<Node> focused = focus();
  return focused ? focused : &stage_;
}

Ref<Node> KeyboardInput::textTarget() const {
  const Ref<Node> focused = focus();
  return focused && focused->acceptsText() ? focused : nullptr;
}

void KeyboardInput::collectTabStops(const Ref<Node>& node, std::vector<Ref<Node>>& stops) {
  // A hidden node takes its whole subtree out of the tab order.
  if (!node->visible_) return;
  if (node->tabEnabled()) stops.push_back(node);
  for (const Ref<Node>& child : node->children_) collectTabStops(child, stops);
}

void KeyboardInput::tab(bool backwards) {
  std::vector<Ref<Node>> stops;
  collectTabStops(&stage_, stops);
  if (stops.empty()) return;
  if (backwards) std::ranges::reverse(stops);
  const auto current = std::find(stops.begin(), stops.end(), focus_);
  // With stops A, B, C, focus on C or on no stop at all fails the comparison and wraps to A.
  setFocus(current < stops.end() - 1 ? current[1] : stops.front());
}

}  // namespace rt
