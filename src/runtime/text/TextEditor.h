#pragma once

#include <optional>
#include <string>

#include "runtime/core/Timer.h"
#include "runtime/display/InputEvents.h"
#include "runtime/text/StyledText.h"
#include "runtime/text/TextRange.h"

namespace rt {

class TextBox;
struct TextView;

/// What the player does in the text box that has the focus: moving the caret, selecting, typing, the clipboard
/// and the input method. Private to runtime/text.
class TextEditor : public Object {
 public:
  explicit TextEditor(Weak<TextBox> box);

  void respondToPointer(const PointerEvent& event);
  void respondToKey(const KeyEvent& event);
  /// Replaces the selection by as much of `text` as the box accepts.
  void enter(const std::string& text);
  /// Unfinished text is shown at the caret, but is no part of the box's text. `caret` counts characters.
  void compose(const std::string& text, int caret);

  /// Scrolls to the caret and starts its blinking anew.
  void revealCaret();
  /// Whether the pointer selected something since it was last pressed.
  bool hasDragged() const { return hasDragged_; }
  void insertComposition(StyledText& shown) const;
  void addMarks(TextView& view) const;

 private:
  void respondToShortcut(int keyCode);
  std::optional<int> caretTarget(const KeyEvent& event) const;
  int indexOnLine(int linesDown) const;
  int indexAt(Point point) const;
  TextRange wordAt(int index) const;
  int shownCaret() const;
  TextStyle typingStyle() const;

  std::u16string acceptedPart(const std::string& text) const;
  void offer(const std::string& text);
  bool copy() const;
  void eraseSelectionOr(int neighbour);
  void edit(TextRange range, std::u16string_view units);
  void blink();

  Weak<TextBox> box_;
  Ref<Timer> blinkTimer_;
  std::u16string composition_;
  int compositionCaret_ = 0;
  bool caretLit_ = true;
  bool selecting_ = false;
  bool hasDragged_ = false;
};

}  // namespace rt
