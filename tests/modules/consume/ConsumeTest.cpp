/*
 * Tests the confirmation dialog that stands between a module and a request that costs something. A
 * SHOW notification for MainType::CONSUME carries a question, a request and a key; an OK sends the
 * request, and a ticked OK stores a date under the key so that the same action skips the question
 * until midnight UTC. start() registers the command and then listens, ask() raises the question,
 * and asks() waits before it looks, because the dialog appears only after its layout is built. The
 * ticks live in a LocalStore shared with AlertBox, and host holds the clock that the tests move.
 */
#include <cmath>

#include "data/model/MainType.h"
#include "engine/display/ToggleButton.h"
#include "mdata/SwapNoteStr.h"
#include "mdata/WireMessage.h"
#include "modules/consume/controller/ConsumeCommand.h"
#include "runtime/core/Clock.h"
#include "runtime/io/LocalStore.h"
#include "runtime/mvc/Facade.h"
#include "support/Overheard.h"
#include "support/driver/ContentTest.h"
#include "ui/win/AlertBox.h"

namespace kesra::test {
namespace {

/// The arena's request for one more challenge.
struct BuyChallenge : wire::MessageRecord<BuyChallenge, 10172> {
  int count = 1;
  void fields(auto& io) { io(0, count); }
};

// Outcomes are judged in two ways: sent() counts requests that left, and asks() tells whether a
// dialog is on screen.
class ConsumeTest : public ContentTest {
 protected:
  static constexpr char kKey[] = "augmentChallengeNum";

  // Content is loaded only if a test has not done so already, which lets a test fill the local
  // store before the module starts.
  void start() {
    if (!root) loadContent();
    rt::facade().registerCommand<consume::ConsumeCommand>(consume::ConsumeCommand::NAME);
    rt::sendNotification(consume::ConsumeCommand::NAME, root);
    heard->listen({SwapNoteStr::SWAP_SEND_COMMAND, "sendRansom_back"});
  }
  static void ask(const rt::Value& body) { rt::sendNotification(MainType::SHOW, body, MainType::CONSUME); }
  static void ask(std::string question, rt::Value request, std::string key = kKey) {
    ask(rt::ValueList{std::move(question), std::move(request), std::move(key)});
  }
  std::size_t sent() const { return heard->count(SwapNoteStr::SWAP_SEND_COMMAND); }
  // Not a plain query: it lets one second of player time pass, so that a dialog still opening or
  // closing has settled before the button is looked for.
  bool asks() {
    player.wait(1s);
    return player.sees("okBtn");
  }
  /// Moves the clock to the next midnight in UTC.
  void untilMidnight() {
    // Whole days so far plus one give the next midnight. At 36 hours that is 2 * 24 - 36, a jump
    // of 12 hours; exactly at midnight it jumps a full day.
    const double day = rt::Millis(24h).count(), now = rt::now().ms;
    host.startedAtMs += (std::floor(now / day) + 1) * day - now;
  }

