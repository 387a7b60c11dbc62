#include "journeys/gallery/GalleryWindows.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <string>
#include <utility>
#include <vector>

#include "engine/FZObj.h"
#include "engine/display/Button.h"
#include "engine/display/ToggleButton.h"
#include "journeys/CaptainsRoad.h"
#include "journeys/FoldedMenu.h"
#include "journeys/Places.h"
#include "runtime/core/Value.h"
#include "runtime/display/Container.h"
#include "runtime/display/Stage.h"
#include "runtime/mvc/Facade.h"
#include "runtime/text/TextBox.h"
#include "sandbox/server/features/Activities.h"
#include "sandbox/server/features/Character.h"
#include "sandbox/server/features/Events.h"
#include "sandbox/server/features/ForcesWar.h"
#include "sandbox/server/features/Guild.h"
#include "sandbox/server/features/GuildBattle.h"
#include "sandbox/server/features/Quiz.h"
#include "sandbox/server/features/SignIn.h"
#include "sandbox/server/features/Tasks.h"
#include "sandbox/server/features/WorldMap.h"
#include "support/driver/StageSearch.h"
#include "world/scene/SceneMapWin.h"
#include "world/scene/SceneUtils.h"
#include "world/scene/layer/SceneRole.h"
#include "world/scene/role/CurrentPlayer.h"
#include "world/scene/role/Monster.h"
#include "world/scene/role/Monsters.h"
#include "world/scene/role/NPC.h"

