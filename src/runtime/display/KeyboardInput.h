#pragma once

#include "runtime/display/Node.h"

namespace rt {

/// The stage's focus, and the keys and text that go to it.
class KeyboardInput {
 public:
  explicit KeyboardInput(Stage& stage) : stage_(stage) {}

  Ref<Node> focus() const;
  void setFocus(Ref<Node> node);
  /// Tells a node that left the stage that it has lost the focus.
  void dropLostFocus();

  bool keyDown(int keyCode, Modifiers modifiers);
  void keyUp(int keyCode, Modifiers modifiers);
  void textInput(const std::string& text);
  void textComposition(const std::string& text, int caret);
  std::optional<Rect> textInputArea() const;

 private:
  static void collectTabStops(const Ref<Node>& node, std::vector<Ref<Node>>& stops);
  Ref<Node> keyTarget() const;
  Ref<Node> textTarget() const;
  void tab(bool backwards);

  Stage& stage_;
  Weak<Node> focus_;
};

}  // namespace rt
