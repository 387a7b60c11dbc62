#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace rt {

enum class TextAlign { Left, Center, Right };

/// Changes to the look of text: what is unset stays as it is.
///
///     box->setTextFormat({.size = 14, .color = 0xFFF799, .bold = true});
struct TextFormat {
  std::optional<std::string> font{};     ///< A name that is not installed gives the default font.
  std::optional<double> size{};          ///< Pixels.
  std::optional<std::uint32_t> color{};  ///< 0xRRGGBB.
  std::optional<bool> bold{};
  std::optional<bool> italic{};
  std::optional<bool> underline{};
  std::optional<std::string> url{};  ///< Makes the text a link; "" for none.
  std::optional<TextAlign> align{};  ///< A paragraph follows its first character.
  std::optional<double> leading{};   ///< Extra pixels below each line.
  std::optional<double> letterSpacing{};

  /// Takes over every property that `other` sets.
  void merge(const TextFormat& other);
  /// Unsets every property in which `other` differs.
  void intersect(const TextFormat& other);

  bool operator==(const TextFormat&) const = default;
};

}  // namespace rt
