/*
 * Plays through the head of the main screen and the buttons, counters and cards round it. A test
 * logs in, changes the record behind role(), the sandbox server's state or a notification, lets
 * time pass, and reads back texts, nodes and pixels. The parametrised tests run on the build that
 * GetParam() names, and branch on isTouch() where a finger and a mouse work differently. The waits
 * are part of the checks: the power's figure rolls, sparkles and sends off its difference one
 * after another, so a new value is set once the last has played out, unless the overlap is what is
 * tested.
 */
#include <fmt/format.h>

#include <algorithm>
#include <string>

#include "data/model/MainType.h"
#include "data/model/ServerClock.h"
#include "data/model/activity/ActivityMessages.h"
#include "data/model/daily/QuizMessages.h"
#include "data/model/menu/EatVO.h"
#include "data/model/menu/MainMenuManage.h"
#include "data/model/role/CMD_MSG_ROLE_DATA.h"
#include "engine/display/MovieClip.h"
#include "engine/display/StateImage.h"
#include "journeys/MainMenuJourney.h"
#include "modules/newmainmenu/model/MenuRequests.h"
#include "modules/newmainmenu/view/playerhead/CurrencyFigure.h"
#include "runtime/display/Stage.h"
#include "runtime/mvc/Facade.h"
#include "runtime/text/TextBox.h"
#include "sandbox/server/features/Character.h"
#include "sandbox/server/features/Events.h"
#include "support/driver/StageSearch.h"
#include "ui/overlay/LetterPlate.h"
#include "ui/utils/PlayerSwitches.h"
#include "world/scene/role/CMD_MSG_RESTPLAYER_COORD.h"

