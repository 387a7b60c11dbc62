/*
 * Checks the way from markup to styled text and back, and the filter that picks the characters a
 * field accepts. Most tests hand a string to readMarkup and look at the units it yields and at the
 * style of a character, whose index counts the shown text and not the tags. Writing is checked by
 * reading the written markup again.
 */
#include "runtime/text/Markup.h"

#include <gtest/gtest.h>

#include "runtime/core/Text.h"
#include "runtime/text/CharacterFilter.h"
#include "runtime/text/MarkupReader.h"
#include "runtime/text/MarkupWriter.h"

namespace rt {
namespace {

std::string shownText(std::string_view markup, MarkupOptions options = {}) {
  return text::fromUtf16(readMarkup(markup, {}, {}, options).units());
}

TEST(Markup, TakesWhatTheGameWrites) {
  // A br closed at once makes one break, though a lone closing br makes one too. An unclosed quote
  // does not swallow the y after its tag, entities are decoded once, and references to a lone
  // surrogate or to zero stay as written.
  const std::pair<const char*, const char*> cases[] = {
      {"一<br></br>二<br></br><br></br>三", "一\n二\n\n三"},
      {"a</br>b<br>c<BR/>d\r\ne\rf", "a\nb\nc\nd\ne\nf"},
      {"</font></b>a<font color='#fff'>b<b>c</font>d", "abcd"},
      {"a<p>b</p><p></p><p>c</p>", "a\nb\n\nc"},
      {"1 < 2 <3 > 0 <b", "1 < 2 <3 > 0 <b"},
      {"<nodes a=1 = b>x</nodes><font color='>y", "xy"},
      {"&lt;&amp;lt;&#20013;&#x6587;&bogus;&#xD800;&#0;&", "<&lt;中文&bogus;&#xD800;&#0;&"},
  };
  for (const auto& [markup, shown] : cases) EXPECT_EQ(shownText(markup), shown) << markup;

  EXPECT_EQ(shownText("a<br>b<p>c</p>d", {.multiline = false}), "abcd");
  EXPECT_EQ(shownText(" a \n <b> b</b><br> c", {.condenseWhite = true}), "a b\nc");
}

TEST(Markup, ReadsColoursAsNumbers) {
  // The digits are read as one number and not as a shorthand, so #f00 is 0xF00. Without digits the
  // base colour stays.
  const std::pair<const char*, std::uint32_t> cases[] = {
      {"<font color='#ff00'>x", 0x00FF00},      {"<font color='#0'>x", 0},
      {"<font color = '#FFF799' >x", 0xFFF799}, {"<FONT size=\"14\"COLOR=#12ab34>x", 0x12AB34},
      {"<font color='#'>x", 0x777777},          {"<font color='#f00'><font color='#0f0'></font>x", 0xF00},
  };
  TextStyle base;
  base.color = 0x777777;
  for (const auto& [markup, color] : cases) EXPECT_EQ(readMarkup(markup, base).styleAt(0).color, color) << markup;
}

TEST(Markup, KeepsHostileSizesDrawable) {
  // The default size is 12, since +4 gives 16. The huge size is capped, and taking 99999 from it
  // stops at 1.
  const StyledText text =
      readMarkup("<font size='+4'>a<font size='99999999'>b<font size='-99999'>c<font size='nan'>d", {});
  EXPECT_EQ(text.styleAt(0).size, 16);
  EXPECT_LE(text.styleAt(1).size, 400);
  EXPECT_EQ(text.styleAt(2).size, 1);
  EXPECT_EQ(text.styleAt(3).size, 1);
}

TEST(Markup, EscapedTextShowsAsItIsAndStaysInItsAttribute) {
  const std::string name = "<b>'x' & \"y\"</b>&lt;";
  const StyledText text = readMarkup("<a href='event:" + escapeMarkup(name) + "'>" + escapeMarkup(name) + "</a>", {});
  EXPECT_EQ(text::fromUtf16(text.units()), name);
  EXPECT_EQ(text.styleAt(0).url, "event:" + name);
  // Index 5 follows the name's own bold tag, which must have stayed text.
  EXPECT_FALSE(text.styleAt(5).bold);
}

TEST(Markup, WrittenMarkupReadsBackAndAnAppendStartsAParagraph) {
  const StyledText text = readMarkup(
      "<p align='right'><font face='宋体' size='28' letterspacing='3'>　</font><b><i>a&lt;</i></b></p>"
      "<textformat leading='5'><a href='event:1'><u>b</u></a><br><br></textformat>",
      {});
  const StyledText again = readMarkup(writeMarkup(text) + "c", {});
  // After b come the two br breaks and the one that starts the appended paragraph.
  ASSERT_EQ(again.units(), u"　a<\nb\n\n\nc");
  for (const int index : {0, 1, 2, 4}) EXPECT_EQ(again.styleAt(index), text.styleAt(index)) << index;
  EXPECT_EQ(writeMarkup({}), "");
}

TEST(Markup, StyleSheetFormatsTagsClassesAndLinks) {
  StyleSheet sheet("a:link, .note {text-decoration: underline; font-size: 14px}a:hover{color:#ff0000;}");
  sheet.setStyle("P1", {.color = 0x00CCFF});
  const StyledText text = readMarkup("<p1>a<a href='event:'>b</a></p1><span class='note'>c</span>d", {}, sheet);
  EXPECT_EQ(text.commonFormat(0, 2).color, 0x00CCFFu);
  EXPECT_EQ(text.commonFormat(1, 3).size, 14);
  EXPECT_EQ(text.commonFormat(1, 3).underline, true);
  // The range holds a and b, and only b is underlined, so there is no common value.
  EXPECT_EQ(text.commonFormat(0, 2).underline, std::nullopt);
  EXPECT_EQ(text.styleAt(3), TextStyle());
}

TEST(CharacterFilter, AcceptsRangesRefusalsAndEscapes) {
  EXPECT_EQ(filterCharacters(u"a1-海_9", u"0-9\u4E00-\u9FA5"), u"1海9");
  EXPECT_EQ(filterCharacters(u"a\u3000海", u"^\u3000"), u"a海");
  // A caret after a range refuses what follows it; at the start it takes everything else.
  EXPECT_EQ(filterCharacters(u"aQz", u"A-Z^Q"), u"AZ");
  EXPECT_EQ(filterCharacters(u"a-b^c", u"a\\-c\\^"), u"a-^c");
  EXPECT_EQ(filterCharacters(u"abc", u""), u"");
}

}  // namespace
}  // namespace rt
