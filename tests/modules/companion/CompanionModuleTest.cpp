/*
 * Drives the companion module through its public edges: notifications that other modules send,
 * CompanionEvents dispatched on its windows, and clicks and keys on its popups. Results are read
 * back from an Overheard listener, from the popups' fields and from shared singletons such as
 * OtherCompanionData, LayOut and GoodsVO. Every test calls start() first, because panel() finds
 * the view through the mediator that the module's command sets up. The popup tests then call
 * buildPopups(), since layouts load over time and their fields can't be found before that. Answers
 * from the sandbox also take time, so tests wait for a notification before they look at the data.
 */
#include <gmock/gmock.h>

#include "data/model/MainType.h"
#include "data/model/ModelLocator.h"
#include "data/model/event/CompanionEvent.h"
#include "data/model/goods/GoodsVO.h"
#include "data/model/partner/CommonPartner.h"
#include "data/model/partner/LayOut.h"
#include "data/model/partner/OtherCompanionData.h"
#include "data/model/role/CMD_MSG_ROLE_DATA.h"
#include "data/model/story/MyMap.h"
#include "data/utils/XMLHelper.h"
#include "engine/display/Graph.h"
#include "engine/text/TextField.h"
#include "mdata/SwapNoteStr.h"
#include "modules/companion/controller/CompanionCommand.h"
#include "modules/companion/model/CompanionMessages.h"
#include "modules/companion/model/CompanionNote.h"
#include "modules/companion/view/ComPopInfoWin.h"
#include "modules/companion/view/ComPopWin.h"
#include "modules/companion/view/ComUsePopWin.h"
#include "modules/companion/view/CompanionMediator.h"
#include "modules/companion/view/CompanionPanel.h"
#include "modules/companion/view/CompanionWin.h"
#include "runtime/mvc/Facade.h"
#include "sandbox/server/Player.h"
#include "support/Overheard.h"
#include "support/driver/ContentTest.h"

namespace kesra::test {
namespace {

using companion::CompanionMediator;
using companion::CompanionPanel;
using testing::ElementsAre;

// The tests form the stroller's partner ids by multiplying by ten and adding an index, so 200003
// gives 2000030 for the first partner and 2000031 for the second.
constexpr int kCompanionSelf = 100001, kCompanionStroller = 200003;

/// The roster module on its own, with the packed tables and layouts and the sandbox's servers.
class CompanionModuleTest : public ContentTest {
 protected:
  // The order matters here. The role record is stored before the command runs, as the module's own
  // requests carry its roleID. Listening also begins before the command, so requests sent while
  // the module starts are in what sent() returns too.
  void start() {
    loadContent();
    connect();
    const auto character = rt::make<CMD_MSG_ROLE_DATA>();
    character->roleID = kCompanionSelf;
    character->roleName = "Me";
    character->level = 80;
    character->flagBit = rt::make<BitArray>(rt::Bytes(64));
    ModelLocator::getInstance()->setVO(ModelKey::ROLE_DATA, character, true);
    layer = rt::make<Graph>();
    root->addChild(layer);
    heard->listen({SwapNoteStr::SWAP_SEND_COMMAND, "ShowOtherTreasure", "PersonTipsData"});
    rt::facade().registerCommand<companion::CompanionCommand>(companion::CompanionCommand::NAME);
    // The body is the layer the module draws on, and it must already hang under root for the
    // player driver to find and click the popups.
    rt::sendNotification(companion::CompanionCommand::NAME, layer);
  }

  /// Builds the three popups from their layouts, as the first opening does.
  void buildPopups() {
    // requestLayout only begins the work, so the wait below has to cover all three popups; a
    // showPop or click before isInit would meet a window without its children.
    panel()->popWin()->requestLayout("com.quorin.swc.EmployTIP", "bag");
    panel()->usePopWin()->requestLayout("com.quorin.swc.LKeyMenu", "bag");
    panel()->popInfoWin()->requestLayout("com.quorin.swc.InfoTIP", "companion");
    player.waitUntil("the popups are built", [&] {
      return panel()->popWin()->isInit() && panel()->usePopWin()->isInit() && panel()->popInfoWin()->isInit();
    });
  }

