#include <algorithm>

#include <fmt/format.h>

#include "Places.h"
#include "data/model/role/CMD_MSG_ROLE_DATA.h"
#include "data/model/story/MssionVO.h"
#include "data/utils/XMLHelper.h"
#include "engine/display/ToggleButton.h"
#include "journeys/BroadcastPlate.h"
#include "modules/fight/model/FightNote.h"
#include "modules/guy/model/GuyNote.h"
#include "modules/guy/view/GuyActionWin.h"
#include "modules/guy/view/GuyDetailWin.h"
#include "modules/guy/view/GuyListWin.h"
#include "modules/script/view/ScriptMediator.h"
#include "modules/script/view/ScriptPanel.h"
#include "modules/script/view/ScriptUIWin.h"
#include "runtime/core/App.h"
#include "runtime/display/Stage.h"
#include "runtime/mvc/Facade.h"
#include "runtime/text/TextBox.h"
#include "sandbox/server/features/Character.h"
#include "sandbox/server/features/Events.h"
#include "sandbox/server/features/Tasks.h"
#include "support/Overheard.h"
#include "support/driver/BothBuildsJourney.h"
#include "support/driver/StageSearch.h"
#include "ui/utils/RectangleUtil.h"
#include "world/scene/SceneUtils.h"
#include "world/scene/layer/SceneRole.h"
#include "world/scene/role/NPC.h"

namespace kesra::test {
namespace {

using sandbox::Player;

constexpr int kTavernKeeper = 10101;
constexpr int kStatesRequest = 10215, kBanquetRequest = 10216, kBoutRequest = 10217, kDrinkRequest = 10218,
              kHireRequest = 10219, kTaskListRequest = 10057;

/// The veteran in the tavern: five of the eight partners hired, one open, two locked by a stage.
class TavernJourney : public BothBuildsJourney {
 protected:
  void enterTavern(rt::Size screen = {1250, 650}) {
    player.logIn(GetParam(), screen);
    heard->listen({fight::FightNote::REFRESH_QUICK_TASK_BOARD, "addCompanionVO"});
    walkIntoTavern(screen);
  }

  /// From the town, by the keeper's dialog.
  void walkIntoTavern(rt::Size screen) {
    const auto keeper = SceneUtils::sceneRole()->searchNPC(kTavernKeeper);
    comeInSightOf(player, keeper);
    player.click(keeper);
    player.waitFor("npcDialog.talkText");
    player.wait(500ms);
    if (screen.width != 1250) screenshot("npc-dialog-large");
    player.click("tavernBtn.tavern");
    player.waitFor("odyBtn");
    player.wait(1500ms);
  }

  /// 银鸥薇拉 has three skills: each slot tells what its skill does, on a press or under the pointer.
  void expectSkillTips(rt::Size screen) {
    enterTavern(screen);
    player.clickText("银鸥薇拉");
    player.waitFor("enlistObj.btnRecruit");
    player.wait(1s);
    // A finger lands on the skill's name as often as beside it.
    const auto slots = player.findAll("enlistObj.skilllist.allskill");
    ASSERT_EQ(slots.size(), 3u);
    // Each slot's own skill, so that a tip left over from the slot before does not pass for it.
    constexpr const char* kTips[] = {"技能：连开三枪，射向中排的敌人", "技能：竖起盾牌，替前排的伙伴挡下攻击",
                                     "技能：在海雾中为伙伴恢复少量生命"};
    for (std::size_t i = 0; i < slots.size(); ++i) {
      SCOPED_TRACE(kTips[i]);
      isTouch() ? player.press(slots[i]) : player.hover(slots[i]);
      player.waitForText(kTips[i]);
      if (isTouch()) player.release();
      player.wait(300ms);
    }
  }

  /// The shown widget of that key in a window of that class.
  template <typename Window>
  rt::Ref<rt::Node> inWindow(std::string_view key) {
    for (const auto& node : player.findAll(key)) {
      for (rt::Node* up = node.get(); up; up = up->parent().get()) {
        if (dynamic_cast<Window*>(up)) return node;
      }
    }
    ADD_FAILURE() << key;
    return nullptr;
  }

  void expectTheRoomFitsItsEffects(rt::Size screen);
  void expectTheBoutStandsOverTheTavernsClose(rt::Size screen);
  void expectTheMarkOfTheHiredClearOfThePortrait(rt::Size screen);

