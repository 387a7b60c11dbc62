#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "runtime/core/Geometry.h"
#include "runtime/text/LineMetrics.h"
#include "runtime/text/StyledText.h"

namespace rt {

class Font;

/// A styled text broken into lines, with a place for every character. The origin is the top left corner of
/// the first line. There is always at least one line.
class TextLayout {
 public:
  struct Line : LineMetrics {
    int begin = 0;
    int end = 0;  ///< Past the line break, if the line has one.
    double top = 0;
    TextAlign align = TextAlign::Left;

    double baseline() const { return top + ascent; }
    double bottom() const { return top + ascent + descent; }
  };

  /// `emptyStyle` gives an empty text the height of its caret.
  TextLayout(StyledText text, const TextStyle& emptyStyle, std::optional<double> wrapWidth);

  /// Places the lines within `width` by their alignment; a longer line starts at the left edge.
  void align(double width);

  const StyledText& text() const { return text_; }
  const std::vector<Line>& lines() const { return lines_; }
  Font& fontOfRun(int run) const { return *fonts_.at(run); }

  double width() const;
  /// Without the leading of the last line; 0 for an empty text.
  double height() const { return text_.empty() ? 0 : lines_.back().bottom(); }

  /// Indexes and heights outside the text give the nearest line.
  int lineOfIndex(int index) const;
  int lineAtHeight(double y) const;

  /// The left edge of the character at `index`, which lies within `line` or at its end.
  double xOfIndex(const Line& line, int index) const;
  /// The last place in the line where a caret can stand.
  int lastCaretIndex(int line) const;
  int caretIndexAt(int line, double x) const;
  /// Of no width for a line break and for the end of the text.
  Rect charBox(int index) const;
  /// From the left edge of the first ink drawn in the line to the right edge of the last, as tall as the line. None
  /// for a line that draws nothing, as one of blanks.
  std::optional<Rect> inkBox(const Line& line) const;
  std::optional<int> charIndexAt(Point point) const;

 private:
  void measure();
  void breakParagraph(int begin, int end, std::optional<double> wrapWidth, const TextStyle& emptyStyle);
  int fittingEnd(int begin, int end, double width) const;
  void addLine(int begin, int end, TextAlign align, const TextStyle& emptyStyle);

  StyledText text_;
  std::vector<std::shared_ptr<Font>> fonts_;  // One for each run.
  std::vector<double> offsets_;               // Where each unit would start if the text were one line.
  std::vector<Line> lines_;
};

}  // namespace rt
