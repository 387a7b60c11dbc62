#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/text/TextField.h"
#include "engine/utils/SimpleObjectPool.h"

namespace kesra {

/// The colours of texts in markup.
namespace TipColor {
inline constexpr std::uint32_t kWhite = 0xFFFFFF, kYellow = 0xFFEA00, kRed = 0xFF0000, kGreen = 0x12F019;
inline constexpr std::uint32_t kCream = 0xFFF799;
}  // namespace TipColor

/// The looks of plain texts. Their size is the field's own.
namespace TipFormat {
inline const rt::TextFormat whiteFormat{.color = TipColor::kWhite};
inline const rt::TextFormat yellowFormat{.color = TipColor::kYellow};
inline const rt::TextFormat blueFormat{.color = 0x93D1EA};
inline const rt::TextFormat textRedFormat{.color = TipColor::kRed, .bold = true};
inline const rt::TextFormat greenFormat{.color = TipColor::kGreen};
inline const rt::TextFormat greenTitalFormat{.font = "宋体", .color = TipColor::kGreen, .bold = true};
inline const rt::TextFormat grayFormat{.color = 0xA1A1A1};
inline const rt::TextFormat textEqFormat6{.color = TipColor::kCream};
}  // namespace TipFormat

/// Whether a colour is so deep that, in the small type, the black glow of a tip's texts eats its thin strokes.
bool isDeepInk(std::uint32_t color);
/// The markup with the runs of a deep `<font color>` in bold, so that they keep their colour through the glow.
std::string boldDeepInks(std::string_view markup);

/// What a tip is written on: pooled text fields, put down line by line, and four separators.
///
///   const auto label = sheet.text("售出价格:", TipFormat::whiteFormat);
///   sheet.endLine(sheet.text(price, TipFormat::yellowFormat, 75));
///
/// Arguments are in tip units, each of which is `HD` pixels; what the fields report is in pixels.
class TipSheet : public rt::Object {
 public:
  using Field = rt::Ref<TextField>;

  static constexpr double kLeft = 15, kTop = 10;

  TipSheet(rt::Weak<rt::Container> window, std::vector<rt::Ref<rt::Node>> separators);

  /// 2 on a full HD screen, else 1.
  const int HD;

  /// Takes everything off, and goes back to the first line.
  void clear();

  // Each puts a field on the present line.
  Field text(std::string_view text, const rt::TextFormat& format, double x = kLeft);
  Field html(std::string_view markup, double x = kLeft);
  /// An empty field, for settings that must come before the text.
  Field blank(double x = kLeft);
  /// Bold, in a larger type and in the colour of an item quality.
  Field title(std::string_view text, int quality, double x = kLeft);
  /// Makes the field `width` wide, over several lines, when it is wider than `limit`.
  void wrap(const Field& field, double limit, double width) const;

  /// The next line starts `gap` under the field.
  void endLine(const Field& field, double gap = 0);
  void skip(double gap) { y_ += gap * HD; }
  void goToLine(double y) { y_ = y * HD; }
  /// Shows a separator, from 1, that far under the last line that was ended.
  void separator(int number, double gap);

  /// The tip is as wide as the widest of these, in pixels, and a margin.
  void widenTo(double width);
  rt::Size size(double margin) const;
  /// Down to a margin under the last line that was ended.
  double height() const { return bottom_ + kTop * HD; }

 private:
  rt::TextFormat colorFormatBack(int quality, double size) const;

  rt::Weak<rt::Container> window_;
  std::vector<rt::Ref<rt::Node>> lineArr;
  SimpleObjectPool<TextField> sop;
  std::vector<Field> currentTxtArr;
  double y_ = 0, bottom_ = 0, widest_ = 0;
};

}  // namespace kesra
