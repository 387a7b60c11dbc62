/*
 * Drives the one shared alert box as a player would and reads back what its callbacks were told.
 * The fixture puts the box on the root and requests its layout, and the callbacks of its questions
 * append to one string, so a test can check which questions were answered, how and in what order.
 */
#include "ui/win/AlertBox.h"

#include "engine/display/Sprite.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/Graphics.h"
#include "runtime/display/Stage.h"
#include "support/driver/ContentTest.h"

namespace kesra::test {
namespace {

struct AlertBoxTest : ContentTest {
  AlertBoxTest() {
    loadContent();
    AlertBox::initlize();
    root->addChild(AlertBox::instance());
    AlertBox::instance()->requestLayout(AlertBox::kLayout);
  }
  AlertBoxVO question(std::string flag, std::string text = "花费<font color='#ff7a66'>20</font>金币购买体力？") {
    AlertBoxVO vo("提示", std::move(text), {this, [this](int answer, const rt::Value& obj) {
                                              answers += rt::toText(obj) + rt::toText(answer) + " ";
                                            }});
    // The flag doubles as the object handed back to the callback, so the log names its question:
    // confirming "vigour" appends "vigour1 ", while cancelling or closing appends a 0.
    vo.obj = vo.uniqueflag = std::move(flag);
    return vo;
  }
  std::string answers;
};

TEST_F(AlertBoxTest, AConfirmedTickAnswersByItselfUntilTheUtcDayEnds) {
  AlertBox::show(question("vigour"));
  player.click("checkbox");
  player.screenshot("alert-box");
  player.click("cancelBtn");
  AlertBox::show(question("vigour"));
  player.click("okBtn");

  // With "guild" on show, the ticked and confirmed "vigour" answers 1 at once and leaves the box
  // as it is, so its second "vigour1" comes before "guild0".
  AlertBox::show(question("guild", "踢出船会？"));
  AlertBox::show(question("vigour"));
  EXPECT_TRUE(player.seesText("踢出船会？"));
  player.click("closeBtn");
  EXPECT_EQ(answers, "vigour0 vigour1 vigour1 guild0 ");

  host.startedAtMs += rt::Millis(20h).count();
  AlertBox::show(question("vigour"));
  EXPECT_TRUE(AlertBox::getVisble());
}

TEST_F(AlertBoxTest, ATickLeftFromAnotherQuestionIsNotSavedWhileItsBoxIsHidden) {
  AlertBox::show(question(""));
  player.click("checkbox");
  AlertBoxVO unticked = question("kick");
  unticked.checkBoxFlag = false;
  // The second round is the proof: had the first okBtn saved the hidden tick, this question would
  // now answer by itself without opening the box.
  for (int twice = 0; twice < 2; ++twice) {
    AlertBox::show(unticked);
    EXPECT_FALSE(player.sees("checkbox"));
    player.click("okBtn");
  }
  EXPECT_EQ(answers, "kick1 kick1 ");
}

TEST_F(AlertBoxTest, AQuestionAskedByTheCallbackStaysUp) {
  AlertBoxVO first("提示", "第一问", {this, [this] { AlertBox::show(question("second", "第二问")); }});
  first.isBig = true;
  AlertBox::show(first);
  player.click("bigPanel.okBtn");
  EXPECT_TRUE(player.seesText("第二问"));
  player.click("normalPanel.okBtn");
  EXPECT_EQ(answers, "second1 ");
  EXPECT_FALSE(AlertBox::getVisble());
}

TEST_F(AlertBoxTest, TheShadeDarkensTheWholeStageBehindTheBox) {
  const auto backdrop = rt::make<Sprite>();
  backdrop->graphics().beginFill(0xffffff);
  backdrop->graphics().drawRect(0, 0, 1250, 650);
  backdrop->graphics().endFill();
  root->addChildAt(backdrop, 0);
  player.waitUntil("the layout", [] { return bool(AlertBox::instance()->dic); });
  rt::stage()->render();  // what is on the screen already is drawn again only where the box changes it
  AlertBox::show(question(""));
  player.waitForText("花费");
  rt::stage()->render();
  const rt::Ref<rt::Bitmap> screen = rt::stage()->screen();
  for (const rt::Point corner : {rt::Point{5, 5}, rt::Point{1240, 640}}) {
    // Only the lowest byte is compared: white is 0xff there, and a half-dark shade brings it to
    // about 0x80, give or take 2 for rounding.
    const std::uint32_t pixel = screen->getPixel(rt::toInt(corner.x), rt::toInt(corner.y));
    EXPECT_NEAR(pixel & 0xff, 0x80, 2) << "at " << corner.x << "," << corner.y;
  }
}

}  // namespace
}  // namespace kesra::test
