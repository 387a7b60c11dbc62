#pragma once

#include <string_view>

#include "runtime/text/StyleSheet.h"
#include "runtime/text/StyledText.h"

namespace rt {

struct MarkupOptions {
  bool multiline = true;       ///< Without it <br> and <p> break no line.
  bool condenseWhite = false;  ///< A run of blanks and line breaks counts as one space.
};

/// Reads the HTML subset: font (face, size, color, letterspacing), b, strong, i, em, u, a (href), p (align),
/// br, textformat (leading), any tag or class that the sheet names, and entities.
///
/// Never fails. Unknown tags and end tags without a start are skipped, open tags run to the end, and
/// "<br></br>" is one break. Paragraphs are joined by one break, with none after the last.
StyledText readMarkup(std::string_view markup, const TextStyle& base, const StyleSheet& sheet = {},
                      MarkupOptions options = {});

}  // namespace rt
