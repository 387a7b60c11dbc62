#include "journeys/gallery/GalleryWindows.h"

#include <array>
#include <chrono>
#include <string>
#include <utility>

#include "engine/display/Button.h"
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
#include "sandbox/server/features/Guild.h"
#include "sandbox/server/features/Quiz.h"
#include "sandbox/server/features/SignIn.h"
#include "sandbox/server/features/Tasks.h"
#include "support/driver/StageSearch.h"
#include "world/scene/SceneUtils.h"
#include "world/scene/layer/SceneRole.h"
#include "world/scene/role/CurrentPlayer.h"
#include "world/scene/role/NPC.h"

namespace kesra::test::gallery {
namespace {

using namespace std::chrono_literals;
using sandbox::Player;
using Open = std::function<void(Driver&, bool)>;

constexpr int kSmith = 10102, kTavernKeeper = 10101, kExchangeNpc = 10104;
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
    player.click(SceneUtils::sceneRole()->searchNPC(npc));
    if (!button.empty()) player.click(button);
    player.waitFor(shown);
  };
}

void openArena(Driver& player, bool touch) {
  clickInMainBar(player, touch, "jingji");
  player.waitForText("今日可挑战次数");
  player.waitUntil("the scene's transition", [] { return rt::stage()->mouseChildren(); });
}

/// From the arena, a challenge of 独眼杰克, until its fight plays.
void challengeInTheArena(Driver& player, bool touch) {
  openArena(player, touch);
  player.waitForText("独眼杰克");
  for (const auto& label : player.findAll("pyName")) {
    if (label.cast<rt::TextBox>()->text() != "独眼杰克") continue;
    // The slot's button is named after its challenger.
    const auto slot = label->parent();
    for (int i = 0; i < slot->numChildren(); ++i) {
      if (const auto button = slot->getChildAt(i).as<Button>(); button && button->key() == "threat")
        player.click(button);
    }
  }
  player.waitFor("jumpFight");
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
           [](Driver& player, bool) {
             player.openServerList();
             player.pickServer(sandbox::Scenario::NewAccount);
             player.waitFor("playerName");
           },
           {},
           {},
           Builds::Touch,
           false,
           {},
           true},
};

const std::array kTown{
    Window{"town", [](Driver&, bool) {}},
    Window{"activities", [](Driver& player, bool) { player.waitFor("leftLabel"); }, {}, {}, Builds::Both, true},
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
             // On the small screens the task tracer covers the ground ahead; the player folds it.
             if (player.sees("max.minbtn")) player.click("max.minbtn");
             for (int taps = 0; taps < 20 && !player.sees("leftFighting"); ++taps) {
               player.clickAt(SceneUtils::sceneRole()->localToGlobal({SceneUtils::currentPlayer()->x() + 200, 890}));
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
           {},
           Builds::Touch},
    Window{"chain-guide",
           [](Driver& player, bool touch) {
             player.waitForText("强化一次武器");
             if (!touch) player.click("minbtn");
             player.click("RightBtnicon");
             player.waitFor("Bouns.Receivedbtn");
           },
           [](Player& player) {
             auto& tasks = player.state<sandbox::Tasks>().tasks;
             tasks.erase(6001);
             for (const int done : {5901, 5902}) tasks[done] = {sandbox::Tasks::kClaimed, 1, 0};
             tasks[5903] = {sandbox::Tasks::kClaimable, 1, 0};
           }},
    Window{"settings", opens("SetSp.Set", "tishikuang.cancel"), {}, {}, Builds::Touch},
};

const std::array kCrew{
    Window{"bag", at(Place::Bag), {}, "baglabel.labelbtn"},
    Window{"player-sheet", at(Place::Info)},
    Window{"friends", at(Place::Friends)},
    Window{"formation", at(Place::Formation)},
    Window{"partner-skills", at(Place::PartnerSkill)},
    Window{"partners", at(Place::Roster)},
    Window{"inheritance", fromRoster(1, "infopartner.inheritance", "centre.smriti")},
    Window{"dismissal", fromRoster(4, "infopartner.layoff", "tipContent")},
    Window{"training-tree", opens("experienceSp.experience", "duNumber")},
    Window{"aura", opens("GjSp.Gj", "right.cysExp.rbtn.gangjin1")},
};

