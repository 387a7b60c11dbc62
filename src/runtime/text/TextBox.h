#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "runtime/display/Node.h"
#include "runtime/text/LineMetrics.h"
#include "runtime/text/StyleSheet.h"
#include "runtime/text/StyledText.h"
#include "runtime/text/TextRange.h"

namespace rt {

class Bitmap;
class TextEditor;
class TextLayout;
struct TextView;

/// A link of the form "event:text" was clicked; the event carries the text. It bubbles.
inline constexpr EventType<TextEvent> Link{"link"};
/// The scroll position of a text box changed, or its range.
inline constexpr EventType<> Scroll{"scroll"};

/// The edge that stays in place when a box takes the size of its text.
enum class AutoSize { None, Left, Center, Right };
enum class TextType { Dynamic, Input };

/// A box that shows formatted text, and in which the player may select or type. It starts at 100 x 100, selectable,
/// with black 12-pixel text on one line. Its size does not scale the text, which lies 2 pixels inside each edge.
///
/// Indexes count UTF-16 units and ranges are half open. Every line break reads back as "\n". Lines count from 0,
/// scroll positions from 1. All measures can be read at once after a change.
///
/// An edit by the player raises TextInput before (for added text) and Change after; both bubble.
class TextBox : public Node {
 public:
  static constexpr double kGutter = 2;

  TextBox();
  ~TextBox() override;

  // Content

  std::string text() const;
  /// In the default format. With a style sheet the text is read as markup.
  virtual void setText(std::string_view text);
  /// Whatever is appended to this and set again starts a new paragraph.
  std::string htmlText() const;
  /// The subset of MarkupReader.h, over the default format. Tags break lines only in a multi-line box.
  virtual void setHtmlText(std::string_view markup);
  /// Goes on in the format of the last character.
  void appendText(std::string_view text);
  /// The new text has the default format.
  virtual void replaceText(int begin, int end, std::string_view text);
  int length() const { return content_.length(); }

  // Formats

  /// Has every property set.
  TextFormat defaultTextFormat() const { return defaultStyle_.toFormat(); }
  /// For text that is set or typed later; the present text keeps its look.
  virtual void setDefaultTextFormat(const TextFormat& format);
  /// Without indexes these mean the whole text; with `begin` alone, that one character.
  TextFormat getTextFormat(int begin = -1, int end = -1) const;
  void setTextFormat(const TextFormat& format, int begin = -1, int end = -1);
  std::uint32_t textColor() const { return defaultStyle_.color; }
  /// Of the present text and of the default format.
  void setTextColor(std::uint32_t color);
  const StyleSheet& styleSheet() const { return styleSheet_; }
  /// Also restyles markup that was set before.
  void setStyleSheet(StyleSheet sheet);
  bool condenseWhite() const { return condenseWhite_; }
  /// For markup set later: a run of blanks and line breaks counts as one space.
  void setCondenseWhite(bool condense) { condenseWhite_ = condense; }

  // The box

  void setX(double x) override;
  void setWidth(double width) override;
  void setHeight(double height) override;
  AutoSize autoSize() const { return autoSize_; }
  /// A box that wraps keeps the width it was last given, and fits only its height.
  void setAutoSize(AutoSize autoSize);
  bool wordWrap() const { return wordWrap_; }
  void setWordWrap(bool wrap);
  bool multiline() const { return multiline_; }
  void setMultiline(bool multiline) { multiline_ = multiline; }
  /// Colours; none by default.
  void setBackground(std::optional<std::uint32_t> color);
  std::optional<std::uint32_t> border() const { return border_; }
  void setBorder(std::optional<std::uint32_t> color);

  // Measures, in the box's coordinates. A line that does not exist throws RangeError.

  double textWidth() const;
  double textHeight() const;
  int numLines() const;
  LineMetrics getLineMetrics(int line) const;
  int getLineOffset(int line) const;
  /// With the line's break.
  int getLineLength(int line) const;
  /// -1 outside the text.
  int getLineIndexOfChar(int index) const;
  /// As if the box were not scrolled. None outside the text and for a line break.
  std::optional<Rect> getCharBoundaries(int index) const;
  /// What the line draws, as if the box were not scrolled: from the left edge of its first ink to the right edge of
  /// its last, which may lie well inside the line's width, as that of a full-width stop does. None for a line that
  /// draws nothing.
  std::optional<Rect> getLineInkBounds(int line) const;
  /// -1 where no character is shown.
  int getCharIndexAtPoint(Point point) const;

