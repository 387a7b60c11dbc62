/*
 * Runs the tavern module through the application's notifications and checks what happens when a
 * reply is delivered, beyond what parsing alone does. The fixture starts the module in its own
 * container and has an Overheard record the layout requests and task refreshes. deliver() turns a
 * body into a note through MessageFactory and sends it on, so parsing and the module's handlers
 * both act on the role record. The recorded counts add up over a test, so each expected number
 * includes the earlier deliveries.
 */
#include "GuyTest.h"
#include "data/model/event/EventHelper.h"
#include "data/model/story/StorySysEvent.h"
#include "engine/display/Sprite.h"
#include "mdata/MessageFactory.h"
#include "modules/fight/model/FightNote.h"
#include "modules/guy/controller/GuyModCommand.h"
#include "modules/guy/model/GuyActionVO.h"
#include "modules/guy/model/GuyNote.h"
#include "runtime/mvc/Facade.h"
#include "support/Overheard.h"
#include "ui/basic/Requests.h"
#include "ui/custom/BaseWin.h"
#include "ui/utils/ConstString.h"

namespace kesra::test {
namespace {

using namespace guy;

/// The tavern started as the scene starts it, in a container of its own.
class GuyModule : public GuyTest {
 protected:
  // container and heard are declared further down but are already built when this body runs.
  // Listening begins before the module starts, so notes sent during the start are recorded too.
  GuyModule() {
    putSheet("RecruitSystem_PartnerShop", {"id"}, {{{"id", 3}, {"ID", 103}, {"partner_Name", "米拉"}}});
    heard->listen({ConstString::ANALYSIS_XML, fight::FightNote::REFRESH_QUICK_TASK_BOARD});
    rt::facade().registerCommand<GuyModCommand>(GuyModCommand::NAME);
    rt::sendNotification(GuyModCommand::NAME, rt::make<CreatePanelVo>(container));
  }

  /// Delivers a reply as the socket does.
  static void deliver(const Body& body, int id) {
    MessageVO received(id);
    received.contentData = body.stream();
    const auto note = MessageFactory::getInstance()->messgaeBackExcute(received);
    // A failed assertion here leaves deliver() but not the test that called it, so the
    // expectations after the call still run and may fail as well.
    ASSERT_TRUE(note);
    rt::sendNotification(note->noteName, note->m);
  }

