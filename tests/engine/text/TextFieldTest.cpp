/*
 * Builds text fields from XML items of one line and compares the resulting format, filters, text
 * and bounds; cloning builds from the stored item again instead of copying the field.
 */
#include "engine/text/TextField.h"

#include "engine/EngineTest.h"

namespace kesra {
namespace {

using TextFieldTest = EngineTest;

rt::Xml textItem(const std::string& attributes) { return rt::Xml::parse("<item " + attributes + "/>"); }

TEST_F(TextFieldTest, ALayoutItemGivesTheFormat) {
  // A missing number is read as 0. The font counts only with hasfont='1', an align of 'm' leaves
  // the default, and a leading of -1 leaves the leading unset.
  const std::pair<const char*, rt::TextFormat> cases[] = {
      {"font='x' align='m'", {.size = 0, .color = 0, .leading = 0}},
      {"fs='14' tc='0xFFF799' b='1' align='r' hasfont='1' font='x' leading='-1'",
       {.font = "x", .size = 14, .color = 0xFFF799, .bold = true, .align = rt::TextAlign::Right}}};
  for (const auto& [attributes, format] : cases) {
    EXPECT_EQ(TextField::createTxt(textItem(attributes))->defaultTextFormat(), format) << attributes;
  }
}

TEST_F(TextFieldTest, AGlowNeedsItsFlagAndFiveValues) {
  const auto glow = [](int quality) { return rt::Filters{rt::GlowFilter{kRed, 1, 2, 3, 10, quality}}; };
  // An empty sixth value falls back to the quality of 1, while a written 0 is kept.
  const std::pair<const char*, rt::Filters> cases[] = {{"gblur='1' gblurvalue='0xFF0000,1,2,3,10'", glow(1)},
                                                       {"gblur='1' gblurvalue='0xFF0000,1,2,3,10,'", glow(1)},
                                                       {"gblur='1' gblurvalue='0xFF0000,1,2,3,10,0'", glow(0)},
                                                       {"gblur='1' gblurvalue='0xFF0000,1,2,3'", {}},
                                                       {"gblur='0' gblurvalue='0xFF0000,1,2,3,10'", {}}};
  for (const auto& [attributes, filters] : cases) {
    EXPECT_EQ(TextField::createTxt(textItem(attributes))->filters(), filters) << attributes;
  }
}

TEST_F(TextFieldTest, ACloneIsBuiltAnewFromTheItem) {
  const rt::Xml item = textItem("w='80' h='40' m='1' vb='0,1' fs='12' v='LibraryBRx'");
  const auto field = TextField::createTxt(item);
  // There is no item to build from until setObj has been called.
  EXPECT_FALSE(field->clone());
  field->setObj(item.toValue());
  field->setText("changed");
  field->setPosition(3, 4);

  // The text comes from the item, not from the changed field, and br in either case breaks the
  // line, even inside Library. Passing true carries the position over; the plain clone below
  // starts at 0.
  const auto copy = field->clone(true);
  EXPECT_EQ(copy->text(), "Li\nary\nx");
  EXPECT_EQ(copy->globalBounds(), (rt::Rect{3, 4, 80, 40}));
  EXPECT_TRUE(copy->visible() && copy->wordWrap());
  EXPECT_EQ(copy->clone()->x(), 0);
  EXPECT_FALSE(TextField::createTxt(textItem("vb='1'"))->visible());
}

}  // namespace
}  // namespace kesra