  // Valid only after start(): the mediator is looked up by name and used at once, with no check
  // for a missing one.
  static rt::Ref<CompanionPanel> panel() {
    return rt::facade().retrieveMediator(CompanionMediator::NAME)->viewComponent().cast<CompanionPanel>();
  }

  /// The words of every request of that id that went out, each without its id.
  std::vector<std::vector<std::int64_t>> sent(int id) const {
    // Requests keep the order in which they were sent, and the result is empty when none has this
    // id, so an ElementsAre check proves the number of requests as well as their words.
    std::vector<std::vector<std::int64_t>> requests;
    for (const auto& body : heard->bodies(SwapNoteStr::SWAP_SEND_COMMAND)) {
      const auto message = body.cast<MessageVO>();
      if (message->messageID != id) continue;
      // The words are read through a separate stream, which leaves the message's own read position
      // alone.
      DataStream words(message->contentData.bytes());
      // The body is read as 32-bit integers, and a tail shorter than four bytes is dropped without
      // notice. The helper therefore suits only requests made wholly of such words.
      std::vector<std::int64_t> values;
      while (words.bytesAvailable() >= 4) values.push_back(words.readInt());
      requests.push_back(values);
    }
    return requests;
  }

  // Each call makes a stack with the same item id 8100, so two potions stand for the same stack at
  // different sizes. The count goes into maxNum, which the quantity popup treats as the number
  // held.
  static rt::Ref<GoodDataVO> potion(int count) {
    auto goods = GoodsVO::idTransformationGoods(2201);
    goods->id = 8100;
    goods->maxNum = count;
    return goods;
  }

