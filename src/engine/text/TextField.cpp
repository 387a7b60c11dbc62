/*
 * Builds text fields from the attributes of layout items. Each field also remembers the format
 * last given to it, apart from what TextBox holds. A clone is built from the layout item in the
 * obj slot, not from the live field, so later changes to text or format are not carried over.
 */
#include "engine/text/TextField.h"

#include "engine/utils/Util.h"
#include "runtime/codec/Xml.h"
#include "runtime/core/Text.h"

namespace kesra {
namespace {

constexpr std::pair<std::string_view, rt::TextAlign> kAlignLetters[] = {
    {"c", rt::TextAlign::Center}, {"l", rt::TextAlign::Left}, {"r", rt::TextAlign::Right}};

/// A layout writes a line break as the two letters, even in the middle of a word.
std::string withLineBreaks(std::string text) {
  // The four spellings cover both cases of each letter; "zebra" becomes "ze", a line break and
  // "a".
  for (const char* mark : {"br", "Br", "bR", "BR"}) text = rt::text::replaceAll(text, mark, "\n");
  return text;
}

}  // namespace

rt::Ref<TextField> TextField::createTxt(const rt::Xml& item) {
  auto field = rt::make<TextField>();
  field->setWidth(item.number("w"));
  field->setHeight(item.number("h"));
  field->setMouseEnabled(false);
  field->setSelectable(false);
  field->setMultiline(item.integer("m") == 1);
  field->setWordWrap(item.integer("m") == 1);
  field->setVisible(item.integer("vb") != 1);
  // Set before the text, because it applies to text set afterwards.
  field->setDefaultTextFormat(createTxtFormat(item));
  field->setText(withLineBreaks(item.attr("v")));
  field->setFilters(Util::createFilters(item));
  return field;
}

rt::TextFormat TextField::createTxtFormat(const rt::Xml& item) {
  rt::TextFormat format{.size = item.number("fs"), .color = rt::toUint(item.attr("tc"))};
  if (item.integer("b") == 1) format.bold = true;
  for (const auto& [letter, align] : kAlignLetters) {
    if (item.attr("align") == letter) format.align = align;
  }
  if (item.integer("hasfont") == 1) format.font = item.attr("font");
  // A negative leading leaves the field unset in the format.
  if (const int leading = item.integer("leading"); leading >= 0) format.leading = leading;
  return format;
}

void TextField::setDefaultTextFormat(const rt::TextFormat& format) {
  TextBox::setDefaultTextFormat(format);
  givenFormat_ = format;
}

rt::Ref<TextField> TextField::clone(bool isNeedXY) const {
  const rt::Xml item = rt::Xml::from(obj());
  if (!item) return nullptr;
  auto copy = createTxt(item);
  // createTxt leaves the slot empty; without this the copy could not be cloned in turn.
  copy->setObj(obj());
  if (isNeedXY) copy->setPosition(position());
  return copy;
}

void TextField::dispose() {
  clearSlots();
  setFilters({});
  givenFormat_ = {};
  setText("");
}

}  // namespace kesra
