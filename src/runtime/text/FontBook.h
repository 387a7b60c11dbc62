#pragma once

#include <map>
#include <memory>
#include <string>
#include <tuple>

#include "runtime/text/Font.h"
#include "runtime/text/TextStyle.h"

namespace rt {

/// The fonts of the app, each loaded once. Private to runtime/text.
class FontBook {
 public:
  FontBook();

  std::shared_ptr<Font> font(const TextStyle& style);

 private:
  using Key = std::tuple<double, bool, bool, std::string>;  // size, bold, italic, family

  /// The name itself when such a family is installed, else the default family.
  const std::string& familyFor(const std::string& name);

  GObjectHandle<PangoFontMap> fontMap_;
  GObjectHandle<PangoContext> context_;
  std::map<std::string, std::string> families_;
  std::map<Key, std::shared_ptr<Font>, std::less<>> fonts_;
};

}  // namespace rt
