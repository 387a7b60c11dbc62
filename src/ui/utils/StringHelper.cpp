/*
 * Fills numbered placeholders and searches text for words from the filter table. Masking and the
 * plain lookup share one word list, read on first use and then kept.
 */
#include "ui/utils/StringHelper.h"

#include "data/utils/XMLHelper.h"
#include "runtime/core/App.h"
#include "runtime/core/Text.h"

namespace kesra {
namespace {

// Offsets found in the lowercase copies cut the original text, so lowercasing must not change byte
// lengths. The word must not be empty, or the search would never advance; badWords leaves empty
// ones out.
std::string maskInAnyCase(std::string_view text, std::string_view word) {
  const std::string lowerText = rt::text::toLower(text);
  const std::string lowerWord = rt::text::toLower(word);
  const std::string stars(static_cast<std::size_t>(rt::text::length(word)), '*');
  std::string masked;
  std::size_t done = 0;
  for (auto at = lowerText.find(lowerWord); at != std::string::npos; at = lowerText.find(lowerWord, done)) {
    masked.append(text.substr(done, at - done)).append(stars);
    done = at + word.size();
  }
  return masked.append(text.substr(done));
}

}  // namespace

rt::Ref<StringHelper> StringHelper::getInstance() { return &rt::instance<StringHelper>(); }

std::string StringHelper::fill(std::string_view format, const rt::ValueList& values) {
  std::string text(format);
  for (std::size_t i = 0; i < values.size(); ++i) {
    text = rt::text::replaceAll(text, "{" + std::to_string(i) + "}", rt::toText(values[i]));
  }
  return text;
}

std::string StringHelper::stringRegExp(std::string text) {
  for (const std::string& word : badWords()) {
    // For the word "bad", "bad BAD" becomes "*** ***", while "BAD" alone stays as it is.
    if (rt::text::contains(text, word)) text = maskInAnyCase(text, word);
  }
  return text;
}

std::optional<std::string> StringHelper::stringRegExpReturn(std::string_view text) {
  for (const std::string& word : badWords()) {
    if (rt::text::contains(text, word)) return word;
  }
  return std::nullopt;
}

const std::vector<std::string>& StringHelper::badWords() {
  // A table that yields no words is read again on the next call.
  if (badWords_.empty()) {
    for (const rt::Value& row : XMLHelper::objectToArray(XMLHelper::getCharactorFilter())) {
      std::string word = rt::toText(row["FilterCharacter"]);
      if (!word.empty()) badWords_.push_back(std::move(word));
    }
  }
  return badWords_;
}

}  // namespace kesra
