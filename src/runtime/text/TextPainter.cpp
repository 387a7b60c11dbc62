/*
 * Draws laid-out lines onto a pixel buffer through cairo. The entry point wraps the pixels in a
 * surface, sets the transform and hands over to a painter that lives for that one call. The
 * painter cuts each line into stretches of one look, and paints for each the selection background,
 * then the underline, then the glyphs. The caret comes last, on top of the text.
 */
#include "runtime/text/TextPainter.h"

#include <algorithm>
#include <cmath>

#include "runtime/text/CodePoints.h"
#include "runtime/text/Font.h"

namespace rt {
namespace {

constexpr std::uint32_t kSelectionColor = 0x3875D7;
constexpr std::uint32_t kSelectedTextColor = 0xFFFFFF;

class TextPainter {
 public:
  TextPainter(const TextLayout& layout, const TextView& view, cairo_t& canvas)
      : layout_(layout), view_(view), canvas_(&canvas) {}

  void paint() {
    // The clip is given in box coordinates, so it must be set before the origin moves to the
    // layout's.
    cairo_rectangle(canvas_, view_.clip.x, view_.clip.y, view_.clip.width, view_.clip.height);
    cairo_clip(canvas_);
    cairo_translate(canvas_, view_.origin.x, view_.origin.y);
    for (int index = view_.firstLine; index <= view_.lastLine; ++index) {
      const TextLayout::Line& line = layout_.lines().at(index);
      for (int at = line.begin; at < line.end;) at = paintStretch(line, at);
    }
    if (view_.caret) paintCaret(*view_.caret);
  }

 private:
  /// Paints as many characters from `begin` on as look alike, and returns where they end.
  int paintStretch(const TextLayout::Line& line, int begin) {
    const int runIndex = layout_.text().runAt(begin);
    const StyledText::Run& run = layout_.text().runs().at(runIndex);
    // The result lies beyond `begin`, so every stretch moves the loop in paint() forward.
    const int end = nextMarkEdge(begin, std::min(line.end, run.end));
    const double left = layout_.xOfIndex(line, begin);
    const double width = layout_.xOfIndex(line, end) - left;

    // A copy, as the marks change the look of this stretch only. Glyphs and their places still
    // come from the run's font, so a hover format shows in the colour and underline without moving
    // any text.
    TextStyle style = run.style;
    if (view_.hoveredLink.contains(begin)) style.apply(view_.hoverFormat);
    // Comes after the hover format, so the selected text colour wins over a link's.
    if (view_.selection.contains(begin)) {
      fill({left, line.top, width, line.bottom() - line.top}, kSelectionColor);
      style.color = kSelectedTextColor;
    }
    if (style.underline || view_.composition.contains(begin)) {
      // A twentieth of the size but at least one unit: size 12 gives 0.6, rounded to 1, and size
      // 40 gives 2.
      fill({left, line.baseline() + 1, width, std::max(std::round(style.size / 20), 1.0)}, style.color);
    }
    useColor(style.color);
    paintGlyphs(line, {begin, end}, layout_.fontOfRun(runIndex));
    return end;
  }

  // With a run from 0 to 10 and a selection from 3 to 6, successive calls cut at 3, 6 and 10. An
  // unset mark has both edges at 0 and cuts nothing.
  int nextMarkEdge(int after, int limit) const {
    for (const TextRange& mark : {view_.selection, view_.composition, view_.hoveredLink}) {
      for (const int edge : {mark.begin, mark.end}) {
        if (edge > after) limit = std::min(limit, edge);
      }
    }
    return limit;
  }

  void paintGlyphs(const TextLayout::Line& line, TextRange range, Font& font) {
    const std::u16string& units = layout_.text().units();
    cairo_scaled_font_t* face = nullptr;
    std::vector<cairo_glyph_t> batch;
    const auto flush = [&] {
      if (batch.empty()) return;
      cairo_set_scaled_font(canvas_, face);
      cairo_show_glyphs(canvas_, batch.data(), static_cast<int>(batch.size()));
      batch.clear();
    };
    for (int i = range.begin; i < range.end; ++i) {
      if (codepoints::splitsPair(units, i)) continue;
      const Font::Glyph& glyph = font.glyph(codepoints::at(units, i));
      if (!glyph.face) continue;
      // One cairo call draws with one face, so the batch must go out before `face` changes.
      if (glyph.face != face) flush();
      face = glyph.face;
      batch.push_back({glyph.index, layout_.xOfIndex(line, i), line.baseline()});
    }
    flush();
  }

  void paintCaret(int index) {
    const TextLayout::Line& line = layout_.lines().at(layout_.lineOfIndex(index));
    fill({layout_.xOfIndex(line, index), line.top, 1, line.bottom() - line.top}, view_.caretColor);
  }

  void fill(const Rect& area, std::uint32_t color) {
    useColor(color);
    cairo_rectangle(canvas_, area.x, area.y, area.width, area.height);
    cairo_fill(canvas_);
  }

  void useColor(std::uint32_t color) {
    cairo_set_source_rgb(canvas_, (color >> 16 & 0xFF) / 255.0, (color >> 8 & 0xFF) / 255.0, (color & 0xFF) / 255.0);
  }

  const TextLayout& layout_;
  const TextView& view_;
  cairo_t* canvas_;
};

}  // namespace

void paintText(const TextLayout& layout, const TextView& view, const raster::Surface& target, double scale) {
  if (target.box.empty()) return;
  // The surface draws straight into the target's memory without owning it. Cairo takes the stride
  // in bytes, the target holds it in pixels.
  const std::unique_ptr<cairo_surface_t, void (*)(cairo_surface_t*)> surface(
      cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(target.pixels), CAIRO_FORMAT_ARGB32,
                                          target.box.width(), target.box.height(),
                                          target.stride * static_cast<int>(sizeof(raster::Pixel))),
      cairo_surface_destroy);
  const std::unique_ptr<cairo_t, void (*)(cairo_t*)> canvas(cairo_create(surface.get()), cairo_destroy);
  // Coordinates are scaled first and shifted second: at scale 2 with the box's left at 10, x = 8
  // lands in pixel column 6.
  cairo_translate(canvas.get(), -target.box.left, -target.box.top);
  cairo_scale(canvas.get(), scale, scale);
  TextPainter(layout, view, *canvas).paint();
}

}  // namespace rt