const std::array kWorkshops{
    Window{"equipment-workshop", at(Place::Workshop)},
    Window{"shell-workshop", at(Place::Shells)},
    Window{"treasures", at(Place::Treasures)},
    Window{"ship", at(Place::Ship)},
    Window{"feast", at(Place::Feast)},
    Window{"tavern", talkTo(kTavernKeeper, "tavernBtn.tavern", "odyBtn")},
};

const std::array kFights{
    Window{"arena", openArena},
    Window{"arena-ranking",
           [](Driver& player, bool touch) {
             openArena(player, touch);
             player.click("lookRec");
             player.waitForText("1/2");
           },
           {},
           {},
           Builds::Both,
           false,
           {Builds::Mouse, "the reward boxes lie over the 英雄榜 button"}},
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
    Window{"stage-challenge", at(Place::Challenge)},
    Window{"idle-fighting", [](Driver& player, bool) { openIdleFighting(player); }},
};

const std::array kMenu{
    Window{"mailbox",
           [](Driver& player, bool touch) {
             clickInMainBar(player, touch, "emailSp.email");
             player.waitFor("defaultinbox.textPage");
           },
           {},
           {},
           Builds::Both,
           false,
           {Builds::Touch, "the main bar shows 11 of its 14 buttons, and not the mail's"}},
    Window{"tasks", opens("renWuTask", "lqjl")},
    Window{"rankings", fromSecondBar("RankSP.Rank", "今日排行", true)},
    Window{"shop", fromSecondBar("Shop.Shop", "朗姆酒", true)},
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
           }},
};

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
    Window{"deep-sea-hunt", at(Place::Hunt)},
    Window{"team-hunt", fromDailyColumn("iconPirate", "tuanDuiTanBao.close")},
};

const std::array kFortune{
    Window{"prize-wheel", at(Place::Wheel)},
    Window{"blessing", at(Place::Blessing)},
    Window{"jump", at(Place::Jump)},
    Window{"gold-draw", at(Place::Gold)},
    Window{"credit", fromSecondBar("CreditSP.Credit", "积分抽奖", true)},
    Window{"recruit", fromSecondBar("ZhaoMuSP.ZhaoMu", "wenben_rec_0.enter"),
           [](Player& player) { player.state<sandbox::Events>().activities.insert(213); }},
    Window{"partner-recharge",
           fromSecondBar("HanRenSP.HanRen", "chakan"),
           [](Player& player) {
             player.state<sandbox::Events>().activities.insert(167);
             offer(player, {{167, sandbox::Activity::kClaimable}});
           }},
    Window{"treasure-event", fromSecondBar("ZhenBaoSP.ZhenBao", "top.buy")},
};

const std::array kOffers{
    Window{"gift-packs", fromSecondBar("giftBagBtn", "新手礼包", true)},
    Window{"vip-gift", fromSecondBar("advanceVip", "第1天", true)},
    Window{"first-recharge", fromSecondBar("firstCZBtn", "awardCZBtn"),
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
    Window{"island-war",
           [](Driver& player, bool touch) {
             clickInSecondBar(player, touch, "everydaySp.everyday", "riChangLei");
             player.waitFor("allActivity.everyActivity.textTime");
             player.wait(1s);
             player.click("allActivity.everyActivity.2.textName");
             player.waitForText("岛屿争夺战");
           },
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
};

const std::array kGuild{
    Window{"guild-list", at(Place::Guild)},
    Window{"guild", fromMainBar("guildSp.guild", "joinguild.infoMember.memberList.0.member"), joinTheGuild,
           "joinguild.labenButten"},
};

const std::array kGroups{
    Group{"StartUp", kStartUp}, Group{"Town", kTown},     Group{"Crew", kCrew},   Group{"Workshops", kWorkshops},
    Group{"Fights", kFights},   Group{"Menu", kMenu},     Group{"Daily", kDaily}, Group{"Fortune", kFortune},
    Group{"Offers", kOffers},   Group{"Events", kEvents}, Group{"Guild", kGuild},
};

}  // namespace

std::span<const Group> groups() { return kGroups; }

}  // namespace kesra::test::gallery
