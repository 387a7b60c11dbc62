/*
 * Holds the light and dark colours in one table and copies one column into a Style, at
 * construction and again at each setStyle call.
 */
#include "engine/display/Style.h"

#include "runtime/core/App.h"

namespace kesra {
namespace {

struct StyleColor {
  std::uint32_t Style::*field;
  std::uint32_t light;
  std::uint32_t dark;
};

// A colour field without a default of its own needs a row here, or the constructor leaves it
// unset.
constexpr StyleColor kStyleColors[] = {
    {&Style::TEXT_BACKGROUND, 0xFFFFFF, 0x555555}, {&Style::BACKGROUND, 0xCCCCCC, 0x444444},
    {&Style::BUTTON_FACE, 0xFFFFFF, 0x666666},     {&Style::BUTTON_DOWN, 0xEEEEEE, 0x222222},
    {&Style::INPUT_TEXT, 0x333333, 0xBBBBBB},      {&Style::LABEL_TEXT, 0x666666, 0xCCCCCC},
    {&Style::PANEL, 0xF3F3F3, 0x666666},           {&Style::PROGRESS_BAR, 0xFFFFFF, 0x666666},
    {&Style::LIST_DEFAULT, 0xFFFFFF, 0x444444},    {&Style::LIST_ALTERNATE, 0xF3F3F3, 0x393939},
    {&Style::LIST_SELECTED, 0xCCCCCC, 0x666666},   {&Style::LIST_ROLLOVER, 0xDDDDDD, 0x777777},
};

}  // namespace

Style::Style() {
  for (const StyleColor& color : kStyleColors) this->*color.field = color.light;
}

Style& Style::current() { return rt::instance<Style>(); }

void Style::setStyle(std::string_view name) {
  // Writes the shared instance in place; colours that were copied out earlier do not follow.
  for (const StyleColor& color : kStyleColors) current().*color.field = name == DARK ? color.dark : color.light;
}

}  // namespace kesra
