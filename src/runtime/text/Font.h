#pragma once

#include <pango/pangocairo.h>

#include <memory>
#include <unordered_map>
#include <vector>

namespace rt {

struct GObjectRelease {
  void operator()(void* object) const { g_object_unref(object); }
};
template <class T>
using GObjectHandle = std::unique_ptr<T, GObjectRelease>;

/// One typeface at one size, with the fallbacks for the characters that it lacks. Private to runtime/text.
///
/// Chinese and Latin need no shaping, so each character is looked up once and then costs a table access.
/// All measures are whole pixels and do not depend on the scale at which the text is later drawn.
class Font {
 public:
  struct Glyph {
    cairo_scaled_font_t* face = nullptr;  ///< Lives as long as the font; null for a glyph without ink.
    unsigned index = 0;
    double advance = 0;
    /// Where the ink starts and ends from the pen's place, in whole pixels; both 0 for a glyph without ink.
    double inkLeft = 0, inkRight = 0;
  };

  Font(PangoContext& context, const PangoFontDescription& description);

  double ascent() const { return ascent_; }
  double descent() const { return descent_; }
  const Glyph& glyph(char32_t character);

 private:
  Glyph findGlyph(char32_t character);
  PangoFont* fallbackFor(char32_t character);

  GObjectHandle<PangoFontMap> fontMap_;
  GObjectHandle<PangoContext> context_;
  std::unique_ptr<PangoFontDescription, void (*)(PangoFontDescription*)> description_;
  GObjectHandle<PangoFont> primary_;
  GObjectHandle<PangoFontset> fallbacks_;  // Holds the fallback faces; loaded when first needed.
  std::unordered_map<char32_t, Glyph> glyphs_;
  double ascent_ = 0;
  double descent_ = 0;
};

}  // namespace rt
