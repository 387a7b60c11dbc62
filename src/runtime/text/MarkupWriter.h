#pragma once

#include <string>

#include "runtime/text/StyledText.h"

namespace rt {

/// Writes the text as closed paragraphs of the HTML subset; an empty text gives "". Reading the result
/// gives the text again, and whatever is appended to it starts a new paragraph.
std::string writeMarkup(const StyledText& text);

}  // namespace rt
