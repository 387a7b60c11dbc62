/*
 * Hands out shared fonts by size, weight, slant and resolved family, so styles that differ in
 * other properties share one font. font() resolves the family name first, then looks into the
 * cache, and loads through Pango only on a miss. The one context behind all fonts gets its
 * language and rendering options in the constructor, before any font is loaded from it.
 */
#include "runtime/text/FontBook.h"

#include <fmt/format.h>

namespace rt {
namespace {

constexpr const char* kDefaultFamily = "WenQuanYi Micro Hei";

void setRenderingOptions(PangoContext& context) {
  cairo_font_options_t* options = cairo_font_options_create();
  cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
  cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_SLIGHT);
  cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
  pango_cairo_context_set_font_options(&context, options);
  cairo_font_options_destroy(options);
}

}  // namespace

FontBook::FontBook() : fontMap_(pango_cairo_font_map_new()), context_(pango_font_map_create_context(fontMap_.get())) {
  pango_context_set_language(context_.get(), pango_language_from_string("zh-cn"));
  setRenderingOptions(*context_);
}

std::shared_ptr<Font> FontBook::font(const TextStyle& style) {
  const std::string& family = familyFor(style.font);
  // A tuple of references: the transparent comparison of fonts_ finds an entry without copying the
  // family, and emplace below makes the owned copy.
  const auto key = std::tie(style.size, style.bold, style.italic, family);
  if (const auto known = fonts_.find(key); known != fonts_.end()) return known->second;

  const std::unique_ptr<PangoFontDescription, void (*)(PangoFontDescription*)> description(pango_font_description_new(),
                                                                                           pango_font_description_free);
  pango_font_description_set_family(description.get(), fmt::format("{},{}", family, kDefaultFamily).c_str());
  // An absolute size is in device units and not in points, so a size of 14 means 14 pixels at any
  // resolution.
  pango_font_description_set_absolute_size(description.get(), style.size * PANGO_SCALE);
  pango_font_description_set_weight(description.get(), style.bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
  pango_font_description_set_style(description.get(), style.italic ? PANGO_STYLE_ITALIC : PANGO_STYLE_NORMAL);
  return fonts_.emplace(key, std::make_shared<Font>(*context_, *description)).first->second;
}

const std::string& FontBook::familyFor(const std::string& name) {
  const auto [entry, isNew] = families_.try_emplace(name);
  // The answer is kept for missing families too, so Pango is asked once per name.
  if (isNew) entry->second = pango_font_map_get_family(fontMap_.get(), name.c_str()) ? name : kDefaultFamily;
  return entry->second;
}

}  // namespace rt