  // Scrolling

  /// The first line shown.
  int scrollV() const { return firstLine_ + 1; }
  void setScrollV(int line);
  int maxScrollV() const;
  /// The last line that is shown whole.
  int bottomScrollV() const;
  void setMouseWheelEnabled(bool enabled) { mouseWheelEnabled_ = enabled; }

  // Selecting and typing

  TextType type() const { return type_; }
  virtual void setType(TextType type);
  bool selectable() const { return selectable_; }
  void setSelectable(bool selectable) { selectable_ = selectable; }
  /// The characters that the player may enter, such as "0-9" (see CharacterFilter.h); none for all.
  void setRestrict(std::optional<std::string> pattern) { restrict_ = std::move(pattern); }
  /// Limits only what the player enters; 0 for no limit.
  int maxChars() const { return maxChars_; }
  void setMaxChars(int count) { maxChars_ = count; }
  bool displayAsPassword() const { return displayAsPassword_; }
  /// Shows asterisks, and lets nothing be copied.
  void setDisplayAsPassword(bool masked);
  int caretIndex() const { return caret_; }
  TextRange selection() const;
  /// The caret goes to `caret`. The selection shows while the box has the focus.
  void setSelection(int anchor, int caret);

 protected:
  std::optional<Rect> ownBounds() const override { return Rect{0, 0, size_.width, size_.height}; }
  void paintOwn(Canvas& canvas) override;

  bool isInteractive() const override { return true; }
  bool takesFocus() const override { return selectable_ || acceptsText(); }
  bool acceptsText() const override { return type_ == TextType::Input; }
  Rect caretBounds() const override;
  PointerShape pointerShapeAt(Point point) const override;
  void respondToPointer(const PointerEvent& event) override;
  void respondToKey(const KeyEvent& event) override;
  void respondToText(const std::string& text) override;
  void respondToComposition(const std::string& text, int caret) override;
  void respondToFocus(bool focused) override;

 private:
  friend class TextEditor;

  /// The text as it was last drawn.
  struct Pixels {
    Ref<Bitmap> bitmap;
    Rect place;
    double scale = 0;
  };

  void setContent(StyledText content);
  void splice(TextRange range, std::u16string_view units, const TextStyle& style);
  TextRange formatRange(int begin, int end) const;
  TextRange linkAt(Point point) const;
  void followLink(TextRange link);

  const TextLayout& layout() const;
  StyledText shownText() const;
  Rect innerArea() const;
  Point textOrigin() const;
  void layoutChanged();
  void fitToText();
  void scrollTo(int firstLine, double left);

  void lookChanged();
  TextView view() const;
  Pixels drawPixels(double scale) const;

  StyledText content_;
  std::optional<std::string> markup_;  // The source of the content, until that is edited.
  TextStyle defaultStyle_;
  StyleSheet styleSheet_;
  std::optional<std::string> restrict_;
  std::optional<std::uint32_t> background_;
  std::optional<std::uint32_t> border_;

  Size size_{100, 100};
  double givenWidth_ = 100;
  double fitShift_ = 0;  // How far fitting has moved the box since its x was set.
  int firstLine_ = 0;
  double scrollLeft_ = 0;
  int announcedMaxScroll_ = 1;
  int anchor_ = 0;
  int caret_ = 0;
  int maxChars_ = 0;
  TextRange hoveredLink_;

  AutoSize autoSize_ = AutoSize::None;
  TextType type_ = TextType::Dynamic;
  bool wordWrap_ = false;
  bool multiline_ = false;
  bool condenseWhite_ = false;
  bool selectable_ = true;
  bool displayAsPassword_ = false;
  bool mouseWheelEnabled_ = true;
  bool typesInDefaultStyle_ = true;  // Else typed text follows the character before it.

  Ref<TextEditor> editor_;  // Only while the box has the focus.
  mutable std::unique_ptr<TextLayout> layout_;
  Pixels pixels_;
};

}  // namespace rt