  rt::Ref<Graph> layer;
  const rt::Ref<Overheard> heard = rt::make<Overheard>();
};

// The detail request names the owner given in the notification, while the request for pieces takes
// the owner from the stored role record, which is why the second word differs between the two
// checks.
TEST_F(CompanionModuleTest, OtherModulesAskForDetailsListsAndPieces) {
  start();
  rt::sendNotification("PersonInfo", rt::ValueMap{{"id", 5002}, {"personRoleID", kCompanionStroller}});
  auto partner = rt::make<ExItemBaseVO>();
  partner->id = 5009;
  rt::sendNotification("addCompanionVO", partner);
  EXPECT_THAT(sent(10165), ElementsAre(ElementsAre(0, kCompanionStroller, 5002)));
  EXPECT_THAT(sent(10186), ElementsAre(ElementsAre(0, kCompanionSelf, 5009)));
}

// One notification sets off a chain: the list request goes out, its reply fills OtherCompanionData
// and asks for a detail, and that detail's reply raises ShowOtherTreasure. The name comes from the
// notification, and the list from the sandbox's answer.
TEST_F(CompanionModuleTest, ATreasureViewFetchesTheRankedPlayersPartners) {
  start();
  rt::sendNotification("LockOtherTreasure", rt::ValueMap{{"id", kCompanionStroller}, {"name", "罗盘老乔"}});
  EXPECT_THAT(sent(10166), ElementsAre(ElementsAre(0, kCompanionStroller)));
  // ShowOtherTreasure is the end of the chain, so once it is heard the list must already be stored
  // and the detail request already sent.
  player.waitUntil("the treasure view", [&] { return heard->count("ShowOtherTreasure") > 0; });
  const auto viewed = OtherCompanionData::getInstance();
  EXPECT_EQ(viewed->roleName, "罗盘老乔");
  ASSERT_TRUE(viewed->companionList);
  EXPECT_EQ(viewed->companionList->size(), 3u);
  // The list reply asked for the first partner's detail, which went to the treasure view and nowhere else.
  EXPECT_THAT(sent(10165), ElementsAre(ElementsAre(0, kCompanionStroller, kCompanionStroller * 10)));
  EXPECT_EQ(heard->count("PersonTipsData"), 0u);
}

// The same event has two outcomes. While COMPANION_INIT_CMD is registered the close raises SHOW
// for the module, and once that command is removed it raises SCENE_REGISTER instead.
TEST_F(CompanionModuleTest, TheCloseAsksTheSceneForTheModuleOnceItsCommandIsGone) {
  start();
  heard->listen({MainType::SCENE_REGISTER, MainType::SHOW});
  CompanionEvent close;
  close.actionType = CompanionEvent::kShow;
  panel()->companionWin()->dispatch(close);
  EXPECT_EQ(heard->count(MainType::SHOW, MainType::COMPANION), 1u);
  EXPECT_EQ(heard->count(MainType::SCENE_REGISTER), 0u);
  rt::facade().removeCommand(companion::CompanionNote::COMPANION_INIT_CMD);
  panel()->companionWin()->dispatch(close);
  EXPECT_EQ(heard->count(MainType::SCENE_REGISTER, MainType::COMPANION), 1u);
  // Still one from the first close: the second took the other branch and did not send both.
  EXPECT_EQ(heard->count(MainType::SHOW, MainType::COMPANION), 1u);
}

// With no roster open and no treasure view asked for, the reply to a PersonInfo request ends as
// PersonTipsData. This is the counterpart of the treasure test, where the same kind of reply must
// not reach the tip.
TEST_F(CompanionModuleTest, ADetailForAClosedRosterGoesToThePersonTip) {
  start();
  rt::sendNotification("PersonInfo",
                       rt::ValueMap{{"id", kCompanionStroller * 10 + 1}, {"personRoleID", kCompanionStroller}});
  player.waitUntil("the tip's detail", [&] { return heard->count("PersonTipsData") > 0; });
  const auto detail = heard->last("PersonTipsData").as<companion::OtherPartnerDetail>();
  ASSERT_TRUE(detail);
  EXPECT_EQ(detail->roleID, kCompanionStroller) << "the detail keeps the owner its reply names";
  EXPECT_EQ(detail->playerSerialNum, sandbox::Player::kSerial);
  EXPECT_EQ(detail->result, 0);
  EXPECT_EQ(detail->record->personID, kCompanionStroller * 10 + 1);
}

TEST_F(CompanionModuleTest, TheUsePopupLeadsToTheQuantityPopupButNotForTheCaptain) {
  start();
  buildPopups();
  const auto goods = potion(5);
  // The menu opens beside the item, 50 to its right and level with it, so an item at (300, 200)
  // puts it at (350, 200).
  goods->x = 300, goods->y = 200;
  CompanionEvent offer;
  offer.actionType = CompanionEvent::kOfferPartnerItem;
  offer.useGoods = goods;
  offer.personExp = 0;
  panel()->companionWin()->dispatch(offer);
  const auto menu = panel()->usePopWin();
  ASSERT_TRUE(menu->isShowing());
  EXPECT_EQ(menu->getWinPos(), (rt::Point{350, 200}));
  // This single click has two effects, hiding the menu and opening the quantity popup, and both
  // are checked because either could swallow the other.
  player.click("menuLKBTN");
  EXPECT_FALSE(menu->isShowing()) << "any click hides the menu";
  EXPECT_TRUE(panel()->popWin()->isShowing()) << "its button opened the quantity popup";
}

TEST_F(CompanionModuleTest, TheQuantityPopupProposesWhatReachesTheNextLevelAndKeepsItsField) {
  start();
  buildPopups();
  const auto quantity = panel()->popWin();
  // Shown once with any stack, only so that the inPut field is on screen and can be found. The
  // same field is then read after each later showPop.
  quantity->showPop(potion(1), 0);
  const auto field = player.waitFor("inPut").cast<TextField>();
  // 500 experience an item; the character's next level begins at the 81st row of the table.
  const double target = rt::toNumber(XMLHelper::getData("MonsterSystem_UpgradeExp", 81)["Exp"]);
  // Leaves 1200 experience missing. At 500 an item that is 2.4 items, rounded up to 3; with only 2
  // held the proposal is cut to 2, and above the target it falls back to 1.
  const int below = static_cast<int>(target) - 1200;
  quantity->showPop(potion(20), below);
  EXPECT_EQ(field->text(), "3") << "1200 more, in items of 500";
  quantity->showPop(potion(2), below);
  EXPECT_EQ(field->text(), "2") << "all that is held";
  quantity->showPop(potion(2), static_cast<int>(target) + 5);
  EXPECT_EQ(field->text(), "1") << "already there";

  quantity->showPop(potion(12), 0);
  // The limit is applied on a key press and not while text is entered, so the extra key is what
  // turns the typed number into 12.
  player.type("inPut", "99");
  player.pressKey('9');
  EXPECT_EQ(field->text(), "12") << "no more than held, at the next key";
  field->setText("07");
  player.click("maxBTN");
  EXPECT_EQ(field->text(), "12");
  field->setText("07");
  // A click away from the field tidies its text: a leading zero goes, and an emptied field gets 1.
  player.clickAt({5, 5});
  EXPECT_EQ(field->text(), "7");
  field->setText("");
  player.clickAt({5, 5});
  EXPECT_EQ(field->text(), "1");

  std::vector<int> counts;
  quantity->on(
      CompanionEvent::REPLSKILL_COMPANION_EVENT,
      {this, [&](CompanionEvent& event) { counts.push_back(event.useGoods.cast<GoodDataVO>()->useGoodsNum); }});
  // Confirming straight after emptying skips the tidying that a click elsewhere does, so the event
  // carries a count of 0 and not 1.
  field->setText("");
  player.click("trueBTN");
  EXPECT_THAT(counts, ElementsAre(0)) << "an emptied field confirmed at once";
  EXPECT_FALSE(quantity->isShowing());
}

TEST_F(CompanionModuleTest, TheDismissalQuestionNamesThePartnerAndRecordsIt) {
  start();
  buildPopups();
  auto partner = rt::make<ExItemBaseVO>();
  partner->id = 5004;
  partner->quality = 4;
  // The markup in the name is deliberate: a field that read it as HTML would lose the tag from its
  // text, and the check below would fail.
  partner->personName = "<b>米娅";
  const auto question = panel()->popInfoWin();
  question->setVisible(true);
  question->showInfo(*partner);
  EXPECT_EQ(LayOut::getInstance()->personName, "<b>米娅");
  EXPECT_EQ(LayOut::getInstance()->personQuality, 4);
  const auto content = player.waitFor("tipContent").cast<TextField>();
  EXPECT_THAT(content->text(), testing::HasSubstr("确定解雇<b>米娅吗？")) << "the name is shown as it is";
  std::vector<int> answers;
  // Each answer packs both values into one number, partner times ten plus action, so 5004 closed
  // with action 8 is recorded as 50048.
  question->on(CompanionEvent::REPLSKILL_COMPANION_EVENT,
               {this, [&](CompanionEvent& event) { answers.push_back(event.personNumber * 10 + event.actionType); }});
  // The button is reached through the parent of textTip, which picks the child called close in
  // this popup and not one of that name in another window.
  player.click(player.find("textTip")->parent().cast<rt::Container>()->getChildByName("close"));
  EXPECT_THAT(answers, ElementsAre(50048));
  EXPECT_EQ(LayOut::getInstance()->personName, "<b>米娅") << "a close keeps the offered partner";
}

TEST_F(CompanionModuleTest, ABadReplyIsRefusedWholeAndAWalkingRefusalStillSpeaks) {
  start();
  // A walking-image refusal may end after its result; a success may not.
  DataStream refusal = DataStream(wire::bytes(7001, kCompanionSelf, 4));
  EXPECT_EQ(companion::Msg20276::readMsg20276(refusal).result, 4);
  DataStream success = DataStream(wire::bytes(7001, kCompanionSelf, 0, 5002));
  EXPECT_THROW(companion::Msg20276::readMsg20276(success), EndOfDataError);

  // An item use with a false count of rewards changes no stack.
  const auto stack = potion(5);
  // The stack has to be in the bag before the message arrives, otherwise an unchanged count of 5
  // would prove nothing.
  GoodsVO::getInstance()->addGoods(stack);
  const auto use = rt::make<MessageVO>(20043);
  use->contentData = DataStream(wire::bytes(7001, kCompanionSelf, kCompanionSelf, 5002, stack->id, 2201, 0, 1,
                                            0x7fffffff, 1, stack->id, 2201, 0, 0, 0, 0, 0, 0, 0, 0));
  // The body announces 0x7fffffff rewards but only a few words follow, so reading runs off the end
  // and the error comes out through sendNotification. The count checked next shows that nothing
  // was applied before the whole body had been read.
  EXPECT_THROW(rt::sendNotification(SwapNoteStr::forMessage(20043), use), EndOfDataError);
  EXPECT_EQ(GoodsVO::getInstance()->numberById(2201), 5);
  EXPECT_EQ(use->contentData.position(), 0u) << "rewound for the next listener";
}

}  // namespace
}  // namespace kesra::test