  const rt::Ref<Overheard> heard = rt::make<Overheard>();
};

TEST_F(ConsumeTest, ATickedOkSendsTheSameActionAtOnceUntilMidnightUtc) {
  start();
  const auto request = rt::make<BuyChallenge>();
  ask("是否花费10金币增加1次挑战次数？", request);
  player.waitForText("是否花费10金币增加1次挑战次数？");
  EXPECT_TRUE(player.seesText("温馨提示"));
  player.click("checkbox");
  player.wait(1s);
  player.screenshot("consume-dialog");
  player.click("okBtn");
  ASSERT_EQ(sent(), 1u);
  // The very object given to ask() must be sent, not a message rebuilt from it.
  EXPECT_EQ(heard->last(SwapNoteStr::SWAP_SEND_COMMAND).as<MessageVO>(), request);
  EXPECT_FALSE(asks());

  ask("再来一次？", rt::make<BuyChallenge>());
  EXPECT_EQ(sent(), 2u);
  EXPECT_FALSE(asks());
  // The choice is held per key, so another key still asks although the first one is remembered.
  ask("另一件事？", rt::make<BuyChallenge>(), "surpassFight");
  EXPECT_TRUE(asks());
  // A request whose choice holds goes at once and takes the other question away, which it replaced.
  ask("再来一次？", rt::make<BuyChallenge>());
  EXPECT_EQ(sent(), 3u);
  EXPECT_FALSE(asks());

  untilMidnight();
  ask("过了午夜？", rt::make<BuyChallenge>());
  EXPECT_TRUE(asks());
  EXPECT_TRUE(player.seesText("过了午夜？"));
  // The tick from the earlier dialog must not carry over, or a plain OK would silently renew the
  // choice.
  EXPECT_FALSE(player.find("checkbox").cast<ToggleButton>()->isSelected());
  EXPECT_EQ(sent(), 3u);
}

// Covers the three ways out that must store nothing: OK without a tick, and cancel or close with
// one. Each is checked twice, by the store having no date and by the same key asking again.
TEST_F(ConsumeTest, OnlyATickedOkIsRemembered) {
  start();
  const struct {
    const char* button;
    bool tick;
    std::size_t sends;
  } answers[] = {{"okBtn", false, 1}, {"cancelBtn", true, 0}, {"closeBtn", true, 0}};
  for (const auto& [button, tick, sends] : answers) {
    // Counts start afresh for each button, so sends is the number for that round alone.
    heard->clear();
    ask("删除邮件", rt::make<BuyChallenge>(), "uniqueKey10050");
    ASSERT_TRUE(asks()) << button;
    if (tick) player.click("checkbox");
    player.click(button);
    EXPECT_FALSE(asks()) << button;
    EXPECT_EQ(sent(), sends) << button;
    EXPECT_FALSE(rt::LocalStore::open(AlertBox::CHECK_STATE)->get("uniqueKey10050").isDate()) << button;
    ask("删除邮件", rt::make<BuyChallenge>(), "uniqueKey10050");
    EXPECT_TRUE(asks()) << button;
    // Closes the dialog for the next round, whose request would otherwise only close the one still
    // open.
    player.click("cancelBtn");
  }
}

// A text in place of a message is not sent anywhere; on OK it becomes a notification with _back
// added to its name.
TEST_F(ConsumeTest, ATextRaisesItsBackAndSendsNothing) {
  start();
  ask("是否花费100金币赎身？", "sendRansom", "sendRansom");
  player.click("okBtn");
  EXPECT_EQ(heard->count("sendRansom_back"), 1u);
  EXPECT_EQ(sent(), 0u);
}

// Requests alternate while a dialog is up: the first opens, the second closes without asking, and
// the third opens with its own question.
TEST_F(ConsumeTest, ARequestWhileShownClosesTheDialogAndTheNextShowsTheNewest) {
  start();
  ask("第一问", rt::make<BuyChallenge>());
  EXPECT_TRUE(asks());
  ask("第二问", rt::make<BuyChallenge>());
  EXPECT_FALSE(asks());
  ask("第三问", rt::make<BuyChallenge>());
  EXPECT_TRUE(asks());
  EXPECT_TRUE(player.seesText("第三问"));
  // An empty question keeps the one shown.
  ask("第四问", rt::make<BuyChallenge>());
  ask("", rt::make<BuyChallenge>());
  EXPECT_TRUE(asks());
  EXPECT_TRUE(player.seesText("第四问"));
  player.click("okBtn");
  EXPECT_EQ(sent(), 1u);
}

TEST_F(ConsumeTest, AnyHideClosesTheDialogAlsoBeforeItsLayoutIsBuilt) {
  start();
  ask("还在加载？", rt::make<BuyChallenge>());
  // Sent with no wait after the question, so it arrives while the layout is still loading and must
  // cancel the pending dialog. The hide names another module, and that makes no difference.
  rt::sendNotification(MainType::HIDE, {}, "mail");
  EXPECT_FALSE(asks());

  ask("加载好了", rt::make<BuyChallenge>());
  EXPECT_TRUE(asks());
  rt::sendNotification(MainType::HIDE, {}, "arena");
  EXPECT_FALSE(asks());
  EXPECT_EQ(sent(), 0u);
}

// The dialog appears even for a body it can't act on, and OK then closes it without sending.
TEST_F(ConsumeTest, ABadBodySendsNothingAndOneWithoutAKeyAlwaysAsks) {
  start();
  ask(rt::Value("不是列表"));
  ASSERT_TRUE(asks());
  player.click("okBtn");
  ask("请求是个数字", 10172);
  player.click("checkbox");
  player.click("okBtn");
  // The choice is kept all the same.
  ask("请求是个数字", 10172);
  EXPECT_FALSE(asks());
  EXPECT_EQ(sent(), 0u);

  // Every round ticks and confirms, yet the next question still appears, so none of these keys
  // lets a choice be kept. The two rounds account for both requests counted at the end; the last
  // question is never confirmed.
  for (const rt::Value& key : {rt::Value(""), rt::Value(7)}) {
    ask(rt::ValueList{"没有键", rt::make<BuyChallenge>(), key});
    ASSERT_TRUE(asks());
    player.click("checkbox");
    player.click("okBtn");
  }
  ask(rt::ValueList{"没有键", rt::make<BuyChallenge>()});
  EXPECT_TRUE(asks());
  EXPECT_EQ(sent(), 2u);
}

// The stored moment counts as a tick for today, which is asserted first so that the later check
// really shows start() clearing it.
TEST_F(ConsumeTest, StartingEmptiesTheTicksOfTheConfirmBoxToo) {
  loadContent();
  rt::LocalStore::open(AlertBox::CHECK_STATE)->set("openbuyVitality", rt::now());
  ASSERT_TRUE(AlertBox::isTickedForToday("openbuyVitality"));
  start();
  EXPECT_FALSE(AlertBox::isTickedForToday("openbuyVitality"));
}

}  // namespace
}  // namespace kesra::test
