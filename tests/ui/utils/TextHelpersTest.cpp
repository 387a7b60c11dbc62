/*
 * Tests the small text and value helpers: placeholders, the word filter, number forms, digit
 * pictures, ids, the flashing of changed numbers, an ordered map and stored settings. The tests do
 * not depend on one another, and most compare a call with its result directly. Those on flashes
 * and stored values also need time to pass or the app to restart.
 */
#include "engine/display/Image.h"
#include "engine/textures/Texture.h"
#include "engine/textures/TextureList.h"
#include "runtime/display/Bitmap.h"
#include "runtime/text/TextBox.h"
#include "support/AppTest.h"
#include "support/Tables.h"
#include "ui/utils/Guid.h"
#include "ui/utils/ImgMap.h"
#include "ui/utils/LoginTimesHelper.h"
#include "ui/utils/NumHelper.h"
#include "ui/utils/PlayerSwitches.h"
#include "ui/utils/StringHelper.h"
#include "ui/utils/TextColorChange.h"

namespace kesra::test {
namespace {

using TextHelpersTest = AppTest;

TEST_F(TextHelpersTest, PlaceholdersAreFilledOneNumberAfterAnother) {
  // The first argument goes in everywhere before the second is looked at. "{1}{0}{2}{0}" becomes
  // "{1}a{1}{2}a{1}", and then the {1} brought in by the argument is filled with 2 too. {2} has no
  // argument and stays.
  EXPECT_EQ(StringHelper::formatString("{1}{0}{2}{0}", "a{1}", 2.0), "2a2{2}a2");
}

TEST_F(TextHelpersTest, BadWordsAreMatchedLiterallyAndInOtherCasesOnlyBesideTheirOwn) {
  // The empty row must not match everywhere, and the signs in "a.(" must not act as a pattern.
  putGrid("FilterCharacter_FilterCharacter", {"FilterCharacter"}, {{""}, {"rum"}, {"海盗"}, {"a.("}});
  const auto filter = StringHelper::getInstance();
  // RUM is masked when the listed spelling "rum" occurs in the same text, but stays when it stands
  // alone. A match gets one star per character, so the two characters of 海盗 give two stars.
  const std::pair<const char*, const char*> cases[] = {
      {"RUM rum", "*** ***"}, {"RUM", "RUM"}, {"大海盗!", "大**!"}, {"a.( ab(", "*** ab("}};
  for (const auto& [text, masked] : cases) EXPECT_EQ(filter->stringRegExp(text), masked);
  // The answer follows the order of the table, not of the text: "rum" has the earlier row although
  // 海盗 comes first in the text.
  EXPECT_EQ(filter->stringRegExpReturn("海盗 rum"), "rum");
  EXPECT_EQ(filter->stringRegExpReturn("RUM"), std::nullopt);
}

TEST_F(TextHelpersTest, NumbersChangeTheirForm) {
  // Reading stops at the first character that is no digit, so "px" is ignored. A text without any
  // leading digit gives "NaN" as a string.
  EXPECT_EQ(NumHelper::systemChange("16744192px", 10, 16), "ff7f00");
  EXPECT_EQ(NumHelper::systemChange("0xFF", 16, 2), "11111111");
  EXPECT_EQ(NumHelper::systemChange("z", 10, 16), "NaN");
  // The numbers are joined with underscores and written as the hex codes of the characters:
  // "1_2_3" becomes 31 5f 32 5f 33.
  EXPECT_EQ(NumHelper::numberToString(1, 2, 3), "315f325f33");
  EXPECT_EQ(NumHelper::stringToInt("f"), 15);
  // A single lower-case digit is accepted; a capital, a longer text or an empty one counts as 0.
  for (const char* other : {"F", "ab", ""}) EXPECT_EQ(NumHelper::stringToInt(other), 0);
  EXPECT_THROW(NumHelper::getNum(100001), rt::Error);
}

// A window's own digit pictures: texture n draws the digit n, the gap apart, as the shared ones do.
TEST_F(TextHelpersTest, DigitsInAWindowsOwnPicturesTakeTheTextureOfEachDigit) {
  TextureList pictures;
  for (int digit = 0; digit <= 9; ++digit) {
    pictures.push_back(Texture::fromBitmapData(rt::make<rt::Bitmap>(digit + 1, 2, false)));
  }
  const auto digits = NumHelper::getNum(407, pictures, 32);
  ASSERT_EQ(digits->numChildren(), 3);
  for (int i = 0; i < 3; ++i) {
    const auto image = digits->getChildAt(i).cast<Image>();
    EXPECT_EQ(image->texture(), pictures[std::string_view("407")[i] - '0']) << i;
    EXPECT_EQ(image->x(), 32.0 * i);
  }
  EXPECT_THROW(NumHelper::getNum(100001, pictures, 32), rt::Error);
}

TEST_F(TextHelpersTest, OrderIdsDifferEvenAtTheSameTimeAndChance) {
  const auto seed = host.seed;
  const std::string first = Guid::create();
  // Restoring the seed repeats the random numbers and the clock has not moved, so the two ids must
  // differ by something else.
  host.seed = seed;
  EXPECT_NE(Guid::create(), first);
}

TEST_F(TextHelpersTest, AFlashTogglesFourTimesAndDropsChangesMeanwhile) {
  const auto field = rt::make<rt::TextBox>();
  field->setText("10");
  field->setTextColor(0xFFFF00);
  const auto flasher = rt::make<TextColorChange>();
  int done = 0;
  flasher->change(field, 12, -1, {this, [&] { ++done; }});
  // Dropped, because the first change is still flashing. Neither the 3 nor a second end callback
  // appears.
  flasher->change(field, 3);
  // The colour changes every 250 ms and ends on the field's own yellow. The old number stays until
  // the fourth toggle, which brings the 12 and the callback.
  for (const std::uint32_t color : {0x17FD1F, 0xFFFF00, 0x17FD1F, 0xFFFF00}) {
    EXPECT_EQ(field->text(), "10");
    advance(250ms);
    EXPECT_EQ(field->textColor(), color);
  }
  EXPECT_EQ(field->text(), "12");
  EXPECT_EQ(done, 1);

  // The last argument makes the flash red instead of green.
  flasher->change(field, 20, -1, {}, true);
  advance(250ms);
  EXPECT_EQ(field->textColor(), 0xFF0000u);
}

TEST_F(TextHelpersTest, AnImgMapFollowsItsKeyList) {
  ImgMap map;
  map.put("a", 1);
  map.put("b", 2);
  // Putting a known key returns the old value and keeps the key's place in the order.
  EXPECT_EQ(map.put("a", 3), rt::Value(1));
  // Values compare by their text, so "3" finds the number 3.
  EXPECT_TRUE(map.containsValue("3"));
  // keys() gives access to the list itself, and swapping its entries changes the order of the
  // output.
  std::swap(map.keys()[0], map.keys()[1]);
  EXPECT_EQ(map.toString(), "b:2\na:3\n");
  // Takes over the other map's content instead of merging it, so an empty map clears this one.
  map.putAll(ImgMap());
  EXPECT_TRUE(map.isEmpty());
}

TEST_F(TextHelpersTest, CountersAndSwitchesOutliveTheApp) {
  EXPECT_TRUE(PlayerSwitches::isSoundOn());
  PlayerSwitches::setSoundOn(false);
  // k101 counts under the second label and k105 under the last, which gives 2 and 1 after the
  // restart.
  for (const char* key : {"k101", "k105", "k101"}) LoginTimesHelper::getInstance()->addTimes(key);
  restart();
  EXPECT_FALSE(PlayerSwitches::isSoundOn());
  EXPECT_TRUE(PlayerSwitches::hidesOtherPlayers());
  EXPECT_EQ(LoginTimesHelper::getInstance()->getTimes(),
            "壳加载成功:0    主程序加载成功:2    SOCKET1(S):0    SOCKET1(C):0    SOCKET2(S):0    SOCKET2(C):1");
}

}  // namespace
}  // namespace kesra::test
