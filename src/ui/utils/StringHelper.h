#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/core/Value.h"

namespace kesra {

/// Numbered placeholders and the bad-word filter.
class StringHelper : public rt::Object {
 public:
  static rt::Ref<StringHelper> getInstance();

  /// Fills "{0}", then "{1}" and so on, so a value may bring a later placeholder with it. One without a value stays.
  template <class... Values>
  static std::string formatString(std::string_view format, const Values&... values) {
    return fill(format, rt::ValueList{rt::Value(values)...});
  }

  /// Masks every bad word with "*". Its forms in another letter case are masked only beside its own form.
  std::string stringRegExp(std::string text);
  /// The first bad word of the table that the text contains in the same letter case.
  std::optional<std::string> stringRegExpReturn(std::string_view text);

 private:
  static std::string fill(std::string_view format, const rt::ValueList& values);
  const std::vector<std::string>& badWords();

  std::vector<std::string> badWords_;
};

}  // namespace kesra