  rt::Ref<Overheard> heard = rt::make<Overheard>();
};

bool alike(std::uint32_t a, std::uint32_t b) {
  for (int shift : {0, 8, 16}) {
    if (std::abs(int((a >> shift) & 0xFF) - int((b >> shift) & 0xFF)) > 16) return false;
  }
  return true;
}

bool contains(const rt::Rect& box, rt::Point point) {
  return point.x >= box.x && point.x <= box.x + box.width && point.y >= box.y && point.y <= box.y + box.height;
}

bool meet(const rt::Rect& a, const rt::Rect& b) {
  return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

/// The game sends won favour, orange favour, their sparkles and a liked drink's line to points of the stage: the
/// tavern fills the stage so that they land in it, on its money row, and the bout leaves them room.
void TavernJourney::expectTheRoomFitsItsEffects(rt::Size screen) {
  enterTavern(screen);
  const rt::Rect room = inWindow<guy::GuyListWin>("frame")->globalBounds();
  // The room fills the stage to its foot, where the town showed below it.
  EXPECT_TRUE(contains(room, {0, 0}) && contains(room, {screen.width, screen.height}));
  EXPECT_TRUE(contains(inWindow<guy::GuyListWin>("textGB2Icon")->globalBounds(), {100, 75}) ||
              contains(inWindow<guy::GuyListWin>("textGB2")->globalBounds(), {100, 75}))
      << "favour flies to its count";
  EXPECT_TRUE(contains(inWindow<guy::GuyListWin>("orTextBG")->globalBounds(), {256, 75}))
      << "orange favour flies to its count";

  // The orange favour lies on the money bar as the other three sums do, in no box of its own.
  const rt::Rect bar = inWindow<guy::GuyListWin>("moneyBar")->globalBounds();
  const rt::Rect orange = inWindow<guy::GuyListWin>("orTextBG")->globalBounds();
  const rt::Rect silver = inWindow<guy::GuyListWin>("txtTelmIcon")->globalBounds();
  const double middle = bar.y + bar.height / 2;
  EXPECT_TRUE(alike(player.pixelAt({orange.x + orange.width - 6, middle}), player.pixelAt({silver.x - 20, middle})));
  // Left of the cards the tavern's wall is bare: nothing there to take for a control.
  const rt::Rect shelf = inWindow<guy::GuyListWin>("shelf")->globalBounds();
  EXPECT_GT(player.plainShare({20, shelf.y + 60, std::min(200.0, shelf.x - 30), 100}), 0.97);

  const rt::Rect title = inWindow<guy::GuyListWin>("title")->globalBounds();
  const rt::Rect favour = inWindow<guy::GuyListWin>("textGB2")->globalBounds();
  EXPECT_FALSE(meet(title, {favour.x, 0, favour.width, favour.y})) << "won favour rises from its count";
  player.click("odyBtn");
  player.waitFor("cuiwanBtn");
  player.wait(1s);
  const rt::Rect bout = inWindow<guy::GuyActionWin>("bg")->globalBounds();
  EXPECT_FALSE(meet(bout, title)) << "the tavern's ribbon would lie behind the bout's";
  EXPECT_FALSE(meet(bout, favour)) << "the favour that a drink wins flies there";
  // The bout changes the tavern's sums: their whole row reads beside it, and the bout stands above the main menu.
  EXPECT_FALSE(meet(bout, inWindow<guy::GuyListWin>("moneyBar")->globalBounds())) << "the tavern's money row";
  const double foot = screen.width == 1920 ? 92 : 46;
  EXPECT_LE(bout.y + bout.height, screen.height - foot);
  // A liked drink's line rises from the stage's height 350 to 170, above the seats and the money.
  EXPECT_LE(bout.y, 170);
  EXPECT_GT(inWindow<guy::GuyActionWin>("moneyBar")->globalBounds().y, 380);

  // The guest's talk stands at places 200 apart on every screen: each seat stands beneath its own.
  std::vector<double> seats;
  for (const auto& seat : player.findAll("comEnlist")) {
    if (meet(seat->globalBounds(), bout)) seats.push_back(seat->globalBounds().x);
  }
  ASSERT_EQ(seats.size(), 3u);
  std::ranges::sort(seats);
  EXPECT_NEAR(seats[1] - seats[0], 200, 1);
  EXPECT_NEAR(seats[2] - seats[1], 200, 1);
  // The favour that a drink wins rises from the top of its count, about 70 high, clear of the drinks.
  const auto count = inWindow<guy::GuyActionWin>("textGB2");
  const rt::Point top = count->localToGlobal({count->width() / 2, 0});
  for (const char* drink : {"muwBtn", "oKeyBtn", "langmuBtn", "cuiwanBtn"}) {
    EXPECT_FALSE(meet(inWindow<guy::GuyActionWin>(drink)->globalBounds(), {top.x, top.y - 70, 60, 90})) << drink;
  }
}

TEST_P(TavernJourney, TheRoomFitsItsEffects) { expectTheRoomFitsItsEffects({1250, 650}); }

TEST_P(TavernJourney, OnALargeScreenTheRoomFitsItsEffects) { expectTheRoomFitsItsEffects({1920, 1080}); }

TEST_P(TavernJourney, EachSkillOfAPartnerSaysWhatItDoes) { expectSkillTips({1250, 650}); }

TEST_P(TavernJourney, OnALargeScreenEachSkillOfAPartnerSaysWhatItDoes) { expectSkillTips({1920, 1080}); }

TEST_P(TavernJourney, LockedCardsShowTheirConditionsAndAHireNeedsFavour) {
  enterTavern();
  EXPECT_EQ(server.countReceived(kStatesRequest), 1u);
  EXPECT_TRUE(player.seesText("???"));
  screenshot("tavern");
  player.clickText("???");
  player.waitForText("此伙伴未解锁");

  player.clickText("银鸥薇拉");
  player.waitFor("enlistObj.btnRecruit");
  player.wait(1s);
  screenshot("tavern-partner");
  player.click("enlistObj.btnRecruit");
  player.waitForText("好感度不够");
  EXPECT_THAT(server.received(kHireRequest), Words(0, 0, 1106));
  EXPECT_TRUE(player.sees("enlistObj.btnRecruit")) << "a failed hire keeps the window";

  server.player().state<sandbox::Character>().favour = 20000;
  const std::size_t asked = server.countReceived(10186);
  player.click("enlistObj.btnRecruit");
  player.waitForText("成功");
  EXPECT_EQ(role()->favour(), 8000);
  EXPECT_EQ(heard->count("addCompanionVO"), 1u);
  EXPECT_GE(heard->count(fight::FightNote::REFRESH_QUICK_TASK_BOARD), 1u);
  player.waitUntilGone("enlistObj.btnRecruit");
  player.wait(3s);
  // The roster asks for the new partner's pieces, and so does the partner list that the hire brings.
  EXPECT_EQ(server.countReceived(10186), asked + 2) << "the new partner's equipment";
  screenshot("tavern-hired");
}

/// A card answers a press anywhere on it, its portrait too, and it lights only while it is pressed, under the
/// pointer or picked by a banquet: the detail it opened leaves it dark, and so are the cards around it.
TEST_P(TavernJourney, APressOnAPortraitOpensThePartnerAndItsCardGoesDarkAgain) {
  enterTavern();
  rt::Ref<rt::Node> portrait;
  for (const auto& name : player.findAll("bName")) {
    if (name.cast<rt::TextBox>()->text() != "银鸥薇拉") continue;
    portrait = name->parent().cast<rt::Container>()->getChildByName("headIcon");
  }
  ASSERT_TRUE(portrait);
  player.clickAt(portrait->localToGlobal({portrait->width() / 2, portrait->height() / 2}));
  player.waitFor("enlistObj.btnRecruit");
  player.wait(1s);
  player.click(inWindow<guy::GuyDetailWin>("close"));
  player.waitUntilGone("enlistObj.btnRecruit");
  player.wait(1s);
  for (const auto& card : player.findAll("bounty")) {
    const auto toggle = card.cast<ToggleButton>();
    EXPECT_FALSE(toggle->isSelected());
    if (!isTouch()) continue;  // the mouse may rest over a card
    for (const auto& filter : toggle->filters()) {
      if (const auto* glow = std::get_if<rt::GlowFilter>(&filter)) {
        EXPECT_EQ(glow->alpha, 0);
      }
    }
  }
}

TEST_P(TavernJourney, ThePartnerThatTheBlessingRevivesShowsItsAttributes) {
  enterTavern();
  player.clickText("小海豹波波");
  player.waitFor("enlistObj.comName");
  EXPECT_EQ(player.textOf("enlistObj.comName"), "小海豹波波");
  player.wait(1s);
}

TEST_P(TavernJourney, ABoutIsServedSeatBySeatAndARefusalEndsIt) {
  enterTavern();
  player.click("odyBtn");
  player.waitFor("cuiwanBtn");
  EXPECT_EQ(server.countReceived(kBoutRequest), 1u);
  EXPECT_EQ(role()->tavernNumRemain(), 3u);
  player.wait(1s);
  screenshot("tavern-bout");

  const double favour = role()->favour();
  player.click("oKeyBtn");
  player.waitForRequest(kDrinkRequest);
  EXPECT_THAT(server.received(kDrinkRequest), Words(0, 0, 0));
  // The guest's talk reads over its bubble.
  player.waitFor("talkabout.textTalk");
  player.checkLayout();
  player.wait(5s);
  EXPECT_GT(role()->favour(), favour);

  player.click("langmuBtn");
  player.wait(5s);
  const double silver = role()->silver();
  player.click("cuiwanBtn");
  player.waitForText("请酒失败,返还沙银");
  player.wait(4s);
  EXPECT_EQ(role()->silver(), silver + 500);
  EXPECT_EQ(server.countReceived(kDrinkRequest), 3u);
  EXPECT_FALSE(player.sees("cuiwanBtn"));
  EXPECT_TRUE(player.sees("odyBtn")) << "the list takes the bout's end";
  EXPECT_TRUE(rt::instance<guy::PendingBout>().queue.empty()) << "the next bout picks its own guests";
}

TEST_P(TavernJourney, AClosedBoutGoesOnAtItsSeatAndAnErrorEndsItWithItsText) {
  enterTavern();
  player.click("odyBtn");
  player.waitFor("cuiwanBtn");
  const std::string firstGuest = player.textOf("comEnlist.bName");
  player.click("oKeyBtn");
  player.wait(5s);
  player.click("close");
  player.waitUntilGone("cuiwanBtn");

  player.click("odyBtn");
  player.waitFor("cuiwanBtn");
  EXPECT_EQ(role()->tavernNumRemain(), 2u) << "the bout goes on";
  EXPECT_EQ(player.textOf("comEnlist.bName"), firstGuest) << "with the same guests";
  player.wait(1s);
  screenshot("tavern-bout-resumed");
  server.replaceNextReply(kDrinkRequest, Player::head().u32(3));
  player.click("muwBtn");
  player.waitForText("条件不满足");
  player.wait(4s);
  EXPECT_FALSE(player.sees("cuiwanBtn"));
}

// The bout is left by its own close, which gives the tavern back its controls: a touch on the tavern's close, which
// the bout stands over, leaves both where they are.
void TavernJourney::expectTheBoutStandsOverTheTavernsClose(rt::Size screen) {
  enterTavern(screen);
  player.click("odyBtn");
  player.waitFor("cuiwanBtn");
  player.wait(1s);
  const auto tavernClose = inWindow<guy::GuyListWin>("close");
  ASSERT_TRUE(tavernClose);
  player.clickAt(tavernClose->localToGlobal({tavernClose->width() / 2, tavernClose->height() / 2}));
  player.wait(1500ms);
  EXPECT_TRUE(player.sees("cuiwanBtn")) << "the bout stays";
  EXPECT_TRUE(inWindow<guy::GuyListWin>("frame")) << "and the tavern behind it";
  player.click(inWindow<guy::GuyActionWin>("close"));
  player.waitUntilGone("cuiwanBtn");
  player.waitFor("odyBtn");
  player.click("close");
  player.waitUntilGone("odyBtn");
}

TEST_P(TavernJourney, TheBoutStandsOverTheTavernsClose) { expectTheBoutStandsOverTheTavernsClose({1250, 650}); }

TEST_P(TavernJourney, OnALargeScreenTheBoutStandsOverTheTavernsClose) {
  expectTheBoutStandsOverTheTavernsClose({1920, 1080});
}

TEST_P(TavernJourney, TheChatBoxStaysOutOfTheTavernAndComesBackInTheTown) {
  enterTavern();
  EXPECT_FALSE(chatBoxShown()) << "it would lie over the cards";
  player.click("odyBtn");
  player.waitFor("cuiwanBtn");
  EXPECT_FALSE(chatBoxShown()) << "it would lie over the bout";
  player.click("close");
  player.waitUntilGone("cuiwanBtn");
  player.click("close");
  player.waitUntilGone("odyBtn");
  player.waitUntil("the chat box in the town", chatBoxShown);
}

TEST_P(TavernJourney, ABoutGoesOnWhenTheTableLacksItsEffects) {
  enterTavern();
  expectFault("SceneSystem_AnimationResources");
  auto effects = XMLHelper::getData("SceneSystem_AnimationResources");
  for (const char* row : {"3", "5", "6"}) effects.map().erase(row);
  player.click("odyBtn");
  player.waitFor("cuiwanBtn");
  player.click("oKeyBtn");
  player.waitForRequest(kDrinkRequest);
  player.wait(5s);
  player.click("langmuBtn");
  player.wait(5s);
  player.click("cuiwanBtn");
  player.waitForText("请酒失败,返还沙银");
  player.wait(4s);
  EXPECT_EQ(server.countReceived(kDrinkRequest), 3u) << "no drink waits for a missing effect";
  EXPECT_TRUE(player.sees("odyBtn"));
}

TEST_P(TavernJourney, ASumptuousBanquetEndsWithOrangeFavour) {
  server.prepare([](Player& visitor) { visitor.state<sandbox::Character>().vipLevel = 6; });
  enterTavern();
  player.click("muwBtn");
  player.waitForRequest(kBanquetRequest);
  EXPECT_THAT(server.received(kBanquetRequest), Words(0, 0, 1));
  player.waitForText("恭喜你获得", 60s);
  player.wait(3s);
  EXPECT_EQ(role()->goldFavour(), 30);
}

TEST_P(TavernJourney, AnOrdinaryBanquetIsPlayedOutPickByPick) {
  enterTavern();
  const double favour = role()->favour();
  player.click("oKeyBtn");
  player.waitForRequest(kBanquetRequest);
  EXPECT_THAT(server.received(kBanquetRequest), Words(0, 0, 0));
  player.wait(2500ms);
  screenshot("tavern-banquet");
  EXPECT_GT(role()->favour(), favour);
  player.waitForText("恭喜你获得", 60s);
  player.wait(2s);
  EXPECT_EQ(role()->favour(), server.player().state<sandbox::Character>().favour);

  player.click("muwBtn");
  player.waitForText("VIP 6 开启!");
}

}  // namespace

// The tavern puts the chain tracker away when it opens; a drink may advance a task, and the chain list that the
// tracer's refresh brings back shows the tracker again, beneath the tavern, which covers it until the player leaves.
TEST_P(TavernJourney, TheChainTrackerLeavesWithTheTavernAndTheNextChainListBringsItBack) {
  server.prepare([](Player& peer) {
    auto& tasks = peer.state<sandbox::Tasks>();
    tasks.putTheChainUnderWay();
    // The visit that the rumour task asks for is done: entering brings no list.
    tasks.tasks.erase(sandbox::Tasks::kTavernVisitTask);
  });
  enterTavern();
  EXPECT_FALSE(player.sees("RightBtnicon")) << "the tavern hides it";
  const auto lists = server.countReceived(kTaskListRequest);
  player.click("odyBtn");
  player.waitFor("cuiwanBtn");
  player.click("oKeyBtn");
  player.waitForRequest(kDrinkRequest);
  player.waitUntil("the lists after the drink", [&] { return server.countReceived(kTaskListRequest) >= lists + 2; });
  player.waitUntil("the tracker again", [&] { return player.sees("RightBtnicon"); });
  EXPECT_TRUE(player.seesText("强化一次武器"));
}

// 酒馆的传闻 asks the captain to visit the tavern: entering its room does it, and the tracer says so at once.
TEST_P(TavernJourney, EnteringTheRoomDoesTheTaskThatAsksForAVisit) {
  const auto stateOfTheVisit = [this] {
    for (const MssionVO& task : *role()->mssionVOlist()) {
      if (task.mssionID == sandbox::Tasks::kTavernVisitTask) return task.mssionState;
    }
    return 0;
  };
  player.logIn(GetParam());
  player.wait(1s);
  ASSERT_EQ(stateOfTheVisit(), sandbox::Tasks::kInProgress);
  if (!isTouch()) {
    EXPECT_THAT(player.textOf("2001"), testing::HasSubstr("(0/1)"));
  }
  walkIntoTavern({1250, 650});
  player.waitUntil("the visit counted", [&] { return stateOfTheVisit() == sandbox::Tasks::kClaimable; });
  EXPECT_EQ(server.player().state<sandbox::Tasks>().tasks.at(sandbox::Tasks::kTavernVisitTask).reached, 1);
  player.click("close");
  player.waitUntilGone("odyBtn");
  player.wait(1s);
  if (!isTouch()) {
    EXPECT_EQ(player.textOf("2001"), "酒馆的传闻(已完成)");
  }
}

TEST_P(TavernJourney, OnALargeScreenTheDialogAndTheTavernFitTheStage) {
  enterTavern({1920, 1080});
  expectOnStage("frame", {1920, 1080});
  // The title's ribbon hangs from the screen's top edge as large as the money row beside it, drawn at its size, not
  // a small ribbon stretched wider; it, the close and the money row grow as much as the cards, the page and the
  // buttons do, so that the room's corners do not stand smaller than its middle.
  const rt::Rect ribbon = inWindow<guy::GuyListWin>("title")->globalBounds();
  EXPECT_GE(ribbon.y, 0);
  EXPECT_NEAR(ribbon.height, 48 * 1.6, 1) << "the ribbon stays as low as on the smaller screens";
  EXPECT_NEAR(ribbon.width / ribbon.height, 160.0 / 48, 0.05) << "the ribbon is drawn out of its shape";
  EXPECT_NEAR(inWindow<guy::GuyListWin>("close")->globalBounds().height, 44 * 1.6, 1) << "the close";
  EXPECT_NEAR(inWindow<guy::GuyListWin>("moneyBar")->globalBounds().height, 44 * 1.6, 1) << "the money row";
  // Every card's portrait is the same head, grown with the card from its 64 pixels, above the partner's name, the
  // blessing's partner's too.
  int cards = 0;
  for (const auto& [icon, name] : player.picturesBeside("headIcon", "bName")) {
    ++cards;
    EXPECT_NEAR(icon.width, 64 * 1.6, 2) << "card " << cards;
    EXPECT_LE(icon.bottom(), name.y + 1) << "card " << cards;
  }
  EXPECT_GE(cards, 7);
  // The touch builds' list is as wide as its shelf, whose cards fill the room across as they do on the smaller
  // screens; the mouse build's list keeps its fixed width.
  const rt::Rect shelf = inWindow<guy::GuyListWin>("shelf")->globalBounds();
  EXPECT_GE(shelf.width, isTouch() ? 1920 * 0.66 : 950) << "the cards stand in a small grid in the middle of the room";
  // The shelf, the page and the buttons fill the room down to the main menu's foot, where they left its lower fifth
  // bare.
  const double foot = 1080 - 92;
  for (const char* button : {"odyBtn", "oKeyBtn", "muwBtn"}) {
    const rt::Rect bounds = inWindow<guy::GuyListWin>(button)->globalBounds();
    EXPECT_GE(bounds.bottom(), foot - 100) << button;
    EXPECT_LE(bounds.bottom(), foot) << button;
  }
  screenshot("tavern-large");
}

// The mark of a hired partner stands on its card below the portrait, not over its corner.
void TavernJourney::expectTheMarkOfTheHiredClearOfThePortrait(rt::Size screen) {
  enterTavern(screen);
  int marks = 0;
  for (const auto& mark : player.findAll("overRecruit")) {
    ++marks;
    const auto card = mark->parent().cast<rt::Container>();
    const rt::Rect drawn = mark->globalBounds();
    EXPECT_FALSE(drawn.intersects(card->getChildByName("headIcon")->globalBounds())) << "card " << marks;
    EXPECT_TRUE(card->getChildByName("bounty")->globalBounds().contains(drawn)) << "card " << marks;
    // Nor over the letters of the name and the price.
    for (const char* key : {"bName", "needEnlist"}) {
      const auto text = card->getChildByName(key).cast<rt::TextBox>();
      const rt::Rect field = text->globalBounds();
      const double left = field.x + (field.width - text->textWidth()) * (key == std::string_view("bName") ? 0.5 : 0);
      EXPECT_FALSE(drawn.intersects({left, field.y, text->textWidth(), field.height})) << key << " of card " << marks;
    }
  }
  EXPECT_GE(marks, 4);
  screenshot(fmt::format("tavern-marks-{}x{}", screen.width, screen.height));
}

TEST_P(TavernJourney, TheMarkOfTheHiredLiesOnItsCardClearOfThePortrait) {
  for (const rt::Size screen : RectangleUtil::kDesignSizes) {
    SCOPED_TRACE(testing::Message() << screen.width << "x" << screen.height);
    restart();
    heard = rt::make<Overheard>();
    expectTheMarkOfTheHiredClearOfThePortrait(screen);
  }
}

// The room stands in the layer of the screens, beneath the main screen's guide tips and its strip of news: a tip that
// showed in the town, or comes in the room, and the notes that come, wait for the room's close and show then, at
// every size.
TEST_P(TavernJourney, TheTownsTipAndTheNewsWaitForTheRoomsClose) {
  constexpr int kTrainingTip = 3;
  const auto stripShows = [] {
    const auto shown = PlateBesideItsNote::now();
    return shown && shown->note.find("BOSS战开启") != std::string::npos;
  };
  for (const rt::Size screen : RectangleUtil::kDesignSizes) {
    SCOPED_TRACE(testing::Message() << screen.width << "x" << screen.height);
    restart();
    heard = rt::make<Overheard>();
    enterTavern(screen);
    const auto guide = rt::facade().retrieveMediator<script::ScriptMediator>()->panel()->guide;
    guide->showTip2(kTrainingTip);
    server.push(30040, Body().u32(0, sandbox::Events::kOpen));
    player.wait(3s);
    EXPECT_FALSE(player.sees("poptip.poptipbg")) << "the tip over the room";
    EXPECT_FALSE(PlateBesideItsNote::plate()) << "the strip over the room";
    screenshot(fmt::format("tavern-tip-and-news-held-{}x{}", screen.width, screen.height));
    player.click(inWindow<guy::GuyListWin>("close"));
    player.waitUntilGone("odyBtn");
    player.waitUntil("the tip in the town", [&] { return player.sees("poptip.poptipbg"); });
    player.waitUntil("the note that waited", stripShows);
    // A tip that stood in the town before goes as the room opens, and comes back after it.
    restart();
    heard = rt::make<Overheard>();
    player.logIn(GetParam(), screen);
    rt::facade().retrieveMediator<script::ScriptMediator>()->panel()->guide->showTip2(kTrainingTip);
    player.waitFor("poptip.poptipbg");
    walkIntoTavern(screen);
    EXPECT_FALSE(player.sees("poptip.poptipbg")) << "the tip that stood in the town, over the room";
    player.click(inWindow<guy::GuyListWin>("close"));
    player.waitUntilGone("odyBtn");
    player.waitUntil("the tip in the town again", [&] { return player.sees("poptip.poptipbg"); });
  }
}

// A screen 480 high holds the cards between the money row and the main menu's foot, and the partner's sheet and the
// bout whole, each with its title and its close.
TEST_P(TavernJourney, OnAScreen480HighTheCardsTheSheetAndTheBoutStandOnIt) {
  const rt::Rect stage{0, 0, 800, 480};
  const double foot = 46;
  enterTavern({800, 480});
  const rt::Rect shelf = inWindow<guy::GuyListWin>("shelf")->globalBounds();
  EXPECT_TRUE(stage.contains(shelf)) << shelf.x << "," << shelf.y;
  EXPECT_GE(shelf.y, inWindow<guy::GuyListWin>("moneyBar")->globalBounds().bottom()) << "the cards below the money";
  for (const char* button : {"odyBtn", "oKeyBtn", "muwBtn", "rightarrow"}) {
    EXPECT_LE(inWindow<guy::GuyListWin>(button)->globalBounds().bottom(), stage.height - foot) << button;
  }

  player.clickText("银鸥薇拉");
  player.waitFor("enlistObj.btnRecruit");
  player.wait(1s);
  for (const char* piece : {"bg", "close"}) {
    EXPECT_TRUE(stage.contains(inWindow<guy::GuyDetailWin>(piece)->globalBounds())) << "the sheet's " << piece;
  }
  player.click(inWindow<guy::GuyDetailWin>("close"));
  player.waitUntilGone("enlistObj.btnRecruit");

  player.click("odyBtn");
  player.waitFor("cuiwanBtn");
  player.wait(1s);
  const rt::Rect bout = inWindow<guy::GuyActionWin>("bg")->globalBounds();
  EXPECT_TRUE(stage.contains(bout)) << bout.x << "," << bout.y;
  EXPECT_LE(bout.bottom(), stage.height - foot);
  EXPECT_TRUE(stage.contains(inWindow<guy::GuyActionWin>("close")->globalBounds()));
}

// A banquet's lines are wider than the cards they start at: those of the cards at the screen's edges stay on it.
TEST_P(TavernJourney, OnAScreen800WideTheBanquetsLinesStayOnIt) {
  const double width = 800;
  enterTavern({800, 480});
  player.click("oKeyBtn");
  player.waitForRequest(kBanquetRequest);
  int lines = 0;
  for (int look = 0; look < 30; ++look) {
    player.wait(300ms);
    if (look == 12) screenshot("tavern-banquet-800x480");
    for (const auto& node : search::shownFrom(rt::stage())) {
      const auto line = node.as<rt::TextBox>();
      if (!line || line->text().find("喜欢") == std::string::npos) continue;
      ++lines;
      const rt::Rect box = line->globalBounds();
      ASSERT_GE(box.x, 0) << line->text();
      ASSERT_LE(box.right(), width) << line->text();
    }
  }
  EXPECT_GT(lines, 0) << "no guest's line was seen";
}

// A guest's line rises across the cards, over their portraits and names and over the lines before it: it stands on a
// dark plate, where it once crossed the portraits' pale skies on a shadow too thin to part its letters from them.
TEST_P(TavernJourney, ABanquetsLinesStandOnADarkPlateOverThePortraits) {
  enterTavern({800, 480});
  player.click("oKeyBtn");
  player.waitForRequest(kBanquetRequest);
  const auto lightness = [](std::uint32_t rgb) {
    return (((rgb >> 16) & 0xFF) * 299 + ((rgb >> 8) & 0xFF) * 587 + (rgb & 0xFF) * 114) / 1000;
  };
  int crossings = 0;
  for (int look = 0; look < 20 && crossings < 6; ++look) {
    player.wait(300ms);
    const auto shown = search::shownFrom(rt::stage());
    for (const auto& node : shown) {
      const auto line = node.as<rt::TextBox>();
      if (!line || line->text().find("喜欢") == std::string::npos || line->alpha() < 1) continue;
      if (line->parent() && line->parent()->alpha() < 1) continue;
      const rt::Rect box = line->globalBounds();
      for (const auto& portrait : shown) {
        if (portrait->name() != "headIcon") continue;
        const rt::Rect both = box.intersection(portrait->globalBounds());
        if (both.width < 20 || both.height < box.height * 0.9) continue;
        std::vector<std::uint32_t> pixels = player.pixelsIn(both);
        std::ranges::nth_element(pixels, pixels.begin() + pixels.size() / 2,
                                 [&](auto a, auto b) { return lightness(a) < lightness(b); });
        ++crossings;
        EXPECT_LT(lightness(pixels[pixels.size() / 2]), 110)
            << "\"" << line->text() << "\" crosses a portrait at " << both.x << "," << both.y << " on no dark plate";
      }
    }
  }
  EXPECT_GT(crossings, 0) << "no guest's line crossed a portrait";
}

// A screen 540 high has no room either for the bout's usual frame between the money row and the foot, which stood 6
// above the screen's top there: it draws the bout as the screen 480 high does, and so the tavern's shelf, which
// reached up over the money row's lower rim.
TEST_P(TavernJourney, OnAScreen540HighTheBoutStandsOnItAboveTheFoot) {
  const rt::Rect stage{0, 0, 960, 540};
  enterTavern({960, 540});
  const rt::Rect money = inWindow<guy::GuyListWin>("moneyBar")->globalBounds();
  EXPECT_GE(inWindow<guy::GuyListWin>("shelf")->globalBounds().y, money.bottom()) << "the shelf over the money row";
  for (const char* button : {"odyBtn", "oKeyBtn", "muwBtn"}) {
    EXPECT_LE(inWindow<guy::GuyListWin>(button)->globalBounds().bottom(), stage.height - 46) << button;
  }
  player.click("odyBtn");
  player.waitFor("cuiwanBtn");
  player.wait(1s);
  const rt::Rect bout = inWindow<guy::GuyActionWin>("bg")->globalBounds();
  EXPECT_TRUE(stage.contains(bout)) << bout.x << "," << bout.y;
  EXPECT_LE(bout.bottom(), stage.height - 46);
  EXPECT_TRUE(stage.contains(inWindow<guy::GuyActionWin>("close")->globalBounds()));
}

PLAY_IN_BOTH_BUILDS(TavernJourney);

}  // namespace kesra::test