  const rt::Ref<Sprite> container = rt::make<Sprite>();
  const rt::Ref<Overheard> heard = rt::make<Overheard>();
};

TEST_F(GuyModule, StartsWithItsPanelAndNoWindow) {
  ASSERT_EQ(container->numChildren(), 1);
  // The one child is the panel itself, and it is empty until a window is asked for.
  EXPECT_EQ(container->getChildAt(0).cast<rt::Container>()->numChildren(), 0);
  EXPECT_TRUE(rt::facade().hasMediator("GuyModMediator"));
  EXPECT_TRUE(rt::facade().hasProxy("GuyModProxy"));
}

TEST_F(GuyModule, WithoutAContainerItStartsNothing) {
  rt::facade().removeCommand(GuyModCommand::NAME);
  rt::facade().registerCommand<GuyModCommand>(GuyModCommand::NAME);
  // The notification is handled within the call, so the command's error reaches the sender, where
  // it can be caught.
  EXPECT_THAT([] { rt::sendNotification(GuyModCommand::NAME); },
              testing::ThrowsMessage<rt::Error>(testing::StrEq("ERROR!!GuyModePanel;;data is null")));
}

TEST_F(GuyModule, BuildsTheLayoutOfAnotherModulesWindow) {
  const auto window = rt::make<BaseWin>("SpreeWin");
  const auto request = rt::make<LoadWinVo>("com.quorin.swc.Spree", "activity", window);
  // The picture name is set apart from the first name so that the third entry of the request shows
  // which of the two was passed on.
  request->pngName = "com.quorin.swc.Recruit";
  rt::sendNotification(GuyNote::LOAD_DETAIL, request);
  const rt::Value asked = heard->last(ConstString::ANALYSIS_XML);
  ASSERT_EQ(asked.size(), 4u);
  EXPECT_EQ(asked[0], "com.quorin.swc.Spree");
  EXPECT_EQ(asked[1], "activity");
  EXPECT_EQ(asked[2], "com.quorin.swc.Recruit");
  EXPECT_EQ(asked[3].as<BaseWin>(), window);
}

TEST_F(GuyModule, EveryOpeningTellsTheGuide) {
  // The expectations inside the handler run just when an event arrives. The count is what shows
  // that both openings sent one, the second as well as the first.
  int told = 0;
  EventHelper::getInstance()->on(StorySysEvent::SCRIPT_ADD_CONDITION_EVENT,
                                 {this, [&told](StorySysEvent& event) {
                                    EXPECT_EQ(event.condType, StoryCondition::kWindowShown);
                                    EXPECT_EQ(event.value, "1300");
                                    EXPECT_EQ(event.condComparisonValue, "1");
                                    ++told;
                                  }});
  rt::sendNotification(GuyNote::SHOW);
  rt::sendNotification(GuyNote::SHOW);
  EXPECT_EQ(told, 2);
}

TEST_F(GuyModule, AHireAskedForElsewhereSetsTheFavourAndRefreshesTheTasks) {
  // Result 2 is a failed hire: the favour stays at 100 and the tasks are not refreshed.
  deliver(Body().u32({0, kCharacter, 2}), 20219);
  EXPECT_EQ(role()->favour(), 100);
  EXPECT_EQ(heard->count(fight::FightNote::REFRESH_QUICK_TASK_BOARD), 0u);

  deliver(
      Body().u32({0, kCharacter, 0}).i64({60, 45}).u32({3, 501, kMira, 1, 2, 0, 0, 0}).i64({0}).u32({0, 0, 0, 0, 0, 0}),
      20219);
  // Parsing the reply sets the orange favour to 45 but leaves the favour alone; it is the delivery
  // that brings it to the reply's 60.
  EXPECT_EQ(role()->favour(), 60);
  EXPECT_EQ(role()->goldFavour(), 45);
  EXPECT_EQ(heard->count(fight::FightNote::REFRESH_QUICK_TASK_BOARD), 2u) << "once here, once by the detail window";
}

TEST_F(GuyModule, TheShopEntriesAreReadOnceAndKeepWhatIsWrittenIntoThem) {
  // The answer comes back through the model: the action fills PARTNER_SHOP, and the list is taken
  // from there once the notification returns.
  const auto ask = [] {
    auto action = rt::make<GuyActionVO>();
    action->showType = GuyShow::kShopList;
    rt::sendNotification(GuyNote::ACTION, action);
    return ModelLocator::getInstance()->getVO(ModelKey::PARTNER_SHOP).unbox<ShopList>();
  };
  const ShopList first = ask();
  ASSERT_EQ(first.size(), 1u);
  first[0]->state = 2;
  // The sheet is emptied between the two requests, so a second reading would give no entries.
  // Getting the same object back, with state 2 still in it, shows that the first list was kept.
  putSheet("RecruitSystem_PartnerShop", {"id"}, {});
  const ShopList again = ask();
  ASSERT_EQ(again.size(), 1u);
  EXPECT_EQ(again[0], first[0]);
  EXPECT_EQ(again[0]->state, 2);
}

TEST_F(GuyModule, BanquetsAndBoutsSetTheMoneyOnDelivery) {
  // The orange favour total equals the record's 40, so this banquet gains none; its one pick is 5.
  deliver(Body().u32({0, kCharacter, 0}).i64({900, 250, 180}).u32({1, 5}).i64({15, 40}), 20216);
  EXPECT_EQ(role()->silver(), 900);
  EXPECT_EQ(role()->gold(), 250);
  EXPECT_EQ(role()->favour(), 100) << "the list window adds it pick by pick";
  EXPECT_EQ(heard->count(fight::FightNote::REFRESH_QUICK_TASK_BOARD), 1u);

  deliver(Body().u32({0, kCharacter, 0, 3, 0}).i64({700, 240, 15}), 20217);
  EXPECT_EQ(role()->silver(), 700);
  EXPECT_EQ(heard->count(fight::FightNote::REFRESH_QUICK_TASK_BOARD), 1u) << "a bout refreshes nothing";

  // The reply says 650 silver, but the record keeps the bout's 700 after delivery. The refresh
  // count rises from 1 to 2, as the bout added nothing.
  deliver(Body().u32({0, kCharacter, 0, 9}).i64({650, 240, 109, 15}), 20218);
  EXPECT_EQ(role()->silver(), 700) << "the action window sets it at the end of its show";
  EXPECT_EQ(heard->count(fight::FightNote::REFRESH_QUICK_TASK_BOARD), 2u);
}

}  // namespace
}  // namespace kesra::test
