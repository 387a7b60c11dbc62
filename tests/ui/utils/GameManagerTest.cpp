/*
 * Tests the periodic poll, the handling of its replies, and the rules for leaving the app through
 * the browser or a page reload. A request goes out through the handler installed with
 * setSendMessageHandler(), and a reply is fed straight to heratDumpBack(), so the two directions
 * are tested apart from each other. What has reached the outside is then read from the host's
 * records.
 */
#include "ui/utils/GameManager.h"

#include "data/model/ClientConfigVO.h"
#include "data/model/ModelLocator.h"
#include "data/model/role/CMD_MSG_ROLE_DATA.h"
#include "engine/display/Button.h"
#include "mdata/WireMessage.h"
#include "support/AppTest.h"
#include "ui/utils/DisplayHelper.h"

namespace kesra::test {
namespace {

using GameManagerTest = AppTest;

TEST_F(GameManagerTest, ThePollKeepsOneTimerAtItsFirstInterval) {
  const auto manager = GameManager::getInstance();
  int polls = 0;
  manager->setSendMessageHandler({this, [&](const rt::Ref<MessageVO>& request) {
                                    ++polls;
                                    EXPECT_EQ(request->messageID, 10289);
                                    EXPECT_THAT((wire::reply<std::array<int, 3>>(request)),
                                                testing::ElementsAre(0, 0, 2));
                                  }});
  // An interval of 0 starts nothing, 1000 starts the timer, and 100 is ignored because one is
  // already running. Hence 2.5 seconds bring two polls, at one and two seconds, and none at the
  // start itself. The five seconds after the stop must add no more.
  for (const int interval : {0, 1000, 100}) {
    clientConfig()->refreshtime = interval;
    manager->startHeartDump();
  }
  advance(2500ms);
  manager->stopHeartDump();
  advance(5s);
  EXPECT_EQ(polls, 2);
}

TEST_F(GameManagerTest, RepliesSetTheVigourAndBlinkTheButtonsOfTheirType) {
  struct BlinkCounter : Button {
    int blinks = 0;
    void animationHandler() override { ++blinks; }
  };
  ModelLocator::getInstance()->setVO(ModelKey::ROLE_DATA, rt::make<CMD_MSG_ROLE_DATA>());
  const auto manager = GameManager::getInstance();
  const auto reply = [&](int type, int value) { manager->heratDumpBack(wire::message(20289, 0, 0, type, value)); };
  const auto button = rt::make<BlinkCounter>();
  // A plain Graph shares the type with the button. It is no Button and has nothing to blink, and
  // it must not keep the button from blinking.
  manager->setButtonListFlash(3, rt::make<Graph>());
  manager->setButtonListFlash(3, button);

  // Types 1 and 2 set vigourBuy and vigour and must leave the button of type 3 still. For type 3 a
  // value above zero starts the blinking and zero ends it.
  reply(1, 4);
  reply(2, 90);
  advance(1s);
  EXPECT_EQ(button->blinks, 0);
  reply(3, 7);
  advance(1s);
  // The exchange clears the counter, so the check after the stop counts new blinks alone.
  EXPECT_GT(std::exchange(button->blinks, 0), 0);
  reply(3, 0);
  advance(1s);
  EXPECT_EQ(button->blinks, 0);
  EXPECT_EQ(std::pair(role()->vigourBuy(), role()->vigour()), std::pair(4, 90));
}

TEST_F(GameManagerTest, OnlyWebAddressesReachTheBrowserAndAReloadOnlyTheHostingPage) {
  const auto reloads = [&] { return std::ranges::count(host.logLines, "the hosting page was asked to reload"); };
  // Outside a hosting page the call has no effect; after setInPage(true) the same call asks for
  // one reload.
  GameManager::reloadself();
  EXPECT_EQ(reloads(), 0);
  host.setInPage(true);
  GameManager::reloadself();
  EXPECT_EQ(reloads(), 1);

  for (const char* address : {"javascript:alert(1)", "file:///etc/passwd", "https://home.example/"}) {
    DisplayHelper::navigate(address);
  }
  EXPECT_EQ(host.browsed, std::vector<std::string>{"https://home.example/"});
}

}  // namespace
}  // namespace kesra::test
