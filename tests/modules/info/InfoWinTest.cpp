/*
 * Opens the character sheet on sandbox content and checks it through the simulated player. open()
 * loads a scenario, lays a white ground, takes the role record from the sandbox server's own push,
 * and then starts and opens the window. The tests change the record or click and hover, and read
 * the labels that result. Controls are held by reference across a closing, so that the same
 * objects can be examined afterwards.
 */
#include "data/model/ModelLocator.h"
#include "data/model/role/CMD_MSG_ROLE_DATA.h"
#include "engine/display/Sprite.h"
#include "engine/display/ToggleButton.h"
#include "engine/text/TextField.h"
#include "mdata/Wire.h"
#include "modules/info/controller/InfoCommand.h"
#include "modules/info/model/InfoNote.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/Graphics.h"
#include "runtime/display/Stage.h"
#include "runtime/mvc/Facade.h"
#include "sandbox/server/Player.h"
#include "sandbox/server/features/Character.h"
#include "support/driver/ContentTest.h"

namespace kesra::test {
namespace {

/// The veteran's sheet: level 80, rank 6.
class InfoWinTest : public ContentTest {
 protected:
  void open(Scenario scenario) {
    loadContent(scenario);
    // A light ground, on which the window's shade can be seen.
    const auto ground = rt::make<Graph>();
    ground->graphics().beginFill(0xFFFFFF, 1);
    ground->graphics().drawRect(0, 0, rt::stage()->stageWidth(), rt::stage()->stageHeight());
    ground->graphics().endFill();
    // The ground is added before the window's container and therefore lies beneath it.
    root->addChild(ground);
    connect();
    sandbox::Player& peer = server.player();
    const std::string push = peer.state<sandbox::Character>().push(peer).bytes();
    DataStream body(rt::Bytes(push.begin(), push.end()));
    // The push begins with a part that readData() does not take, so it is skipped first. The
    // record has to be in the model before the window opens, because the sheet is drawn from it.
    wire::read(body, wire::skip<16>);
    ModelLocator::getInstance()->setVO(ModelKey::ROLE_DATA, CMD_MSG_ROLE_DATA::readData(body));
    const auto popCon = rt::make<Sprite>();
    root->addChild(popCon);
    rt::facade().registerCommand<info::InfoCommand>(info::InfoNote::INIT);
    rt::sendNotification(info::InfoNote::INIT, popCon);
    rt::sendNotification(info::InfoNote::OPEN);
    player.waitFor("personal.close");
    player.wait(1s);
  }

  std::string textOf(std::string_view key) { return player.waitFor(key).cast<TextField>()->text(); }
};

TEST_F(InfoWinTest, TheSheetFollowsExperienceWholeAndShowsItsFiguresUnderThePointer) {
  open(Scenario::MouseVeteran);
  // The shade darkens the whole stage by half.
  rt::stage()->render();
  // White at half strength is 255 / 2, rounded down to 127 or 0x7F in each colour. The mask drops
  // the alpha byte.
  EXPECT_EQ(rt::stage()->screen()->getPixel32(2, 2) & 0xFFFFFF, 0x7F7F7Fu);
  EXPECT_FALSE(player.sees("cysExp.exptxt"));
  player.hover("personal.cysExp");
  EXPECT_TRUE(player.sees("cysExp.exptxt"));
  player.hover("personal.close");
  EXPECT_FALSE(player.sees("cysExp.exptxt"));

  // A level gained comes with experience; the level is drawn again with it.
  role()->level = 81;
  // The level was written first, so the redraw set off by the experience already finds 81.
  role()->exp = role()->exp() + 1;
  EXPECT_EQ(textOf("personal.textLevel"), "81");

  // Closed, the mouse build's sheet keeps following the record.
  const auto guild = player.waitFor("personal.nameGuild").cast<TextField>();
  player.click("personal.close");
  player.waitUntilGone("personal.close");
  // The label was fetched while the sheet was open; the reference still reaches it now that the
  // sheet is off the screen.
  role()->unionName = "海风";
  EXPECT_EQ(guild->text(), "海风");
}

TEST_F(InfoWinTest, OnTheTouchBuildsARankPickedStaysPickedWhenThePanelOpensAgain) {
  open(Scenario::Veteran);
  player.click("personal.comLv");
  player.waitFor("lvObject.levelup");
  const auto rows = player.findAll("militaryChoose");
  // The third row is used below, so the test stops here if there are fewer.
  ASSERT_GE(rows.size(), 3u);
  const auto picked = rows[2].cast<ToggleButton>();
  player.click(picked);
  const std::string viewed = textOf("lvObject.nowMilitary");
  EXPECT_EQ(viewed, picked->text());
  player.click("friLevel.close");
  player.click("personal.comLv");
  player.waitFor("lvObject.levelup");
  // This is the row object from before the closing, so the panel must have kept its rows and their
  // selection.
  EXPECT_TRUE(picked->isSelected());
  EXPECT_EQ(textOf("lvObject.nowMilitary"), viewed);
}

}  // namespace
}  // namespace kesra::test
