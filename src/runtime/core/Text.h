#pragma once

#include <climits>
#include <string>
#include <string_view>
#include <vector>

/// Text is UTF-8, but the wire and the tables count UTF-16 units: so does every length and index here.
namespace rt::text {

/// Broken sequences and lone surrogates become U+FFFD.
std::u16string toUtf16(std::string_view text);
std::string fromUtf16(std::u16string_view units);
std::string fromCodePoint(char32_t codePoint);

int length(std::string_view text);
/// `count` units from `start`, which counts from the end when negative. Both are clamped.
std::string substr(std::string_view text, int start, int count = INT_MAX);
/// The units from `start` up to `end`; each counts from the end when negative. Both are clamped.
std::string slice(std::string_view text, int start, int end = INT_MAX);
/// Empty outside the text.
std::string charAt(std::string_view text, int index);
/// -1 when absent.
int indexOf(std::string_view text, std::string_view part, int from = 0);
int lastIndexOf(std::string_view text, std::string_view part);
bool contains(std::string_view text, std::string_view part);

/// An empty text gives one empty piece; an empty separator gives the single characters.
std::vector<std::string> split(std::string_view text, std::string_view separator);
std::string join(const std::vector<std::string>& pieces, std::string_view separator);
/// Both match literally.
std::string replaceFirst(std::string_view text, std::string_view part, std::string_view replacement);
std::string replaceAll(std::string_view text, std::string_view part, std::string_view replacement);

/// Without the ASCII blanks at either end; a view into `text`.
std::string_view trimmed(std::string_view text);
/// ASCII letters only.
std::string toLower(std::string_view text);
std::string toUpper(std::string_view text);

}  // namespace rt::text
