/*
 * Turns characters into glyph indices, cairo faces and whole-pixel advances, each found once and
 * then kept in a map. A lookup tries the primary face, then the font set, then the replacement
 * character, and ends in an empty glyph. Nothing is erased from the map, so a reference from
 * glyph() survives later insertions.
 */
#include "runtime/text/Font.h"

#include <cmath>
#include <optional>

#include "runtime/core/Error.h"
#include "runtime/text/CodePoints.h"

namespace rt {
namespace {

constexpr int kSpacesPerTab = 4;

std::optional<Font::Glyph> glyphOfFace(PangoFont* face, char32_t character) {
  if (!face) return std::nullopt;
  hb_font_t* tables = pango_font_get_hb_font(face);
  hb_codepoint_t index = 0;
  if (!hb_font_get_nominal_glyph(tables, character, &index)) return std::nullopt;
  Font::Glyph glyph{pango_cairo_font_get_scaled_font(PANGO_CAIRO_FONT(face)), index,
                    std::round(pango_units_to_double(hb_font_get_glyph_h_advance(tables, index)))};
  cairo_glyph_t placed{index, 0, 0};
  cairo_text_extents_t ink{};
  cairo_scaled_font_glyph_extents(glyph.face, &placed, 1, &ink);
  // Ink is rounded outwards to cover partly touched pixels: a bearing of 0.6 and a width of 5.1
  // give 0 and 6.
  if (ink.width > 0) {
    glyph.inkLeft = std::floor(ink.x_bearing);
    glyph.inkRight = std::ceil(ink.x_bearing + ink.width);
  }
  return glyph;
}

}  // namespace

Font::Font(PangoContext& context, const PangoFontDescription& description)
    : fontMap_(g_object_ref(pango_context_get_font_map(&context))),
      context_(g_object_ref(&context)),
      description_(pango_font_description_copy(&description), pango_font_description_free),
      primary_(pango_context_load_font(&context, &description)) {
  if (!primary_) throw Error("no font is installed");
  hb_font_extents_t extents{};
  hb_font_get_h_extents(pango_font_get_hb_font(primary_.get()), &extents);
  ascent_ = std::round(pango_units_to_double(extents.ascender));
  // HarfBuzz gives the descender as negative below the baseline; descent_ is kept positive.
  descent_ = std::round(pango_units_to_double(-extents.descender));
}

const Font::Glyph& Font::glyph(char32_t character) {
  if (const auto known = glyphs_.find(character); known != glyphs_.end()) return known->second;
  // findGlyph can call back into glyph() and insert the space or the replacement first, so no
  // iterator into the map may be held across this call.
  return glyphs_.emplace(character, findGlyph(character)).first->second;
}

Font::Glyph Font::findGlyph(char32_t character) {
  if (character == U'\t') return {.advance = kSpacesPerTab * glyph(U' ').advance};
  if (g_unichar_iscntrl(character) || pango_is_zero_width(character)) return {};
  if (const auto own = glyphOfFace(primary_.get(), character)) return *own;
  if (const auto borrowed = glyphOfFace(fallbackFor(character), character)) return *borrowed;
  // The check ends the recursion when no face has even the replacement character.
  return character == codepoints::kReplacement ? Glyph() : glyph(codepoints::kReplacement);
}

PangoFont* Font::fallbackFor(char32_t character) {
  if (!fallbacks_) {
    fallbacks_.reset(
        pango_context_load_fontset(context_.get(), description_.get(), pango_context_get_language(context_.get())));
  }
  if (!fallbacks_) return nullptr;
  const GObjectHandle<PangoFont> face(pango_fontset_get_font(fallbacks_.get(), character));
  return face.get();  // The font set keeps a reference of its own.
}

}  // namespace rt