namespace kesra::test::gallery {
namespace {

using namespace std::chrono_literals;
using sandbox::Player;
using Open = std::function<void(Driver&, bool)>;

constexpr int kSmith = 10102, kTavernKeeper = 10101, kExchangeNpc = 10104, kSnowSeller = 10105;
constexpr int kWarLevel = 60, kFactionFlag = 26, kCrossServerFlag = 28;

/// A button of the town, and what shows once its window is open.
Open opens(std::string_view button, std::string_view shown) {
  return [=](Driver& player, bool) {
    player.click(button);
    player.waitFor(shown);
  };
}

/// A button of the menu's second bar, which the touch builds fold, and a widget or text of its window.
Open fromSecondBar(std::string_view button, std::string_view shown, bool shownIsText = false,
                   std::string_view fold = "huoDongLei", std::string_view foldShown = {}) {
  return [=](Driver& player, bool touch) {
    if (player.sees("max.minbtn")) player.click("max.minbtn");
    clickInSecondBar(player, touch, button, fold, foldShown);
    shownIsText ? player.waitForText(shown) : void(player.waitFor(shown));
  };
}

Open fromDailyColumn(std::string_view button, std::string_view shown) {
  return [=](Driver& player, bool) {
    if (player.sees("max.minbtn")) player.click("max.minbtn");
    clickInDailyColumn(player, button);
    player.waitFor(shown);
  };
}

Open fromMainBar(std::string_view button, std::string_view shown) {
  return [=](Driver& player, bool touch) {
    if (player.sees("max.minbtn")) player.click("max.minbtn");
    clickInMainBar(player, touch, button);
    player.waitFor(shown);
  };
}

Open at(Place place) {
  return [=](Driver& player, bool touch) { goTo(player, touch, place); };
}

/// A button of the roster, with its k-th partner picked.
Open fromRoster(int partner, std::string_view button, std::string_view shown) {
  return [=](Driver& player, bool touch) {
    goTo(player, touch, Place::Roster);
    choosePartner(player, touch, partner);
    player.click(button);
    player.waitFor(shown);
  };
}

Open talkTo(int npc, std::string_view button = {}, std::string_view shown = "npcDialog.talkText") {
  return [=](Driver& player, bool) {
    const auto townsman = SceneUtils::sceneRole()->searchNPC(npc);
    comeInSightOf(player, townsman);
    player.click(townsman);
    if (!button.empty()) player.click(button);
    player.waitFor(shown);
  };
}

/// Walks the player into a monster of the event's map that a press reaches, until its fight shows.
void fightAMonster(Driver& player) {
  // The scene's transition into the event's map holds the input meanwhile.
  player.wait(4s);
  player.waitUntil("a monster to press", [] {
    for (const auto& group : SceneUtils::sceneRole()->getAllMonster()) {
      for (const auto& member : group->getMonsterInstanceList()) {
        if (search::openPointOf(member)) return true;
      }
    }
    return false;
  });
  for (const auto& group : SceneUtils::sceneRole()->getAllMonster()) {
    for (const auto& member : group->getMonsterInstanceList()) {
      if (const auto point = search::openPointOf(member)) {
        player.clickAt(*point);
        player.waitFor("leftFighting");
        return;
      }
    }
  }
}

/// Taps the ground ahead of the player in a stage until the test holds.
void walkAhead(Driver& player, const std::function<bool()>& there) {
  for (int taps = 0; taps < 20 && !there(); ++taps) {
    player.clickAt(groundAt(SceneUtils::currentPlayer()->x() + 200, SceneUtils::currentPlayer()->y()));
    player.wait(700ms);
  }
}

/// In a stage: walks into the monster ahead, skips its fight and leaves its result.
void fightAhead(Driver& player) {
  walkAhead(player, [&] { return player.sees("jumpFight"); });
  player.click("jumpFight");
  // The result waits for a tap anywhere once its banner has come down: a tap beside the player's head, which the large
  // screen draws twice as tall, and whose press would close the guide's tips.
  const auto inFight = [] { return SceneUtils::gameSceneInstance()->isFightState; };
  const rt::Point beside = FZObj::getInstance()->stageWidth > 1600 ? rt::Point{60, 650} : rt::Point{60, 200};
  // Only while its line asking for the tap shows: a tap after the result has gone would walk the captain there.
  for (int taps = 0; taps < 10 && inFight(); ++taps) {
    player.wait(1s);
    if (inFight() && player.sees("goon")) player.clickAt(beside);
  }
  player.waitUntil("the stage again", [&] { return rt::stage()->mouseChildren() && !inFight(); });
}

/// A stage's two monsters, each fought and skipped, then its box: the stage clear window once it has come in.
void clearAStage(Driver& player, bool touch) {
  goTo(player, touch, Place::Stage);
  for (int fight = 0; fight < 2; ++fight) fightAhead(player);
  player.waitFor("stageclear.box");
  player.wait(2600ms);
}

/// Opens the guild window at a tab of its own.
void openGuildTab(Driver& player, bool touch, std::string_view tab) {
  if (player.sees("max.minbtn")) player.click("max.minbtn");
  clickInMainBar(player, touch, "guildSp.guild");
  const std::string key = "joinguild.labenButten." + std::string(tab);
  player.waitFor(key);
  player.wait(500ms);
  player.click(key);
  player.wait(800ms);
}

/// The guild's home, and a dialog that one of its buttons opens.
Open fromTheGuild(std::string_view button, std::string_view shown) {
  return [=](Driver& player, bool touch) {
    fromMainBar("guildSp.guild", "joinguild.infoMember.memberList.0.member")(player, touch);
    player.click(button);
    // The pointer leaves the button, and its tip with it, for the dialog.
    player.hover(player.waitFor(shown));
  };
}

void openFriendsMenu(Driver& player, bool touch) {
  goTo(player, touch, Place::Friends);
  player.waitForText("红胡子安妮");
  player.click("infoplayer.0.playerchoosetbtn");
  player.waitFor("playbox.lookinfo");
}

/// From the daily activities, where a guild member enters the island war.
void openIslandWar(Driver& player, bool touch) {
  clickInSecondBar(player, touch, "everydaySp.everyday", "riChangLei");
  player.waitFor("allActivity.everyActivity.textTime");
  player.wait(1s);
  player.click("allActivity.everyActivity.2.textName");
  player.waitForText("岛屿争夺战");
}

void offer(Player& player, std::initializer_list<std::pair<int, int>> states) {
  auto& list = player.state<sandbox::Activities>().list;
  for (const auto& [id, state] : states) list.push_back({id, state, player.nowMs() - 1000, player.nowMs() + 1'000'000});
}

void joinTheGuild(Player& player) {
  player.state<sandbox::Character>().guildId = sandbox::GuildWorld::kOwnGuild;
  player.state<sandbox::Character>().guildName = "海狼帮";
  player.state<sandbox::GuildWorld>().post = sandbox::GuildWorld::kChief;
}

void readyForWar(Player& player, int flag) {
  auto& own = player.state<sandbox::Character>();
  own.level = kWarLevel;
  own.flags.insert(flag);
  own.silver = 5'000'000;
  own.gold = 2'000;
}

const std::array kStartUp{
    Window{"title", [](Driver& player, bool) { player.waitFor("pressStart"); }, {}, {}, Builds::Both, false, {}, true},
    Window{"server-list", [](Driver& player, bool) { player.openServerList(); }, {}, {}, Builds::Both, false, {}, true},
    Window{"creation",
           [](Driver& player, bool touch) {
             player.openServerList();
             player.pickServer(touch ? sandbox::Scenario::NewAccount : sandbox::Scenario::MouseNewAccount);
             player.waitFor("playerName");
             // The status line's "加载创建角色画面..." is hidden as the screen shows, and fades out over two seconds.
             player.wait(2100ms);
           },
           [](Player& player) { player.state<sandbox::Character>().exists = false; },
           {},
           Builds::Both,
           false,
           {},
           true},
};

constexpr std::string_view kChatChannels = "comprehensive channelworld guildchannel Influencechannel";

void noFaction(Player& player) { player.state<sandbox::Character>().faction = 0; }

Open factionChoice(bool join) {
  return [=](Driver& player, bool) {
    player.waitFor("joinZY");
    player.waitUntil("the suggestion taken",
                     [&] { return player.find("jiangWan").cast<ToggleButton>()->isSelected(); });
    if (!join) return;
    player.click("joinZY");
    player.waitForText("选择势力后将不能更换");
  };
}

const std::array kTown{
    Window{"town", [](Driver&, bool) {}},
    // The mouse build greets with the exciting activities and their groups' tabs; the touch builds with their list of
    // activities, whose rows open the pages of their groups.
    Window{"activities",
           [](Driver& player, bool) { player.waitFor("leftLabel"); },
           {},
           "wonderfulable",
           Builds::Both,
           true},
    // A character qualified for a faction and in none is offered the three over the greeting, once the server has
    // suggested one; its join asks again, since the choice is for good.
    Window{"faction-choice", factionChoice(false), noFaction, {}, Builds::Both, true},
    Window{"faction-choice-question", factionChoice(true), noFaction, {}, Builds::Both, true},
    Window{"exciting-details",
           [](Driver& player, bool) {
             player.waitFor("leftLabel.everyLabel.0");
             player.wait(1s);
             player.click("leftLabel.everyLabel.0");
             player.waitFor("conText.HuoDongShiJian");
           },
           {},
           {},
           Builds::Touch,
           true},
    Window{"npc-dialog", talkTo(kSmith)},
    Window{"chart", at(Place::Chart)},
    Window{"stage-list",
           [](Driver& player, bool touch) {
             goTo(player, touch, Place::Chart);
             player.click("storyMode.enter");
             player.waitForText("【第");
           }},
    Window{"stage", at(Place::Stage)},
    Window{"stage-fight",
           [](Driver& player, bool touch) {
             goTo(player, touch, Place::Stage);
             for (int taps = 0; taps < 20 && !player.sees("leftFighting"); ++taps) {
               player.clickAt(groundAt(SceneUtils::currentPlayer()->x() + 200, SceneUtils::currentPlayer()->y()));
               player.wait(700ms);
             }
             player.waitFor("leftFighting");
           }},
    Window{"chat",
           [](Driver& player, bool) {
             player.click("minchat.maxchat");
             player.waitFor("maxchat");
           },
           {},
           kChatChannels,
           Builds::Touch},
    // The mouse build keeps the chat box open in the town, with its channels beside it; a screen 480 high starts it
    // folded to its input row, and the player unfolds it.
    Window{"chat-box",
           [](Driver& player, bool) {
             player.waitFor("input.currentCH");
             if (!player.sees("input.comprehensive")) player.click("input.maxbtn");
             player.waitFor("input.comprehensive");
           },
           {},
           kChatChannels,
           Builds::Mouse},
    Window{"chain-guide",
           [](Driver& player, bool touch) {
             player.waitForText("强化一次武器");
             if (!touch) player.click("minbtn");
             player.click("RightBtnicon");
             player.waitFor("Bouns.Receivedbtn");
           },
           [](Player& player) { player.state<sandbox::Tasks>().putTheChainUnderWay(); }},
    Window{"settings", opens("SetSp.Set", "tishikuang.cancel"), {}, {}, Builds::Touch},
    // The touch builds fold the activities and the daily buttons into two menus beside the map's name.
    Window{"activity-menu", opens("huoDongLei", "onlineAwardSp.onlineAward"), {}, {}, Builds::Touch},
    Window{"daily-menu", opens("riChangLei", "evydaytaskSp.evydaytask"), {}, {}, Builds::Touch},
    Window{"stage-clear", clearAStage},
    Window{"stage-clear-rewards",
           [](Driver& player, bool touch) {
             clearAStage(player, touch);
             // The opened box lets out the rewards, which stand in their row for a second before they fly off.
             player.click("stageclear.box");
           }},
    Window{"log-book",
           [](Driver& player, bool touch) {
             clickInSecondBar(player, touch, "logBookBtnSp.logBookBtn", "riChangLei");
             player.waitForText("想要更多伙伴");
           }},
    Window{"guide",
           [](Driver& player, bool touch) {
             goTo(player, touch, Place::Stage);
             // The full training bar of the stage has its tip; the player closes it.
             if (player.sees("closeBtn")) player.click("closeBtn");
             fightAhead(player);
             player.waitForText("敌人怕乱射");
             // The fight left the captain before the monster, whole on the screen, once any walk has ended.
             player.wait(1s);
             player.waitUntil(
                 "the captain whole on the screen", [] { return SceneUtils::currentPlayer()->globalBounds().x >= 0; },
                 2s);
           },
           [](Player& player) {
             // The lost fight's advice queues the tips of the flags that the player has met.
             player.state<sandbox::Character>().flags.insert({302, 304, 308});
             player.state<sandbox::Voyage>().defeatsToCome = 1;
           },
           {},
           Builds::Both,
           false},
};

/// The use menu beside the bag's five chests, and the count that its button asks for when asked.
Open useTheChests(bool count) {
  return [=](Driver& player, bool touch) {
    goTo(player, touch, Place::Bag);
    player.wait(1s);
    player.click(bagCell(player, touch, 2));  // five chests
    player.waitFor("menuLKBTN");
    if (!count) return;
    player.click("menuLKBTN");
    player.waitFor("trueBTN");
  };
}

const std::array kCrew{
    Window{"bag", at(Place::Bag), {}, "baglabel.labelbtn"},
    Window{"bag-tip",
           [](Driver& player, bool touch) {
             goTo(player, touch, Place::Bag);
             player.click(player.findAll("baglabel.labelbtn").at(1));
             player.wait(300ms);
             // A touch holds the stack; the pointer rests on it.
             const auto cell = bagCell(player, touch, 0);
             if (touch) {
               player.press(cell);
             } else {
               rt::stage()->pointerMove(*search::openPointOf(cell));
             }
             player.waitForText("黄金神像");
           },
           {},
           {},
           Builds::Both},
    Window{"bag-use-menu", useTheChests(false)},
    Window{"quantity", useTheChests(true)},
    Window{"player-sheet", at(Place::Info)},
    Window{"player-ranks",
           [](Driver& player, bool touch) {
             goTo(player, touch, Place::Info);
             player.click("personal.comLv");
             player.waitFor("lvObject.levelup");
           }},
    Window{"friends", at(Place::Friends), {}, "labelist"},
    Window{"player-menu", openFriendsMenu},
    // With the mission chain under way, whose tracker stands at the screen's right edge beside the send button.
    Window{"private-chat",
           [](Driver& player, bool touch) {
             openFriendsMenu(player, touch);
             player.click("playbox.private");
             player.waitFor("private.plname");
           },
           [](Player& player) { player.state<sandbox::Tasks>().putTheChainUnderWay(); }},
    Window{"other-player",
           [](Driver& player, bool touch) {
             openFriendsMenu(player, touch);
             player.click("playbox.lookinfo");
             player.waitFor("otherPLBG.close");
           }},
    Window{"formation", at(Place::Formation)},
    // A partner's tip over the formation: held on the touch builds, under the pointer on the mouse build.
    Window{"formation-partner-tip",
           [](Driver& player, bool touch) {
             goTo(player, touch, Place::Formation);
             player.wait(1s);
             player.waitFor("headImage");
             // The first portrait that the screen shows open to a press; the formation's list may hide others.
             rt::Ref<rt::Node> portrait;
             for (const auto& shown : player.findAll("headImage")) {
               if (search::openPointOf(shown)) {
                 portrait = shown;
                 break;
               }
             }
             if (touch) {
               player.press(portrait);
             } else {
               rt::stage()->pointerMove(*search::openPointOf(portrait));
             }
             player.waitFor("expLoad.plexpText");
           }},
    Window{"partner-skills", at(Place::PartnerSkill)},
    Window{"partners", at(Place::Roster), {}, "infopartner.toolsBtn infopartner.comDataBtn"},
    Window{"inheritance", fromRoster(1, "infopartner.inheritance", "centre.smriti")},
    Window{"dismissal", fromRoster(4, "infopartner.layoff", "tipContent")},
    Window{"quality-up",
           [](Driver& player, bool touch) {
             goTo(player, touch, Place::Roster);
             // The arrow beside a piece of the captain's: green when the step can be taken, red when not.
             player.waitUntil("an arrow beside a piece",
                              [&] { return player.sees("greenup") || player.sees("redup"); });
             player.click(player.sees("greenup") ? "greenup" : "redup");
             player.waitFor("lvstageBtn1");
           }},
    Window{"training-tree", opens("experienceSp.experience", "duNumber")},
    Window{"aura", opens("GjSp.Gj", "right.cysExp.rbtn.gangjin1"), {}, "mid"},
};

/// The refine tab's batch window, with the outcomes of a batch of plain refines when asked.
Open batchRefine(bool outcomes) {
  return [=](Driver& player, bool touch) {
    goTo(player, touch, Place::Workshop);
    player.click("symbolblue.2");
    player.click("littleban.0");
    player.click("xilia.jichengbtn.0");
    player.waitFor("onePanel.plxlbtn");
    if (!outcomes) return;
    player.click("onePanel.checkbox.0");
    player.click("onePanel.plxlbtn");
    player.waitForText("洗练成功");
  };
}

const std::array kWorkshops{
    Window{"equipment-workshop", at(Place::Workshop), {}, "symbolblue"},
    Window{"batch-refine", batchRefine(false)},
    Window{"batch-refine-outcomes", batchRefine(true)},
    Window{"shell-workshop", at(Place::Shells), {}, "symbolkz"},
    Window{"shell-merge",
           [](Driver& player, bool touch) {
             goTo(player, touch, Place::Shells);
             player.click("symbolkz.symbolblue.1");
             player.wait(1s);
             player.click("hecheng.rightpart.rightmid.yijian.0");
             player.waitForText("合成成功！");
           }},
    Window{"treasures", at(Place::Treasures)},
    // A treasure of the bag beside the one that the captain wears in its slot: held on the touch builds, under the
    // pointer on the mouse build.
    Window{"treasure-comparison",
           [](Driver& player, bool touch) {
             goTo(player, touch, Place::Treasures);
             player.wait(1s);
             for (const auto& cell : player.findAll("rightBF.itemBox")) {
               if (!search::openPointOf(cell)) continue;
               touch ? player.press(cell) : player.hover(cell);
               player.wait(800ms);
               if (player.sees("secondTip")) return;
               if (touch) player.release();
             }
             player.waitFor("secondTip");
           }},
    Window{"treasure-workshop",
           [](Driver& player, bool touch) {
             goTo(player, touch, Place::Treasures);
             player.click("rightBF.levelupBtn");
             player.waitFor("levelable.lvButton");
           },
           {},
           "labelBtn"},
    Window{"ship", at(Place::Ship)},
    // The touch builds show the ship's looks in its window; the mouse build opens them when asked.
    Window{"ship-looks",
           [](Driver& player, bool touch) {
             goTo(player, touch, Place::Ship);
             player.click("tpButton");
             player.waitFor("boardBg");
           },
           {},
           {},
           Builds::Mouse},
    Window{"feast", at(Place::Feast)},
    Window{"tavern", talkTo(kTavernKeeper, "tavernBtn.tavern", "odyBtn")},
    Window{"tavern-bout",
           [](Driver& player, bool touch) {
             talkTo(kTavernKeeper, "tavernBtn.tavern", "odyBtn")(player, touch);
             player.click("odyBtn");
             player.waitFor("cuiwanBtn");
           }},
    Window{"tavern-partner",
           [](Driver& player, bool touch) {
             talkTo(kTavernKeeper, "tavernBtn.tavern", "odyBtn")(player, touch);
             // The partners slide in first.
             player.wait(1500ms);
             player.clickText("银鸥薇拉");
             player.waitFor("enlistObj.btnRecruit");
           }},
};

const std::array kFights{
    Window{"arena", openArena},
    Window{"arena-ranking",
           [](Driver& player, bool touch) {
             openArena(player, touch);
             player.click("lookRec");
             player.waitForText("1/2");
           }},
    Window{"arena-rewards",
           [](Driver& player, bool touch) {
             openArena(player, touch);
             // A pop-up on the touch builds, a part of the window on the mouse build.
             if (touch) player.click("lookAward");
             player.waitFor("wolBox.goldBox");
           }},
    Window{"arena-fight", challengeInTheArena},
    Window{"fight-result",
           [](Driver& player, bool touch) {
             challengeInTheArena(player, touch);
             player.click("jumpFight");
             player.waitFor("returnPlay");
           }},
    Window{"capture",
           [](Driver& player, bool touch) {
             clickInMainBar(player, touch, touch ? "zhengduo" : "scrambleSp");
             player.waitForText("海鸥薇拉");
           },
           {},
           "labelAndLeft"},
    // A new list of captives costs gold, which the player is asked for first.
    Window{"capture-refresh",
           [](Driver& player, bool touch) {
             clickInMainBar(player, touch, touch ? "zhengduo" : "scrambleSp");
             player.waitForText("海鸥薇拉");
             player.click("againBtn");
             player.waitForText("你确定要花");
           }},
    Window{"stage-challenge", at(Place::Challenge)},
    Window{"idle-fighting", [](Driver& player, bool) { openIdleFighting(player); }},
};

const std::array kMenu{
    Window{"mailbox", fromMainBar("emailSp.email", "defaultinbox.textPage"), {}, "labeleft"},
    Window{"mail-picker",
           [](Driver& player, bool touch) {
             fromMainBar("emailSp.email", "defaultinbox.textPage")(player, touch);
             player.click("labeleft.writebox");
             player.click("writemail.friendlist");
             player.waitForText("红胡子安妮");
           }},
    Window{"tasks", opens("renWuTask", "lqjl"), {}, "main.zhuxian extension.zhixian"},
    Window{"rankings", fromSecondBar("RankSP.Rank", "今日排行", true), {}, "leftbtn"},
    Window{"shop", fromSecondBar("Shop.Shop", "朗姆酒", true), {}, "teamLabel"},
    Window{"vip-board",
           [](Driver& player, bool) {
             player.click("playerHead.playerVIP.vipBtn");
             player.waitForText("VIP 5");
           }},
    Window{"exchange",
           [](Driver& player, bool) {
             // The traders stand at the far end of the harbour; the task tracer's route takes the player there.
             rt::sendNotification("Automatic_Search_SceneMap",
                                  rt::ValueMap{{"type", "2"}, {"value", kExchangeNpc}, {"mapID", 1}});
             player.waitForText("深海蓝晶");
           },
           {},
           "teamLabel"},
    Window{"snow-trader",
           [](Driver& player, bool) {
             rt::sendNotification("Automatic_Search_SceneMap",
                                  rt::ValueMap{{"type", "2"}, {"value", kSnowSeller}, {"mapID", 1}});
             player.waitFor("ExchangeBtn.intensify");
           }},
};

/// The team hunt's teams, and a window that one of their buttons opens, once its rows stand.
Open fromTheHuntTeams(std::string_view button, std::string_view shown) {
  return [=](Driver& player, bool touch) {
    fromDailyColumn("iconPirate", "tuanDuiTanBao.close")(player, touch);
    player.click("seteam");
    player.waitFor("teamSetting.close");
    if (!button.empty()) {
      player.click(button);
      player.waitFor(shown);
    }
    player.wait(1s);
  };
}

const std::array kDaily{
    Window{"daily-tasks", fromSecondBar("evydaytaskSp.evydaytask", "taskPanel.everyNum", false, "riChangLei")},
    Window{"daily-activities", fromSecondBar("everydaySp.everyday", "allActivity.everyActivity", false, "riChangLei")},
    Window{"daily-bonus", fromSecondBar("dailybonusSp.dailybonus", "everyday.threeReward.receive"),
           [](Player& player) {
             auto& signIn = player.state<sandbox::SignIn>();
             signIn.dayReward = signIn.vipGift = sandbox::SignIn::kClaimable;
           }},
    Window{"festival", fromSecondBar("GuoQingSP.GuoQing", "节日期间每天登录即可领取丰厚礼包。", true)},
    Window{"quiz", fromSecondBar("answerSP.answer", "1.  海鸥港的酒馆老板娘叫什么名字？", true),
           [](Player& player) { player.state<sandbox::Quiz>().done = 0; }},
    Window{"fishing", at(Place::Fishing)},
    Window{"fishing-batch",
           [](Driver& player, bool touch) {
             goTo(player, touch, Place::Fishing);
             player.click("batchFish");
             player.waitForText("今天不再提示");
           }},
    Window{"deep-sea-hunt", at(Place::Hunt)},
    Window{"team-hunt", fromDailyColumn("iconPirate", "tuanDuiTanBao.close"), {}, "teamLabel"},
    Window{"team-hunt-teams", fromTheHuntTeams({}, {})},
    Window{"team-hunt-buffs", fromTheHuntTeams("xiaoGuo", "lieBiaoBUFF.close")},
};

const std::array kFortune{
    Window{"prize-wheel", at(Place::Wheel)},
    Window{"blessing", at(Place::Blessing)},
    Window{"jump", at(Place::Jump)},
    Window{"gold-draw", at(Place::Gold)},
    Window{"credit", fromSecondBar("CreditSP.Credit", "积分抽奖", true), {}, "labelTeam.teamLabel"},
    Window{"recruit", fromSecondBar("ZhaoMuSP.ZhaoMu", "wenben_rec_0.enter"),
           [](Player& player) { player.state<sandbox::Events>().activities.insert(213); }},
    Window{"partner-recharge", fromSecondBar("HanRenSP.HanRen", "chakan"),
           [](Player& player) {
             player.state<sandbox::Events>().activities.insert(167);
             offer(player, {{167, sandbox::Activity::kClaimable}});
           }},
    // Seven days of log-ins: the first claimed, the second due, the rest ahead.
    Window{"continuous-login", fromSecondBar("ContinuousMain.Continuous", "oneReward"),
           [](Player& player) {
             offer(player, {{19, 2}, {20, 1}, {21, 0}, {22, 0}, {23, 0}, {24, 0}, {25, 0}});
           }},
    Window{"vulture-recharge", fromSecondBar("ChiJiuSP.ChiJiu", "chakan"),
           [](Player& player) {
             player.state<sandbox::Events>().activities.insert(168);
             offer(player, {{168, 0}});
           }},
    Window{"treasure-event", fromSecondBar("ZhenBaoSP.ZhenBao", "top.buy")},
};

const std::array kOffers{
    Window{"top-up", opens("recharge", "payBtn")},
    Window{"gift-packs", fromSecondBar("giftBagBtn", "新手礼包", true)},
    Window{"vip-gift", fromSecondBar("advanceVip", "第1天", true)},
    Window{"first-recharge",
           [](Driver& player, bool touch) {
             fromSecondBar("firstCZBtn", "awardCZBtn")(player, touch);
             // The last title slides in from two seconds on, for two more.
             player.wait(3s);
           },
           [](Player& player) {
             offer(player, {{39, 1}});
           }},
    Window{"second-recharge", fromSecondBar("secondaryCZBtn", "lqAwardBtn"),
           [](Player& player) {
             offer(player, {{39, 2}, {84, 1}});
           }},
    Window{"promotion", fromSecondBar("weixinBtn", "picture"),
           [](Player& player) { player.state<sandbox::Events>().activities.insert(87); }},
    Window{"recharge-ranking", fromSecondBar("chargerank.chargerank", "海鸥薇拉1", true),
           [](Player& player) {
             player.state<sandbox::Events>().activities.insert(124);
             offer(player, {{114, 1}, {115, 1}, {125, 1}});
           }},
    Window{"second-recharge-ranking", fromSecondBar("chargerank2.chargerank2", "海鸥薇拉1", true),
           [](Player& player) {
             player.state<sandbox::Events>().activities.insert(124);
             offer(player, {{114, 1}, {115, 1}, {125, 1}});
           }},
    Window{"consumption-ranking", fromSecondBar("CashRankSP.CashRank", "海鸥薇拉1", true),
           [](Player& player) {
             constexpr std::int64_t kDayMs = 86'400'000;
             const std::int64_t now = player.nowMs();
             player.state<sandbox::Events>().times[170] = {now - kDayMs, now + 2 * kDayMs, now, now};
           }},
};

const std::array kEvents{
    Window{"world-boss", fromSecondBar("worldBoss", "世界BOSS活动", true),
           [](Player& player) { player.state<sandbox::Events>().worldBoss = sandbox::Events::kOpen; }},
    Window{"siege", fromSecondBar("buttonSiege", "当前第1波怪物", true),
           [](Player& player) { player.state<sandbox::Events>().siege = sandbox::Events::kOpen; }},
    Window{"island-war", openIslandWar,
           [](Player& player) {
             joinTheGuild(player);
             player.state<sandbox::Events>().islandWar = true;
           }},
    Window{"faction-war", fromDailyColumn("InfluenceBattleSP.InfluenceBattle", "BaoMing.getBonusBtn"),
           [](Player& player) {
             player.state<sandbox::Events>().factionWar = 1;
             player.state<sandbox::Character>().faction = 1;
             readyForWar(player, kFactionFlag);
           }},
    Window{"cross-server-war", fromDailyColumn("CrossServerbtnSp.CrossServerbtn", "Rule.baoming"),
           [](Player& player) { readyForWar(player, kCrossServerFlag); }},
    Window{"world-boss-fight",
           [](Driver& player, bool touch) {
             clickInSecondBar(player, touch, "worldBoss");
             player.waitForText("世界BOSS活动");
             fightAMonster(player);
           },
           [](Player& player) { player.state<sandbox::Events>().worldBoss = sandbox::Events::kOpen; }},
    Window{"siege-fight",
           [](Driver& player, bool touch) {
             clickInSecondBar(player, touch, "buttonSiege");
             player.waitForText("当前第1波怪物");
             fightAMonster(player);
           },
           [](Player& player) { player.state<sandbox::Events>().siege = sandbox::Events::kOpen; }},
    Window{"island-war-fight",
           [](Driver& player, bool touch) {
             openIslandWar(player, touch);
             // The scene's transition into the event's map holds the input meanwhile.
             player.wait(4s);
             // Walk right, a step at a time, until the band stops the player and the list of defenders comes: on
             // the ground ahead at the player's height, short of the rankings along the right edge, as a player
             // taps beside them where they leave the ground free.
             const double rankings = player.find("shipscornk")->globalBounds().x;
             for (int step = 0; step < 12 && !player.seesText("守岛人甲"); ++step) {
               const auto self = SceneUtils::currentPlayer();
               const rt::Point ahead = SceneUtils::sceneRole()->localToGlobal({self->x() + 300, self->y()});
               player.clickAt({std::min(ahead.x, rankings - 30), ahead.y});
               player.wait(2s);
             }
             player.click("fightMember.choiceList.everyChoice.0.daojian");
             player.waitFor("leftFighting");
           },
           [](Player& player) {
             joinTheGuild(player);
             player.state<sandbox::Events>().islandWar = true;
           }},
};

/// The bracket of the cross-server war at a stage, and a window that one of its buttons opens.
Open fromTheBracket(std::string_view button, std::string_view shown) {
  return [=](Driver& player, bool) {
    clickInDailyColumn(player, "CrossServerbtnSp.CrossServerbtn");
    player.waitFor("Left.PlayNameRec.1.PlayName");
    player.waitUntil("the names are placed", [&] { return !player.textOf("Left.PlayNameRec.1.PlayName").empty(); });
    player.click(button);
    player.waitFor(shown);
  };
}

/// The cross-server war at the heats (3) or with its champion (19), and a faction war that takes stakes (1) or sails
/// (3).
std::function<void(Player&)> warAt(int crossServerStage, int factionState) {
  return [=](Player& player) {
    player.state<sandbox::Events>().crossServerStage = crossServerStage;
    player.state<sandbox::Events>().factionWar = factionState;
    player.state<sandbox::FactionWar>().signedUp = true;
    player.state<sandbox::Character>().faction = 1;
    readyForWar(player, kCrossServerFlag);
    readyForWar(player, kFactionFlag);
  };
}

/// The faction war's sea battle in its first round, the fleets under sail.
void enterTheFactionBattle(Driver& player, bool touch) {
  fromDailyColumn("InfluenceBattleSP.InfluenceBattle", "BaoMing.getBonusBtn")(player, touch);
  player.waitUntil("the battle runs", [&] { return player.textOf("BaoMing.getBonusBtn") == "点击进入"; });
  player.click("BaoMing.getBonusBtn");
  player.waitUntil("the first round", [&] { return player.textOf("Right.text1") == "第 1 轮"; });
  player.wait(2500ms);
}

/// The sea battle, and a window that one of its buttons opens, once its rows are filled and their colours settled.
Open fromTheFactionBattle(std::string_view button, std::string_view filled) {
  return [=](Driver& player, bool touch) {
    enterTheFactionBattle(player, touch);
    player.click(button);
    player.waitUntil("its rows", [&] { return player.sees(filled) && !player.textOf(filled).empty(); });
    player.wait(2s);
  };
}

void factionWarSails(Player& player) {
  player.state<sandbox::Events>().factionWar = 3;
  player.state<sandbox::FactionWar>().signedUp = true;
  player.state<sandbox::Character>().faction = 1;
  readyForWar(player, kFactionFlag);
}

const std::array kWars{
    Window{"faction-war-map", enterTheFactionBattle, factionWarSails},
    Window{"faction-war-stars", fromTheFactionBattle("Right.bigobtn", "CuiWanRank.JiangWanMsg.0.PlayName"),
           factionWarSails},
    Window{"faction-war-report", fromTheFactionBattle("LeftRankMax.threat", "zhanbao.inforeport.0.txt_inforeport"),
           factionWarSails},
    Window{"cross-server-bracket", fromDailyColumn("CrossServerbtnSp.CrossServerbtn", "Mid.wenzi1.NextTime"),
           [](Player& player) {
             player.state<sandbox::Events>().crossServerStage = 3;
             readyForWar(player, kCrossServerFlag);
           }},
    Window{"faction-stake",
           [](Driver& player, bool touch) {
             fromDailyColumn("InfluenceBattleSP.InfluenceBattle", "BaoMing.getBonusBtn")(player, touch);
             player.click("Influence.xiazhu.0.orbtn");
             player.waitFor("tishikuang.TXT.OK");
           },
           warAt(1, 1)},
    Window{"cross-server-stake", fromTheBracket("Left.XiaZhuRec.0.xiazhu", "Yazhu.OK"), warAt(3, 0)},
    Window{"cross-server-champion", fromDailyColumn("CrossServerbtnSp.CrossServerbtn", "Mid.wenzi2.PlayName"),
           warAt(19, 0)},
    Window{"cross-server-heats", fromTheBracket("Bottom.MyHaixuan", "haixuanzhanbao.NeiRong.2.BattleCount"),
           warAt(19, 0)},
    Window{"cross-server-report",
           fromTheBracket("Left.FangDaJingRec.0.fangdajing", "battlezhanbao.NeiRong.0.BattleCount"), warAt(19, 0)},
    Window{"cross-server-my-stakes",
           [](Driver& player, bool touch) {
             // A stake on the first heat's first fighter, the amount that the stake window offers.
             fromTheBracket("Left.XiaZhuRec.0.xiazhu", "Yazhu.OK")(player, touch);
             player.waitUntil("the pick", [&] { return !player.textOf("Yazhu.PlayName").empty(); });
             player.click("Yazhu.OK");
             player.waitForText("成功");
             player.waitUntil("the note passes", [&] { return !player.seesText("成功"); });
             player.click("Bottom.MyXiazhu");
             player.waitUntil("the stake's row", [&] { return !player.textOf("yazhu.NeiRong.0.PlayName").empty(); });
           },
           warAt(3, 0)},
    Window{"cross-server-worth", fromTheBracket("Bottom.MyShenjia", "ShenJia.Top.ShenjiaCount"), warAt(19, 0)},
    Window{"cross-server-final", fromTheBracket("Bottom.MyHuoban", "sx.0.ServerName"), warAt(19, 0)},
};

const std::array kGuild{
    Window{"guild-list", at(Place::Guild)},
    Window{"guild", fromMainBar("guildSp.guild", "joinguild.infoMember.memberList.0.member"), joinTheGuild,
           "joinguild.labenButten"},
    Window{"guild-donation", fromTheGuild("joinguild.leftListInfo.juanxian", "joinguild.contributeTIP.money"),
           joinTheGuild},
    // The warehouse asks how many of a stack go to the member picked.
    Window{"guild-warehouse-count",
           [](Driver& player, bool touch) {
             openGuildTab(player, touch, "warehouse");
             player.waitFor("joinguild.depository.memInfo.memList.0.name");
             player.wait(1s);
             player.click("joinguild.depository.memInfo.memList.1.memberChoose");
             player.click("joinguild.depository.itemstorage.package.0.itemBox");
             player.waitFor("trueBTN");
           },
           joinTheGuild},
    Window{"guild-transfer",
           fromTheGuild("joinguild.leftListInfo.transferGuild",
                        "joinguild.transferTIP.nochoose.allPlayer.playerList.0.nameText"),
           joinTheGuild},
    Window{"guild-boss",
           [](Driver& player, bool touch) {
             openGuildTab(player, touch, "nightnerlak");
             player.click("joinguild.moonlightNerlak.startChallenge");
             player.waitForText("挑战BOSS");
             player.click("joinguild.moonlightNerlak.startChallenge");
             player.waitForText("公会BOSS活动");
             player.wait(4s);
           },
           [](Player& player) {
             joinTheGuild(player);
             player.state<sandbox::Events>().guildBoss = true;
           }},
    Window{"guild-battle",
           [](Driver& player, bool touch) {
             openGuildTab(player, touch, "encounterwar");
             player.click("joinguild.encounterWar.battleFighting.bigRedBtn");
             player.waitFor("bossWin.collTime.getOut");
             player.waitForText("公会遭遇战活动");
             player.wait(2200ms);
           },
           [](Player& player) {
             joinTheGuild(player);
             player.state<sandbox::Events>().guildBattle = 3;  // the war runs
             player.state<sandbox::GuildBattle>().signUp = sandbox::GuildBattle::kSignedUp;
           }},
};

/// From the creation of a new captain into the town, by the start button.
void intoTheTown(Driver& player, bool touch) {
  if (!touch) player.hover("startMC");
  player.click("startGame");
  player.waitForTown();
}

/// From the creation of a new captain into the first stage, as the guide leads: in the town it points at the chart,
/// which opens on the island's stories with the arrow of the present task.
void intoTheBeach(Driver& player, bool touch, CaptainsRoad& road) {
  intoTheTown(player, touch);
  player.waitUntil(
      "the guide's arrow on the chart", [] { return CaptainsRoad::guidedAnchor() == "1800"; }, 60s);
  player.click("worldmap");
  player.waitForText("当前任务关卡");
  road.enterStage("【第1话】");
  player.waitUntil(
      "the stage or its plot", [] { return CaptainsRoad::plotPlays() || CaptainsRoad::monsterAhead(); }, 60s);
}

/// A captain who has claimed the crab task, to which the guide led, come up to the tenth level, where the welcome
/// greets a captain.
void upToTheWelcome(Player& player) {
  constexpr int kBeachPrompt = 460, kReefPrompt = 463, kToTheBeach = 433, kToTheReef = 434, kToTheClaim = 430;
  constexpr int kWelcomeLevel = 10;
  auto& captain = player.state<sandbox::Character>();
  captain.level = kWelcomeLevel;
  captain.flags.insert({kBeachPrompt, kReefPrompt, kToTheBeach, kToTheReef, kToTheClaim});
  player.state<sandbox::Tasks>().tasks[sandbox::Tasks::kCrabTask].state = sandbox::Tasks::kClaimed;
}

/// A new captain's windows, on the road that the guide leads along.
const std::array kNewCaptain{
    // The beach's plot, once its first line has been typed out.
    Window{.name = "story-plot",
           .open =
               [](Driver& player, bool touch) {
                 CaptainsRoad road(player);
                 intoTheBeach(player, touch, road);
                 player.waitUntil("the plot", CaptainsRoad::plotPlays);
                 player.waitUntil("its first line typed out", [&] {
                   return player.textOf("infotxt").find("去海滩上找点乐子") != std::string::npos;
                 });
               },
           .newCaptain = true},
    // The prompt of the beach's first clear, which sends the captain home.
    Window{.name = "first-clear-prompt",
           .open =
               [](Driver& player, bool touch) {
                 CaptainsRoad road(player);
                 intoTheBeach(player, touch, road);
                 road.playToTheBox();
                 road.takeTheBox();
                 player.waitFor("returnbtn");
               },
           .newCaptain = true},
    // The welcome, once its start button has slid in and the guide's arrow stands on it.
    Window{.name = "new-welcome",
           .open =
               [](Driver& player, bool touch) {
                 intoTheTown(player, touch);
                 player.waitForText("开始冒险");
                 player.waitUntil("the arrow on the start", [] { return CaptainsRoad::guidedAnchor() == "2402"; });
               },
           .world = upToTheWelcome,
           .newCaptain = true},
};

const std::array kGroups{
    Group{"StartUp", kStartUp},       Group{"Town", kTown},     Group{"Crew", kCrew},   Group{"Workshops", kWorkshops},
    Group{"Fights", kFights},         Group{"Menu", kMenu},     Group{"Daily", kDaily}, Group{"Fortune", kFortune},
    Group{"Offers", kOffers},         Group{"Events", kEvents}, Group{"Wars", kWars},   Group{"Guild", kGuild},
    Group{"NewCaptain", kNewCaptain},
};

}  // namespace

std::span<const Group> groups() { return kGroups; }

Scenario accountFor(const Window& window, Scenario veteran) {
  if (!window.newCaptain) return veteran;
  return veteran == Scenario::Veteran ? Scenario::NewAccount : Scenario::MouseNewAccount;
}

}  // namespace kesra::test::gallery
