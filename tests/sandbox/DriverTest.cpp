/*
 * Checks the test player, which finds display objects by a path of names and acts on them through
 * the stage as a person would. A click must reach the object itself, so one that is covered or
 * hidden makes the call throw instead of passing. The boxes are filled, which gives them an area
 * to hit and to cover others with.
 */
#include "runtime/display/Stage.h"
#include "runtime/text/TextBox.h"
#include "support/driver/SandboxTest.h"

namespace kesra::test {
namespace {

class DriverTest : public SandboxTest {
 protected:
  rt::Ref<rt::Container> addBox(const rt::Ref<rt::Container>& parent, const std::string& name, rt::Rect area) {
    const auto box = rt::make<rt::Container>();
    box->setName(name);
    box->setPosition(area.x, area.y);
    box->graphics().beginFill(0x808080, 1);
    box->graphics().drawRect(0, 0, area.width, area.height);
    box->graphics().endFill();
    parent->addChild(box);
    return box;
  }
};

TEST_F(DriverTest, AClickReachesOnlyWhatAPlayerCouldClick) {
  // Both cells have the same name, so the number in a path picks one by its order. The second
  // button spans x from 210 to 250; a shade up to 235 leaves 15 pixels of it free, and one up to
  // 300 none.
  addBox(addBox(rt::stage(), "cell", {0, 0, 100, 100}), "buy", {10, 10, 40, 40});
  const auto buy = addBox(addBox(rt::stage(), "cell", {200, 0, 100, 100}), "buy", {10, 10, 40, 40});
  int clicks = 0;
  buy->on(rt::Click, {this, [&] { ++clicks; }});

  player.click("cell.0.buy");
  EXPECT_EQ(clicks, 0);
  const auto shade = addBox(rt::stage(), "shade", {200, 0, 35, 100});
  player.click("cell.1.buy");
  EXPECT_EQ(clicks, 1) << "a strip of it is still uncovered";

  shade->setWidth(100);
  EXPECT_THAT([&] { player.click("cell.1.buy"); },
              testing::ThrowsMessage<rt::Error>(testing::HasSubstr("goes to stage.shade")));
  shade->detach();
  buy->parent()->setVisible(false);
  EXPECT_THROW(player.click("cell.1.buy"), rt::Error);
  EXPECT_EQ(clicks, 1);
}

TEST_F(DriverTest, TypingReplacesAFieldsText) {
  const auto field = rt::make<rt::TextBox>();
  field->setName("name");
  field->setType(rt::TextType::Input);
  field->setText("old");
  rt::stage()->addChild(field);
  player.type("name", "红胡子");
  EXPECT_EQ(player.textOf("name"), "红胡子");
}

}  // namespace
}  // namespace kesra::test