namespace kesra::test {
namespace {

// The ids by which the sandbox server files these requests, for counting them or for replacing a
// reply.
constexpr int kVigourRequest = 10086, kOnlineRewardRequest = 10282;

/// A finger opens a tip by pressing, a mouse by hovering. With a name, the open tip is saved as that screenshot.
void expectHeadTip(Driver& player, bool touch, std::string_view key, std::string_view text,
                   const std::string& screenshot = "") {
  touch ? player.press(key) : player.hover(key);
  player.waitForText(text);
  if (!screenshot.empty()) player.screenshot(screenshot + (touch ? "-touch" : "-mouse"));
  // The finger is lifted after the text and the screenshot, because the tip is held open by the
  // press.
  if (touch) player.release();
}

/// Logs in at that size with the line-up's power at 1000 and its roll played out, then raises the power by `gain`: the
/// text of the difference that rises from its figure.
rt::Ref<rt::TextBox> riseOfThePowerBy(Driver& player, Scenario build, rt::Size screen, int gain) {
  player.logIn(build, screen);
  role()->fightTotal = 1000;
  // The first value sets off a roll and a difference of its own. They must be over before the
  // second value, so that the text found below belongs to the gain under test.
  player.wait(3s);
  role()->fightTotal = 1000 + gain;
  const std::string text = fmt::format("+{}", gain);
  player.waitForText(text);
  return search::byText(text).cast<rt::TextBox>();
}

// Sums up to 100000 are written out. Beyond that they are counted in 万 (ten thousand), 亿 (a
// hundred million) and 兆 (a million million), with the fraction dropped, so 1.23e8 is 1亿. A
// boundary itself stays with the smaller unit: 1e8 is 10000万 and 1e12 is 10000亿.
TEST(CurrencyFigure, LargeAmountsAreShortened) {
  const std::pair<double, const char*> cases[] = {{0, "0"},          {100000, "100000"}, {100001, "10万"},
                                                  {1e8, "10000万"},  {1.23e8, "1亿"},    {3e9, "30亿"},
                                                  {1e12, "10000亿"}, {2.5e12, "2兆"}};
  for (const auto& [amount, text] : cases) EXPECT_EQ(newmainmenu::CurrencyFigure::format(amount), text);
}

TEST_P(MainMenuJourney, VigourIsBought) {
  // Five purchases are already used, which leaves one of the six that a fresh day offers and makes
  // the second attempt the refused one.
  server.prepare([](sandbox::Player& player) { player.state<sandbox::Character>().vigourPurchases = 5; });
  enterTown();
  player.click("increase");
  player.waitForText("今日还可购买1次，是否花费60金币购买40点活力？");
  screenshot("vigour-offer");
  player.click("okBtn");
  // The bought 40 points may carry the vigour past its limit of 120.
  player.waitForText("126/120");
  EXPECT_THAT(server.received(kVigourRequest), Words(0, 0));
  EXPECT_EQ(role()->gold(), 8540);

  // The client still lets the player confirm when no purchase is left. The request goes out and is
  // refused, hence two requests in the end, though one purchase.
  player.click("increase");
  player.waitForText("今日购买次数已经用完");
  player.click("okBtn");
  player.waitForText("购买次数已满");
  EXPECT_EQ(server.countReceived(kVigourRequest), 2);
}

TEST_P(MainMenuJourney, OnTheLargeScreenTheConfirmBoxIsDrawnAtTwiceItsSizeInTheMiddle) {
  player.logIn(GetParam(), {1920, 1080});
  player.click("increase");
  player.waitForText("今日还可购买6次，是否花费20金币购买40点活力？");
  player.wait(500ms);
  // At twice its size a box of 480 by 310 measures 960 by 620, and its middle should lie at (960,
  // 540), half of the screen each way.
  const rt::Rect box = player.find("normalPanel.bg")->globalBounds();
  EXPECT_EQ(box.width, 960);
  EXPECT_EQ(box.height, 620);
  EXPECT_NEAR(box.x + box.width / 2, 960, 10);
  EXPECT_NEAR(box.y + box.height / 2, 540, 10);
  for (const char* key : {"normalPanel.okBtn", "normalPanel.cancelBtn", "normalPanel.checkbox"}) {
    EXPECT_TRUE(box.contains(player.find(key)->globalBounds())) << key;
  }
  screenshot("vigour-offer-large");
  player.click("cancelBtn");
  player.wait(500ms);
  EXPECT_FALSE(player.sees("okBtn"));
  // Cancelling must cost nothing, so no request may have reached the server.
  EXPECT_EQ(server.countReceived(kVigourRequest), 0);
}

TEST_P(MainMenuJourney, OnTheLargeScreenTheTopUpBoxIsDrawnLargerInTheMiddle) {
  player.logIn(GetParam(), {1920, 1080});
  player.click("recharge");
  player.waitFor("payBtn");
  // The box is 440 by 280 on the small screens, and 1.6 times as large here.
  const rt::Rect frame{960 - 352, 540 - 224, 704, 448};
  // The frame runs from (608, 316) to (1312, 764), and what the player uses must lie wholly inside
  // it.
  for (const char* key : {"payBtn", "closeBtn", "inputTxt"}) {
    EXPECT_TRUE(frame.contains(player.find(key)->globalBounds())) << key;
  }
  const rt::Rect pay = player.find("payBtn")->globalBounds();
  EXPECT_GE(pay.width, 220);
  EXPECT_NEAR(pay.x + pay.width / 2, 960, 4);
  const auto input = player.find("inputTxt").cast<rt::TextBox>();
  // The letters' size on the screen is their format's size times the scale at which the field is
  // drawn: 20 at 1.6 times gives the 32 asked for. A format without a size counts as 0 and fails.
  EXPECT_GE(input->defaultTextFormat().size.value_or(0) * input->globalBounds().height / input->height(), 32);
  EXPECT_LE(player.find("closeBtn")->globalBounds().right(), frame.right());
  EXPECT_GE(player.find("closeBtn")->globalBounds().x, frame.right() - 100) << "at the box's corner";
  screenshot("top-up-large");
}

// The two dialogs share one tick. It is set first in the vigour box and tried on the dialog that
// the notification opens, then, after a restart has cleared it, the other way round.
TEST_P(MainMenuJourney, ATickedVigourBoxHoldsForTheConfirmSpendingDialogAndTheReverseUntilARestart) {
  const auto askToSpend = [] {
    rt::sendNotification(
        MainType::SHOW,
        rt::ValueList{"花费金币购买活力？", rt::make<newmainmenu::Msg10086VigorBuyMessageVO>(), "openbuyVitality"},
        MainType::CONSUME);
  };
  // The count runs over the whole test, across the restart too, so the caller passes the total so
  // far. A second is allowed for a dialog to come up before its absence is checked.
  const auto expectBought = [&](int times) {
    player.waitUntil("the purchase", [&] { return server.countReceived(kVigourRequest) == times; });
    player.wait(1s);
    EXPECT_FALSE(player.sees("okBtn"));
  };
  enterTown();
  player.click("increase");
  player.click("checkbox");
  player.click("okBtn");
  expectBought(1);
  askToSpend();
  expectBought(2);

  restart();
  enterTown();
  player.click("increase");
  player.waitForText("是否花费");
  // The question is back, which shows that the tick is gone. Cancelling sends nothing, so the
  // total stays at two and the next purchase is the third.
  player.click("cancelBtn");
  askToSpend();
  player.waitForText("花费金币购买活力？");
  player.click("checkbox");
  player.click("okBtn");
  expectBought(3);
  player.click("increase");
  expectBought(4);
}

TEST_P(MainMenuJourney, TheOnlineRewardIsClaimedAlsoAfterARefusal) {
  enterTown();
  // Called before each look at the button, as the menu may have folded in the meantime. It is
  // pressed only while the button is out of sight.
  const auto unfoldMenu = [&] {
    if (!player.sees("onlineAward")) player.click("huoDongLei");
  };
  const auto pressReward = [&] {
    unfoldMenu();
    player.click("onlineAward");
  };
  pressReward();
  player.waitForText("时间未到");
  // A press before the time is up is refused by the client itself, without a request.
  EXPECT_EQ(server.countReceived(kOnlineRewardRequest), 0);

  player.wait(30s);
  unfoldMenu();
  player.waitForText("可领取");
  constexpr int kNotOnTime = 3;
  // Just the next reply is replaced, with a refusal. The press after it gets the server's own
  // answer.
  server.replaceNextReply(kOnlineRewardRequest, sandbox::Player::head().u32(0, kNotOnTime, 0));
  pressReward();
  player.wait(1s);
  // The refused claim leaves the silver as it was, and the button must still work: the second
  // claim adds 20,000 and makes 1,300,000.
  EXPECT_EQ(role()->silver(), 1'280'000);

  pressReward();
  player.wait(1s);
  EXPECT_EQ(role()->silver(), 1'300'000);
  unfoldMenu();
  // The text is cut off before its last digit, so it matches from 00:04:50 to 00:04:59, a
  // countdown of five minutes that has just begun.
  player.waitForText("00:04:5");
  EXPECT_FALSE(player.sees("loginAward"));
}

// A new account's first reward comes due half a minute into the game: its claim tells what it gave, and a press while
// the next one counts down is refused without a request.
TEST_P(MainMenuJourney, ANewAccountsFirstOnlineRewardIsToldAndTheNextOneWaits) {
  player.logIn(isTouch() ? Scenario::NewAccount : Scenario::MouseNewAccount, {960, 640});
  // The mouse build wants the pointer over the start picture before the press on the start button.
  if (!isTouch()) player.hover("startMC");
  player.click("startGame");
  player.waitForTown();
  const auto unfoldMenu = [&] {
    if (!player.sees("onlineAward")) player.click("huoDongLei");
  };
  player.wait(30s);
  unfoldMenu();
  player.waitForText("可领取");
  // Read before the claim, so that the check is on the gain, whatever silver a new account starts
  // with.
  const auto silver = role()->silver();
  player.click("onlineAward");
  player.waitForText("你获得了：");
  player.waitForText("沙银：20000");
  EXPECT_EQ(role()->silver(), silver + 20'000);
  EXPECT_EQ(server.countReceived(kOnlineRewardRequest), 1);
  // Gives the message of the first claim time to pass before the menu is used again.
  player.wait(3s);
  unfoldMenu();
  player.click("onlineAward");
  player.waitForText("时间未到");
  EXPECT_EQ(server.countReceived(kOnlineRewardRequest), 1);
}

TEST_P(MainMenuJourney, TheHeadFollowsTheRecord) {
  enterTown();
  EXPECT_EQ(player.textOf("playerHead.playerName"), "怒涛杰克");
  EXPECT_EQ(player.textOf("levelText"), "Lv.80");
  EXPECT_EQ(player.sees("seaship"), !isTouch());
  EXPECT_EQ(player.sees("txtTelm"), !isTouch());
  // The touch builds keep the silver in a wallet, which has to be opened before its figure can be
  // read.
  if (isTouch()) player.click("qianBaoBtn");
  EXPECT_EQ(player.textOf("txtTelm"), "128万");
  screenshot("head");

  role()->silver = 500;
  // The figure follows the record with a delay. Half a second after the first change it still
  // reads 128万, and 700 ms later it shows the newest sum, 3e9, as 30亿.
  player.wait(500ms);
  role()->silver = 3e9;
  EXPECT_EQ(player.textOf("txtTelm"), "128万");
  player.wait(700ms);
  EXPECT_EQ(player.textOf("txtTelm"), "30亿");
  expectHeadTip(player, isTouch(), "txtTelm", "沙银：3000000000", "head-tip");

  player.click("loudspeaker");
  EXPECT_FALSE(PlayerSwitches::isSoundOn());
  // On the touch builds a press outside the wallet has also folded it away; the mouse build's
  // figure stays in sight.
  EXPECT_EQ(player.sees("txtTelm"), !isTouch());

  role()->guildBossCritBuffNum = 3;
  role()->unionLevel = 2;
  EXPECT_FALSE(player.sees("buff1"));
  // The icons stand 22 pixels apart and close up over those that are missing. With buff2 and buff3
  // alone, buff3 is second, at 22. Once buff1 and buff4 join, buff4 is fourth, at 66.
  EXPECT_EQ(player.waitFor("buff3")->x(), 22);
  expectHeadTip(player, isTouch(), "buff2", "暴击提升12%");
  expectHeadTip(player, isTouch(), "buff3", "经验值提升1.5%");
  // The value is in thousandths of a percent: 15,000 is told as 15%.
  role()->siegeAttackHurt = 15'000;
  role()->islandBuffNum = 1;
  EXPECT_EQ(player.waitFor("buff4")->x(), 66);
  expectHeadTip(player, isTouch(), "buff1", "增加上阵伙伴15%攻击力");
  expectHeadTip(player, isTouch(), "buff4", "关卡战斗及挂机获得的沙银提升15%");

  // The fault has to be announced before the line that raises it. A level that falls from 80 to 79
  // is reported, and the head keeps showing 80.
  expectFault("等级错误：old:80 new:79");
  role()->level = 79;
  EXPECT_EQ(player.textOf("levelText"), "Lv.80");
}

TEST_P(MainMenuJourney, TheLongestNamesAndFiguresThatAPlayerCanHaveFitTheHead) {
  enterTown();
  // A name takes at most 12 bytes of the old national code page: six ideographs or twelve letters.
  for (const char* name : {"鬣鬣鬣鬣鬣鬣", "WWWWWWWWWWWW", "MMMMMMMMMMMM"}) {
    role()->roleName = name;
    role()->vigourPOOL = 999;
    role()->vigour = 999;
    role()->level = 100;
    // Set last, this leaves the vigour above its limit, 999 of 998, with three digits on either
    // side.
    role()->vigourPOOL = 998;
    EXPECT_EQ(player.textOf("playerHead.playerName"), name);
    // So may another player's, on the card that a touch on them opens.
    const auto other = rt::make<CMD_MSG_RESTPLAYER_COORD>();
    other->roleName = name;
    other->roleType = 1002, other->level = 100, other->quality = 4, other->VIPlevel = 12;
    rt::sendNotification("callOtherPlayers", other);
    EXPECT_EQ(player.textOf("otherPL.playerName"), name);
    // Checked inside the loop, while the name stands both on the head and on the card.
    player.checkLayout();
  }
  EXPECT_EQ(player.textOf("levelText"), "Lv.100");
  screenshot("head-longest-name");
}

// The power's digits read on their plate whatever of the town shows through it: at every moment of the rolls that a
// new piece of gear or a changed line-up brings, blurred as they roll, the units most, and while the sparkle plays
// over them and the difference rises.
TEST_P(MainMenuJourney, TheFightPowerReadsOnItsPlateAsItRollsAndUnderItsSparkle) {
  // The layout check does the judging here. The loops only bring the figure into the states in
  // which it must read.
  onEachScreen(kSmallestAndDrawnScreens, [&](const rt::Size screen) {
    player.logIn(GetParam(), screen);
    role()->fightTotal = 1000;
    player.wait(4s);
    // The steps go up and down, and from 1200 to 12,000 the figure gains a digit, which changes
    // its width.
    for (const int power : {1300, 1500, 1200, 12'000, 12'400, 11'900, 19'999}) {
      role()->fightTotal = power;
      // Sixty looks 48 ms apart, about 2.9 seconds for each value, which takes in the roll and
      // what follows it.
      for (int frame = 0; frame < 60 * 3; frame += 3) {
        player.wait(48ms);
        player.checkLayout();
      }
    }
  });
}

// The sparkle at the end of a rise glows out round the power's figure and leaves its digits in sight at each of its
// frames: they show as they do once it has played.
TEST_P(MainMenuJourney, ThePowersSparkleLeavesItsDigitsInSight) {
  onEachScreen(kSmallestAndDrawnScreens, [&](const rt::Size screen) {
    player.logIn(GetParam(), screen);
    role()->fightTotal = 1000;
    player.wait(4s);
    role()->fightTotal = 1300;
    player.waitUntil("the sparkle", [&] { return player.sees("sWordTxtMc"); });
    rt::Rect figure;
    for (const auto& digit : player.findAll("swordNumber")) {
      // Digit nodes that are not in use stay in the list but are hidden, so they are left out of
      // the box.
      if (digit->visible()) figure = figure.united(search::drawnBoxOf(digit));
    }
    ASSERT_FALSE(figure.isEmpty());
    // Rounded outwards to whole pixels, so that an index into the pixels can be turned back into a
    // place further down.
    figure = rt::Rect::fromEdges(std::floor(figure.x), std::floor(figure.y), std::ceil(figure.right()),
                                 std::ceil(figure.bottom()));
    // The difference rises from the figure meanwhile: what its letters and their glow cover is left out.
    const auto rise = search::byText("+300").cast<rt::TextBox>();
    ASSERT_TRUE(rise);
    // Measured anew for each frame, because the difference keeps moving. The margin of 4 by 3
    // pixels takes in the glow round the letters.
    const auto riseBox = [&] {
      const rt::Rect own = lettersIn(*rise);
      const rt::Point from = rise->localToGlobal(own.topLeft()), to = rise->localToGlobal({own.right(), own.bottom()});
      return rt::Rect::fromEdges(from.x, from.y, to.x, to.y).inflated(4, 3);
    };
    std::vector<std::pair<rt::Rect, std::vector<std::uint32_t>>> frames;
    while (player.sees("sWordTxtMc")) {
      // The box and the pixels are taken together, before time moves on, so that each frame is
      // judged with the difference where it stood then.
      frames.emplace_back(riseBox(), player.pixelsIn(figure));
      player.wait(16ms);
    }
    player.waitUntil("the rise gone", [&] { return !player.seesText("+300"); });
    // The reference picture: the same box once both the sparkle and the difference are gone.
    const auto settled = player.pixelsIn(figure);
    // The sum of the three colour channels, from 0 for black to 765 for white.
    const auto light = [](std::uint32_t pixel) {
      return int(pixel >> 16 & 0xFF) + int(pixel >> 8 & 0xFF) + int(pixel & 0xFF);
    };
    const int across = static_cast<int>(std::round(figure.width));
    // Guards against a sparkle that is over before it has been looked at; a loop over hardly any
    // frames would prove little.
    ASSERT_GT(frames.size(), 3u);
    for (size_t at = 0; at < frames.size(); ++at) {
      const auto& [covered, pixels] = frames[at];
      int changed = 0, seen = 0;
      for (size_t i = 0; i < std::min(settled.size(), pixels.size()); ++i) {
        // Turns the index back into the pixel's middle on the screen. In a box 100 across, index
        // 250 is column 50 of row 2.
        const rt::Point point{figure.x + double(int(i) % across) + 0.5, figure.y + double(int(i) / across) + 0.5};
        if (covered.contains(point)) continue;
        ++seen;
        // A change of more than 150 out of 765, brighter or darker, counts as a digit's pixel that
        // no longer shows as it should.
        if (std::abs(light(pixels[i]) - light(settled[i])) > 150) ++changed;
      }
      // Fewer than a tenth of the uncovered pixels may change. A frame that is covered wholly
      // fails as well, since 0 is not less than 0.
      EXPECT_LT(changed, seen / 10) << changed << " of " << seen
                                    << " pixels of the figure changed under the sparkle's frame " << at;
    }
  });
}

// The power's digits read apart at every size: down the middle of a 3, a 5 and an 8 their three bars stand apart, the
// holes between them open, and a gap is left between each digit and the next.
TEST_P(MainMenuJourney, ThePowersDigitsKeepTheirHolesOpenAndStandApart) {
  constexpr rt::Size kScreens[] = {{800, 480}, {960, 540}, {1250, 650}, {1920, 1080}};
  onEachScreen(kScreens, [&](rt::Size screen) {
    player.logIn(GetParam(), screen);
    // Chosen for its digits: 3, 5 and 8 all have three bars that cross their middle, so one
    // expected count serves for the whole figure.
    role()->fightTotal = 35'838;
    player.wait(3s);
    const auto light = [](std::uint32_t pixel) {
      return int(pixel >> 16 & 0xFF) + int(pixel >> 8 & 0xFF) + int(pixel & 0xFF);
    };
    // The separate runs of gold ink along a line of pixels.
    const auto inkRuns = [&](const std::vector<std::uint32_t>& line) {
      int runs = 0;
      bool inInk = false;
      for (const std::uint32_t pixel : line) {
        // Ink is what is lighter than 420 out of 765, so a hole that fills with light joins the
        // bars beside it and lowers the count.
        const bool ink = light(pixel) > 420;
        if (ink && !inInk) ++runs;
        inInk = ink;
      }
      return runs;
    };
    std::vector<rt::Rect> boxes;
    for (const auto& digit : player.findAll("swordNumber")) {
      if (digit->visible()) boxes.push_back(search::drawnBoxOf(digit));
    }
    ASSERT_EQ(boxes.size(), 5u);
    for (size_t at = 0; at < boxes.size(); ++at) {
      const rt::Rect& box = boxes[at];
      // A strip one pixel wide, from top to bottom through the digit's middle. A closed hole would
      // give two runs or one.
      const auto column = player.pixelsIn({std::floor(box.center().x), box.y, 1, box.height});
      EXPECT_EQ(inkRuns(column), 3) << "digit " << at << " of 35838 at " << box.x << "," << box.y << " " << box.width
                                    << "x" << box.height;
    }
    // Seen column by column, the figure's ink falls into one stretch for each digit.
    const rt::Rect drawn = boxes.front().united(boxes.back());
    const rt::Rect figure = rt::Rect::fromEdges(std::floor(drawn.x), std::floor(drawn.y), std::ceil(drawn.right()),
                                                std::ceil(drawn.bottom()));
    const auto pixels = player.pixelsIn(figure);
    const int across = static_cast<int>(std::round(figure.width)), down = static_cast<int>(pixels.size()) / across;
    // Each column of the figure is reduced to its lightest pixel. A column without ink from top to
    // bottom is thus a gap, and the five digits give five runs. Two digits that touch in a single
    // row would already merge into one.
    std::vector<std::uint32_t> columns(across, 0);
    for (int x = 0; x < across; ++x) {
      for (int y = 0; y < down; ++y) columns[x] = std::ranges::max(columns[x], pixels[y * across + x], {}, light);
    }
    EXPECT_EQ(inkRuns(columns), 5) << "the digits of 35838 run together at " << figure.x << "," << figure.y;
    screenshot(fmt::format("digits-{}", screen.width));
  });
}

TEST_P(MainMenuJourney, TheFightPowerRollsAndItsDifferenceFloatsOff) {
  enterTown();
  role()->fightTotal = 1000;
  player.wait(4s);
  // The place at which the block rests. It leaves this place while the figure rolls and must be
  // back on it when the difference shows.
  const double blockX = player.waitFor("teamFighting")->x();
  // Looks at the last digit, the units, which are blurred while they roll.
  const auto isBlurred = [&] { return !player.findAll("swordNumber").back()->filters().empty(); };

  role()->fightTotal = 150'000;
  player.wait(100ms);
  // This look comes 100 ms after the change, in the middle of the roll, before the block has come
  // back to its place.
  EXPECT_NE(player.waitFor("teamFighting")->x(), blockX);
  EXPECT_TRUE(isBlurred());
  player.waitForText("+149000");
  // 150,000 has six digits, and the difference is 150,000 less 1000.
  EXPECT_EQ(player.findAll("swordNumber").size(), 6);
  EXPECT_EQ(player.waitFor("teamFighting")->x(), blockX);
  EXPECT_TRUE(player.sees("sWordTxtMc"));
  // The difference rises from the digits over the head's board, in its own green at every moment.
  const auto difference = search::byText("+149000");
  ASSERT_TRUE(difference);
  // Six looks over a second and a half, so that a difference which is covered for part of its way
  // is caught.
  for (int look = 0; look < 6; ++look) {
    const rt::Rect drawn = difference->globalBounds();
    const auto green = std::ranges::count_if(player.pixelsIn(drawn), [](std::uint32_t pixel) {
      return (pixel >> 8 & 0xFF) > 200 && (pixel >> 16) < 90 && (pixel & 0xFF) < 90;
    });
    EXPECT_GT(green, 30) << "the difference at " << drawn.x << "," << drawn.y << " is hidden";
    player.wait(250ms);
  }
  // By then its 18 px line has risen wholly over the board.
  EXPECT_LT(difference->globalBounds().y + 18, player.find("playerHead.board")->globalBounds().bottom());
  player.wait(700ms);
  EXPECT_FALSE(player.seesText("+149000"));
  EXPECT_FALSE(player.sees("sWordTxtMc"));

  // The power changes again half a second after a fall. The figure must then stand at the new
  // value at once, with six digits and without blur.
  role()->fightTotal = 20;
  player.wait(500ms);
  role()->fightTotal = 150'000;
  EXPECT_FALSE(isBlurred());
  EXPECT_EQ(player.findAll("swordNumber").size(), 6);

  // A fall shows its difference too, here 149,800 less 150,000, but no sparkle.
  role()->fightTotal = 149'800;
  player.waitForText("-200");
  EXPECT_FALSE(player.sees("sWordTxtMc"));

  // The touch builds' wallet unfolds down over the block, and stays over it while a difference floats off.
  if (!isTouch()) return;
  // Lets the difference of -200 float off before the wallet is opened.
  player.wait(2100ms);
  player.click("playerHead.qianBaoBtn");
  ASSERT_TRUE(player.sees("playerHead.ziJinBtn"));
  role()->fightTotal = 160'000;
  player.waitForText("+10200");
  // The part of the screen that both the wallet's button and the power's block cover.
  const rt::Rect over = player.find("playerHead.ziJinBtn")
                            ->globalBounds()
                            .intersection(player.find("teamFighting.fightingFillBG")->globalBounds());
  // Without an overlap the check below would say nothing about which of the two lies on top.
  ASSERT_GT(over.height, 0);
  // The topmost node in the middle of the overlap has to belong to the wallet.
  EXPECT_TRUE(rt::stage()->pointerTargetAt(over.center())->isWithin(*player.find("playerHead.ziJinBtn")));
}

// On every design size the difference sets off on the power's own figure, centred on its digits, and rises straight
// up from there at a pixel every 30 ms: what it passes after that, the wallet or the silver, it passes on its way.
TEST_P(MainMenuJourney, ThePowersDifferenceSetsOffOnThePowersFigureOnEveryScreen) {
  constexpr rt::Size kScreens[] = {{800, 480},  {960, 540},  {960, 640},  {1024, 768},
                                   {1136, 640}, {1250, 650}, {1920, 1080}};
  onEachScreen(kScreens, [&](rt::Size screen) {
    const auto difference = riseOfThePowerBy(player, GetParam(), screen, 250);
    ASSERT_TRUE(difference);
    // Where its letters stand: the box of the text is wider.
    const auto lettersOf = [&] {
      rt::Rect box;
      for (const int index : {0, int(difference->text().size()) - 1}) {
        const auto letter = difference->getCharBoundaries(index);
        if (!letter) return rt::Rect{};
        const rt::Point from = difference->localToGlobal(letter->topLeft());
        const rt::Point to = difference->localToGlobal({letter->right(), letter->bottom()});
        box = box.united(rt::Rect::fromEdges(from.x, from.y, to.x, to.y));
      }
      return box;
    };
    rt::Rect figure;
    for (const auto& digit : player.findAll("swordNumber")) {
      if (digit->visible()) figure = figure.united(search::drawnBoxOf(digit));
    }
    ASSERT_FALSE(figure.isEmpty());
    // Taken before any further wait, as the difference begins to rise at once.
    const rt::Rect setOff = lettersOf();
    ASSERT_FALSE(setOff.isEmpty()) << "the difference is not drawn";
    const auto where = [&](const rt::Rect& box) {
      return fmt::format("{},{} {}x{} beside the figure at {},{} {}x{}", box.x, box.y, box.width, box.height, figure.x,
                         figure.y, figure.width, figure.height);
    };
    EXPECT_GE(setOff.center().y, figure.y) << where(setOff);
    EXPECT_LE(setOff.center().y, figure.bottom()) << where(setOff);
    // The middles may lie apart by a quarter of the figure's width. The height is looser: the
    // letters' middle has to lie between the figure's top and its foot.
    EXPECT_NEAR(setOff.center().x, figure.center().x, figure.width / 4) << where(setOff);
    // Counts the pixels in the difference's own green. A box in the right place would not show
    // that something lies over it.
    const auto green = std::ranges::count_if(player.pixelsIn(setOff), [](std::uint32_t pixel) {
      return (pixel >> 8 & 0xFF) > 200 && (pixel >> 16 & 0xFF) < 90 && (pixel & 0xFF) < 90;
    });
    EXPECT_GT(green, 20) << "the difference is hidden at " << where(setOff);

    player.wait(1000ms);
    const rt::Rect risen = lettersOf();
    EXPECT_NEAR(risen.x, setOff.x, 1) << where(risen);
    // A second at one pixel every 30 ms makes 33 pixels, with 4 allowed either way. The x above
    // may differ by one, since the way up is straight.
    EXPECT_NEAR(setOff.y - risen.y, 33, 4) << where(risen);
  });
}

// A rise floats up from the power's figure over the head's counts: it reads there over the head's gold, and round its
// letters, past the reach of their black glow, the vigour, the silver and the digits it passes show as they do once it
// has gone.
TEST_P(MainMenuJourney, ThePowersRiseReadsAndHidesNothingBesideItsLetters) {
  constexpr rt::Size kScreens[] = {{800, 480}, {960, 640}, {1136, 640}, {1920, 1080}};
  onEachScreen(kScreens, [&](rt::Size screen) {
    // The gain is small, so the text is two characters, and much of the head beside it stays open
    // to view.
    const auto rise = riseOfThePowerBy(player, GetParam(), screen, 6);
    ASSERT_TRUE(rise);
    // The bands round its letters at a few moments of its way up; the layout check reads its letters at each.
    std::vector<std::pair<rt::Rect, std::vector<std::uint32_t>>> seen;
    for (int look = 0; look < 4; ++look) {
      player.wait(300ms);
      screenshot(fmt::format("power-rise-{}x{}-{}", screen.width, screen.height, look));
      const rt::Rect own = lettersIn(*rise);
      const rt::Point from = rise->localToGlobal(own.topLeft()), to = rise->localToGlobal({own.right(), own.bottom()});
      const rt::Rect letters = rt::Rect::fromEdges(from.x, from.y, to.x, to.y);
      // On the screen more than 1000 high the ring that is looked at is twice as thick.
      const double k = screen.height > 1000 ? 2 : 1;
      // The inner box leaves out the letters and their glow. The outer one adds a ring 5 by 3
      // pixels thick, or 10 by 6 on the large screen.
      const rt::Rect inner = letters.inflated(4, 3), outer = letters.inflated(4 + 5 * k, 3 + 3 * k);
      // The ring is cut into four bands. Those above and below take its whole width, and those at
      // the sides fill the height between them, so the corners are not counted twice.
      for (const rt::Rect band : {rt::Rect::fromEdges(outer.x, outer.y, outer.right(), inner.y),
                                  rt::Rect::fromEdges(outer.x, inner.bottom(), outer.right(), outer.bottom()),
                                  rt::Rect::fromEdges(outer.x, inner.y, inner.x, inner.bottom()),
                                  rt::Rect::fromEdges(inner.right(), inner.y, outer.right(), inner.bottom())}) {
        seen.emplace_back(band, player.pixelsIn(band));
      }
    }
    player.waitUntil("the rise gone", [&] { return !player.seesText("+6"); });
    player.wait(500ms);
    const auto channel = [](std::uint32_t pixel, int shift) { return int(pixel >> shift & 0xFF); };
    int hidden = 0, all = 0;
    for (const auto& [band, then] : seen) {
      // The same band is read again now that the difference has gone, to compare what stood there
      // then.
      const auto now = player.pixelsIn(band);
      for (size_t i = 0; i < std::min(now.size(), then.size()); ++i, ++all) {
        // The light that was missing while the difference passed. A pixel of 600 now and 480 then
        // has lost 120 and counts as hidden. A pixel that was lighter then gives a negative number
        // and does not count.
        const int lost = channel(now[i], 16) + channel(now[i], 8) + channel(now[i], 0) - channel(then[i], 16) -
                         channel(then[i], 8) - channel(then[i], 0);
        if (lost > 90) ++hidden;
      }
    }
    // A twentieth is allowed for what changes on the head by itself between the two readings.
    EXPECT_LT(hidden, all / 20) << hidden << " of " << all << " pixels round the rise's letters were darkened";
  });
}

// The difference floats in the head's layer: a window opened over the main screen shades it with the head.
TEST_P(MainMenuJourney, AnOpenWindowsShadeLiesOverTheFightPowersDifference) {
  enterTown();
  role()->fightTotal = 1000;
  player.wait(4s);
  // The window is opened before the power changes, so the difference starts while the shade
  // already lies over the head.
  player.click("experienceSp.experience");
  player.waitFor("duNumber");
  player.wait(1s);
  role()->fightTotal = 150'000;
  player.waitForText("+149000");
  player.wait(300ms);
  // The strongest green among the pixels with little red and blue. Unshaded, the difference has
  // green above 200, as the tests above ask; under the shade it has to lie between 60 and 170. The
  // lower bound shows that it is drawn at all.
  int brightest = 0;
  for (const std::uint32_t pixel : player.pixelsIn(search::byText("+149000")->globalBounds())) {
    if ((pixel >> 16 & 0xFF) < 90 && (pixel & 0xFF) < 90) brightest = std::max(brightest, int(pixel >> 8 & 0xFF));
  }
  EXPECT_GT(brightest, 60) << "the difference is not drawn";
  EXPECT_LT(brightest, 170) << "the difference stands bright above the window's shade";
}

TEST_P(MainMenuJourney, TheExperienceIconFollowsOnlyItsOwnActivities) {
  enterTown();
  // A reference into the server's own state, so the changes made to it below are what the server
  // goes by.
  auto& running = server.player().state<sandbox::Events>().activities;
  for (int frame = 0; frame < 40; ++frame) {
    constexpr std::int64_t kFarFuture = 1LL << 50;
    server.push(20304, Body().u32(0, 113, 0).u64(0, kFarFuture, 0, 0));
    player.wait(30ms);
    // Looked at after each push, as an icon that comes up for a moment would be missed by one look
    // at the end.
    ASSERT_FALSE(player.sees("buff5"));
  }
  running.insert(218);
  expectHeadTip(player, isTouch(), "buff5", "获得1.2倍经验");
  // Emptied on the server, the list must also take the icon away again.
  running = {};
  player.waitUntilGone("buff5");

  running = {237};
  role()->vigour += 1;
  player.wait(2s);
  expectHeadTip(player, isTouch(), "buff5", "获得2倍经验");
}

TEST_P(MainMenuJourney, AnotherPlayersCardStaysUntilAPressElsewhere) {
  player.logIn(GetParam(), {1920, 1080});
  const auto other = rt::make<CMD_MSG_RESTPLAYER_COORD>();
  other->roleName = "红发安妮";
  other->roleType = 1002, other->level = 61, other->quality = 4, other->VIPlevel = 2;
  rt::sendNotification("callOtherPlayers", other);
  // A press on the card itself must leave it open; the press on the loudspeaker, outside it,
  // closes it.
  player.click("otherPL.headIcon");
  player.wait(500ms);
  EXPECT_EQ(player.textOf("otherPL.dengji"), "LV.61");
  screenshot("other-player");
  player.click("loudspeaker");
  EXPECT_FALSE(player.sees("otherPL"));
}

TEST_P(MainMenuJourney, TheActivityListDecidesTheRewardButtons) {
  enterTown();
  // Sends a list of activities as the server's message would and returns which of four buttons are
  // then shown. The manager's flags say what is hidden, so they are turned round here. The order
  // is first charge, second charge, mobile gift and continuous time.
  const auto report = [](std::vector<std::pair<int, int>> states) {
    const auto list = rt::make<MessageVO20150>();
    list->activityGroupVO = rt::make<ActivityGroupVO>();
    for (const auto& [id, state] : states) {
      const auto& entry = list->activityGroupVO->activityDataList.emplace_back(rt::make<ActivityDataVO>());
      // All entries end a minute from the server's present time, so none runs out during the test.
      entry->activityId = id, entry->activityType = state, entry->endTime = serverNow() + 60'000;
    }
    rt::sendNotification(MessageVO20150::NOTE, list);
    const MainMenuManage& hidden = *MainMenuManage::getInstance();
    return std::array{!hidden.firstCharge_flag, !hidden.secondCharge_flag, !hidden.mobileGift_flag,
                      !hidden.continuousTime_flag};
  };
  using namespace ClaimState;
  using testing::ElementsAre;
  // Activity 84 is claimable, yet its button stays hidden while 39 has still to be claimed. The
  // mobile gift, 136, shows even before its condition is met.
  EXPECT_THAT(report({{39, kClaimable}, {84, kClaimable}, {136, kNotMet}, {2, kClaimable}}),
              ElementsAre(true, false, true, false));
  EXPECT_FALSE(player.sees("splendidActivity"));
  // With 39 claimed, its own button goes and the one for 84 takes its turn.
  EXPECT_THAT(report({{39, kClaimed}, {84, kClaimable}, {25, kNotMet}, {1, kClaimable}}),
              ElementsAre(false, true, false, true));
  EXPECT_TRUE(player.sees("splendidActivity"));
  // A list without 39 is not the same as one where it is claimed, so 84 stays hidden. A claimed
  // 136 is hidden too.
  EXPECT_THAT(report({{84, kClaimable}, {136, kClaimed}}), ElementsAre(false, false, false, false));
}

using MenuValuesJourney = Journey;

TEST_F(MenuValuesJourney, TheQuizCountsDownToItsNextQuestion) {
  player.logIn(Scenario::MouseVeteran);
  // Reports the number of questions done as of now. The countdown to the next question runs from
  // that time.
  const auto report = [](int done) {
    const auto progress = rt::make<QuizProgress>();
    progress->time = serverNow(), progress->nums = done;
    rt::sendNotification(Msg20331::NOTE, progress);
  };
  report(1);
  EXPECT_EQ(player.textOf("answerSP.timeText"), "00:01:00");
  EXPECT_FALSE(player.sees("olineanswer"));
  // Two seconds more than the minute, so that the countdown has surely ended.
  player.wait(62s);
  EXPECT_EQ(player.textOf("answerSP.timeText"), "提问1/5");
  EXPECT_TRUE(player.sees("olineanswer"));
  // All five questions are done, so the whole display goes.
  report(5);
  EXPECT_FALSE(player.sees("answerSP"));
}

TEST_F(MenuValuesJourney, TheLeftPanelAndTheBarsFollowTheRecord) {
  player.logIn(Scenario::MouseVeteran);
  EXPECT_EQ(player.textOf("scrambleText"), "当前身份为【自由身】");
  EXPECT_EQ(player.textOf("levelstar"), "1转1");
  EXPECT_EQ(player.waitFor("shipLoad").cast<MovieClip>()->currentFrame(), 41);
  EXPECT_THAT(player.textOf("expText"), testing::StartsWith("50/"));
  // Far more experience than the level asks for. The text stops at 100% and the bar at frame 99.
  role()->exp += 1e9;
  EXPECT_THAT(player.textOf("expText"), testing::EndsWith("(100%)"));
  EXPECT_EQ(player.waitFor("playerEXP").cast<MovieClip>()->currentFrame(), 99);

  // Ten silver are too few to pay for a draw, but a free one is left. Once freeNum is 0, the lack
  // of silver is told.
  role()->silver = 10;
  EXPECT_EQ(player.textOf("cateMachineText"), "当前可抽取食物");
  EatVO::getInstance()->freeNum = 0;
  EXPECT_EQ(player.textOf("cateMachineText"), "资金不足，无法抽取");

  // A cooldown of 603 seconds that began 600 seconds ago has 3 left, short enough for the test to
  // wait for its end.
  role()->equipCDstart = serverNow() - 600'000;
  role()->equipCDtime = 603'000;
  // Thirteen hours and 30 seconds in milliseconds, shown as 13:00:30.
  role()->pvpCDTime = 13 * 3'600'000 + 30'000;
  EXPECT_EQ(player.textOf("strengthenText"), "强化升级冷却中 00:00:03");
  EXPECT_EQ(player.textOf("hippodromeText"), "竞技场冷却：13:00:30");
  player.screenshot("left-panel");
  player.waitForText("当前可进行强化");
  EXPECT_FALSE(player.sees("intensifySp.jumpButton"));
  // The next strengthening starts a cooldown as long as the one that ran out.
  role()->equipCDstart = serverNow();
  // The full 603 seconds are 00:10:03. The last digit is left open, as a moment may pass before
  // the text is read.
  EXPECT_THAT(player.textOf("strengthenText"), testing::StartsWith("强化升级冷却中 00:10:0"));
  EXPECT_TRUE(player.sees("intensifySp.jumpButton"));
  player.click("athleticsSp.jumpButton");
  // The price fits two gold for each minute begun: 13:00:30 is 780 and a half minutes, so 781
  // times 2 is 1562. The few seconds that have passed do not change it.
  player.waitForText("你确定花费1562金币");
}

}  // namespace
}  // namespace kesra::test
