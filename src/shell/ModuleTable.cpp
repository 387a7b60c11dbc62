/*
 * Lists the client's modules in constant tables, split by who starts them and when. A row ties an
 * init notification to the command class that answers it, mostly with the place for its container
 * and sometimes with a limit to certain builds; a few rows name a function instead. One function
 * hands the two scene tables out as a pair, which the wiring stores for the scene, and the other
 * finds a single row by its notification and starts it with a body. The tables are fixed at
 * compile time and hold no record here of what has been started.
 */
#include "shell/ModuleTable.h"

#include <algorithm>

#include "modules/activitygold/contriller/ActivityGoldCommand.h"
#include "modules/activitymali/contriller/ActivityMaliCommand.h"
#include "modules/activitymod/controller/ActivityModCommand.h"
#include "modules/activityresurrect/controller/ActivityResurrectCommand.h"
#include "modules/answeronline/controller/AnswerOnlineCommand.h"
#include "modules/arena/controller/Arenacommand.h"
#include "modules/bag/controller/BagCommand.h"
#include "modules/broadcast/controller/BroadCastCommand.h"
#include "modules/chargerank/controller/ChargeRankCommand.h"
#include "modules/chat/controller/ChatCommand.h"
#include "modules/commonmultiuse/controller/CommonMultiUseCommand.h"
#include "modules/companion/controller/CompanionCommand.h"
#include "modules/consume/controller/ConsumeCommand.h"
#include "modules/consumerank/controller/ConsumeRankCommand.h"
#include "modules/crossserverwar/controller/CrossServerWarCommand.h"
#include "modules/dailyactivity/controller/DailyActivityCommand.h"
#include "modules/dailybonus/controller/DailybonusCommand.h"
#include "modules/dailytask/controller/DailyTaskCommand.h"
#include "modules/eatsomething/controller/EatCommand.h"
#include "modules/equip/controller/EquipCommand.h"
#include "modules/experience/controller/ExperienceCommand.h"
#include "modules/explore/controller/ExploreCommand.h"
#include "modules/fight/controller/FightCommand.h"
#include "modules/fishing/controller/FishingCommand.h"
#include "modules/forceswar/controller/ForcesWarCommand.h"
#include "modules/friends/controller/FriendsCommand.h"
#include "modules/gangjin/controller/GangjinCommand.h"
#include "modules/guild/controller/UnionCommand.h"
#include "modules/guy/controller/GuyModCommand.h"
#include "modules/info/controller/InfoCommand.h"
#include "modules/inherit/controller/PartnerInheritInitCommand.h"
#include "modules/interaction/controller/InteractionCommand.h"
#include "modules/lineup/controller/LineupCommand.h"
#include "modules/log/controller/LogCommand.h"
#include "modules/mail/controller/MailCommand.h"
#include "modules/newmainmenu/controller/NewMainMenuCommand.h"
#include "modules/onhook/controller/OnHookModCommand.h"
#include "modules/option/controller/OptionCommand.h"
#include "modules/partnerskill/controller/PartnerSkillInitCommand.h"
#include "modules/passingthrough/controller/PassingThroughCommand.h"
#include "modules/qelactivity/controller/QelActivityCommand.h"
#include "modules/rank/controller/RankCommand.h"
#include "modules/revealer/controller/RevealerCommand.h"
#include "modules/revivetips/controller/ReviveTipsCommand.h"
#include "modules/rob/controller/RobCommand.h"
#include "modules/scene/controller/SceneCommand.h"
#include "modules/scene/npcdialog/NpcDialogCommand.h"
#include "modules/scene/view/SceneMediator.h"
#include "modules/script/controller/ScriptCommand.h"
#include "modules/ship/controller/ShipCommand.h"
#include "modules/sundry/controller/SundryCommand.h"
#include "modules/task/controller/TaskCommand.h"
#include "modules/task/controller/TaskTracerCommand.h"
#include "modules/task/model/TaskNote.h"
#include "modules/timedevent/controller/ActivityCommand.h"
#include "modules/treasure/controller/TreasureCommand.h"
#include "modules/treasureactivity/controller/TreasureActivityCommand.h"
#include "modules/turnplate/controller/TurnPlateCommand.h"
#include "modules/unionbattle/controller/QelUnionBattleCommand.h"
#include "modules/vipboard/controller/VipBoardCommand.h"
#include "modules/warcraft/controller/WarcraftCommand.h"
#include "modules/worldmap/controller/WorldmapCommand.h"
#include "res/icon/QelModuleInitCommand.h"
#include "shell/createrole/CreateRoleCommand.h"
#include "shell/login/LoginCommand.h"
#include "ui/tips/TipsCommand.h"

namespace kesra::ModuleTable {
namespace {

using scene::direct;
using scene::ModuleRow;
using scene::row;
using enum scene::Place;
using enum scene::Builds;

// clang-format off

// The main module starts these and gives them their containers.
constexpr ModuleRow kHosted[] = {
    row<login::LoginCommand>(login::LoginCommand::LOGIN_INIT_CMD),
    row<createrole::CreateRoleCommand>(createrole::CreateRoleCommand::CREATEROLE_INIT_COMMAND),
    row<scene::SceneCommand>(scene::SceneCommand::SCENE_INIT_CMD),
    row<interaction::InteractionCommand>(interaction::InteractionCommand::NAME),
    row<broadcast::BroadCastCommand>(broadcast::BroadCastCommand::BROADCAST_INIT_CMD),
    row<script::ScriptCommand>(script::ScriptCommand::NAME),
};

// The order is fixed: panels stack in it, and a module that starts is heard only by those before it.
//
// World map, idle fighting, VIP board, older main menu, task tracker, faction war, jump game, blessing, bag, treasures,
// fight, icon loading, tasks, daily tasks, arena, timed combat, feast, training, rankings, consumption ranking,
// partners, partner skills, inheritance, formation, equipment, guild, sign-in, mail, gold draw, friends,
// confirm-spending, guild battle, ship, activity board, fishing, capture, deep-sea hunt, player information, tavern,
// activity windows, quantity dialog, revive tips, confirm box, partner tip, tips, main menu, prize wheel, settings
// (touch only), stage challenge, activity list (touch only), log book, shops, exploration, cross-server war, quiz,
// the two recharge rankings, aura, treasure purchase, mission guide.
constexpr ModuleRow kWithTheScene[] = {
    row<worldmap::WorldmapCommand>(worldmap::WorldmapCommand::WORLDMAP_INIT_CMD, NewSprite),
    row<onhook::OnHookModCommand>(onhook::OnHookModCommand::NAME, BaseStage),
    row<vipboard::VipBoardCommand>(vipboard::VipBoardCommand::NAME, PopCon),
    direct(scene::SceneMediator::registerMainMenuModule),
    row<task::TaskTracerCommand>(task::TaskNote::TASK_TRACER_CMD_INIT, TaskTracerLayer),
    row<forceswar::ForcesWarCommand>(forceswar::ForcesWarCommand::INIT_CMD, ForcesWarCon),
    row<activitymali::ActivityMaliCommand>(activitymali::ActivityMaliCommand::ACTIVITYMALI_INIT_COMMAND, PopCon),
    row<activityresurrect::ActivityResurrectCommand>(activityresurrect::ActivityResurrectCommand::NAME, PopCon),
    row<bag::BagCommand>(bag::BagCommand::NAME, PopCon),
    row<treasure::TreasureCommand>(treasure::TreasureCommand::NAME, PopCon),
    row<fight::FightCommand>(fight::FightNote::FIGHT_MODULE_INIT_CMD, SceneFight),
    row<QelModuleInitCommand>(QelModuleInitCommand::NAME),
    row<task::TaskCommand>(task::TaskNote::TASK_COMMAND_INIT, PopCon),
    row<dailytask::DailyTaskCommand>(dailytask::DailyTaskCommand::DAILYTASK_INIT_CMD, PopCon),
    row<arena::Arenacommand>(arena::Arenacommand::ARENA_INIT_COMMAND, BasePopCon),
    row<timedevent::ActivityCommand>(timedevent::ActivityCommand::NAME, BasePopCon),
    row<eatsomething::EatCommand>(eatsomething::EatCommand::EAT_INIT_MODULE, PopCon),
    row<experience::ExperienceCommand>(experience::ExperienceCommand::EXPERIENCE_INIT_COMMAND, PopCon),
    row<rank::RankCommand>(rank::RankCommand::NAME, PopCon),
    row<consumerank::ConsumeRankCommand>(consumerank::ConsumeRankCommand::NAME, PopCon),
    row<companion::CompanionCommand>(companion::CompanionCommand::NAME, PopCon),
    row<partnerskill::PartnerSkillInitCommand>(partnerskill::PartnerSkillInitCommand::NAME, PopCon),
    row<inherit::PartnerInheritInitCommand>(inherit::PartnerInheritInitCommand::NAME, PopCon),
    row<lineup::LineupCommand>(lineup::LineupCommand::NAME, PopCon),
    row<equip::EquipCommand>(equip::EquipCommand::NAME, PopCon),
    row<guild::UnionCommand>(guild::UnionCommand::NAME, PopCon),
    row<dailybonus::DailybonusCommand>(dailybonus::DailybonusCommand::NAME, PopCon),
    row<mail::MailCommand>(mail::MailCommand::NAME, PopCon),
    row<activitygold::ActivityGoldCommand>(activitygold::ActivityGoldCommand::ACTIVITYGOLD_INIT_CMD, PopCon),
    row<friends::FriendsCommand>(friends::FriendsCommand::NAME, PopCon),
    row<consume::ConsumeCommand>(consume::ConsumeCommand::NAME, PopCon),
    row<unionbattle::QelUnionBattleCommand>(unionbattle::QelUnionBattleCommand::NAME, PopCon),
    row<ship::ShipCommand>(ship::ShipCommand::NAME, Stage),
    row<dailyactivity::DailyActivityCommand>(dailyactivity::DailyActivityCommand::NAME, Stage),
    row<fishing::FishingCommand>(fishing::FishingCommand::FISHING_MODULE_INIT_CMD, PopCon),
    row<rob::RobCommand>(rob::RobCommand::NAME, PopCon),
    row<revealer::RevealerCommand>(revealer::RevealerCommand::REVEALER_INIT_CMD, PopCon),
    row<info::InfoCommand>(info::InfoCommand::NAME, PopCon),
    row<guy::GuyModCommand>(guy::GuyModCommand::NAME, BaseStage),
    row<activitymod::ActivityModCommand>(activitymod::ActivityModCommand::NAME, Stage),
    row<commonmultiuse::CommonMultiUseCommand>(commonmultiuse::CommonMultiUseCommand::NAME, Stage),
    row<revivetips::ReviveTipsCommand>(revivetips::ReviveTipsCommand::NAME, Stage),
    direct(scene::SceneMediator::regsiterConsume),
    direct(scene::SceneMediator::registerPersonTip),
    row<TipsCommand>(TipsCommand::TIPS_INIT_CMD, TipCon),
    row<newmainmenu::NewMainMenuCommand>(newmainmenu::NewMainMenuCommand::NAME, MainMenuCon),
    row<turnplate::TurnPlateCommand>(turnplate::TurnPlateCommand::NAME, PopCon),
    row<option::OptionCommand>(option::OptionCommand::NAME, PopCon, TouchOnly),
    row<passingthrough::PassingThroughCommand>(passingthrough::PassingThroughCommand::NAME, PopCon),
    row<qelactivity::QelActivityCommand>(qelactivity::QelActivityCommand::NAME, PopCon, TouchOnly),
    row<log::LogCommand>(log::LogCommand::NAME, PopCon),
    row<sundry::SundryCommand>(sundry::SundryCommand::NAME, PopCon),
    row<explore::ExploreCommand>(explore::ExploreCommand::NAME, PopCon),
    row<crossserverwar::CrossServerWarCommand>(crossserverwar::CrossServerWarCommand::INIT_CMD, PopCon),
    row<answeronline::AnswerOnlineCommand>(answeronline::AnswerOnlineCommand::NAME, PopCon),
    row<chargerank::ChargeRankCommand>(chargerank::ChargeRankCommand::NAME, PopCon),
    row<chargerank::ChargeRankTwoCommand>(chargerank::ChargeRankTwoCommand::NAME, PopCon),
    row<gangjin::GangjinCommand>(gangjin::GangjinCommand::GANGJIN_INIT_CMD, PopCon),
    row<treasureactivity::TreasureActivityCommand>(treasureactivity::TreasureActivityCommand::NAME, PopCon),
    row<warcraft::WarcraftCommand>(warcraft::WarcraftCommand::NAME, PopCon),
};

// NPC dialog, chat box.
constexpr ModuleRow kOnEntering[] = {
    row<scene::NpcDialogCommand>(scene::NpcDialogCommand::NPCDIALOG_INIT_CMD, NpcCon),
    row<chat::ChatCommand>(chat::ChatCommand::CHAT_INIT_COMMAND, Chat),
};

// clang-format on

}  // namespace

// The fields are filled by position: first the modules that start with the scene, then those that
// wait until it is entered. Both tables have the same row type, so take care to keep this order if
// either is renamed or moved. The hosted table is left out on purpose of this pair, since its rows
// are started by the main module and not by the scene. The tables live as long as the program, so
// a view of their rows stays valid after this function returns, and calling it again gives views
// of the same rows.
scene::Modules sceneModules() { return {kWithTheScene, kOnEntering}; }

// Looks through the hosted table, then through the scene's, and passes on the answer of the first
// row that matches. The login notification is found in the first row of the hosted table, so the
// scene's table is never searched. The mail notification matches none of the six hosted rows and
// is found in the second pass. The table for entering the scene, with the NPC dialog and the chat
// box, takes no part in this search. The body goes to the row untouched, and a caller that gives
// none passes an empty value.
bool start(std::string_view notification, const rt::Value& body) {
  // The list in the braces needs elements of one type, and the two tables are arrays of different
  // lengths, so the hosted one is wrapped in a span to match the span that the pair already holds.
  // The loop copies only these views, not the rows. The pair itself is a temporary, but the span
  // taken from it points at a table that outlives the call, so it stays good through the loop. The
  // order matters just for a notification that stands in both tables: the hosted row would win.
  for (const auto table : {std::span<const ModuleRow>(kHosted), sceneModules().withTheScene}) {
    // Compares the notification of each row by its text, so case counts and the whole string must
    // match. The first match wins, which means that a second row with the same notification would
    // never be reached from here; keep the notifications distinct across both tables. The search
    // looks at neither the place nor the build limit of a row, so a row marked for touch builds is
    // found like the others, and what follows is left to the row. A plain walk is enough for some
    // sixty rows.
    const auto found = std::ranges::find(table, notification, &ModuleRow::notification);
    // A match ends the search whatever the row answers. If the row returns false, because its
    // module is already running, that answer goes straight to the caller and no later table is
    // tried, so a repeated request can't fall through to another row.
    if (found != table.end()) return found->start(body);
  }
  // Reached only when neither table has the notification, and nothing has been started by then.
  // The caller sees the same false as for a module that was started before, so the result alone
  // can't tell the two cases apart.
  return false;
}

}  // namespace kesra::ModuleTable
