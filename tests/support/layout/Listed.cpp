#include "support/layout/LayoutCheck.h"

#include <initializer_list>

namespace kesra::test::layout {
namespace {

// clang-format off

/// The game means these to look so. On the touch builds the task tracer layer holds the chat box.
constexpr Listed kOrdered[] = {
    {"covered", "fight::FightGUIWnd by the chat box", "A fight shows the chat box over its screen every twentieth frame, and hides the rest of the main screen."},
    {"covered", "fight::FightGUIWnd by the task tracer layer", "A fight shows the chat box over its screen every twentieth frame, and hides the rest of the main screen."},
    {"covered", "fight::FightTipsWnd by the chat box",
     "The tip over a fighter follows the pointer, and the fight keeps the chat box shown."},
    {"text cut", "mail::MailWin(MailWin):mailPanel.inboxpanel.specificontent",
     "Beside attachments the body of a mail is 120 high on every screen, and its arrows scroll the rest into view."},
    {"outside the frame", "task::TaskWin:anniu.?.guideContent.?",
     "The guide's pointer stands beside the button that it points at, past the window's edge."},
    {"presses overlap", "newmainmenu::NewSecondaryButtonWnd(NewSecondaryButtonWnd):SetSp.Set",
     "The daily menu opens over the settings as over the rest below it; a press beside the menu closes it again."},
    {"row cut", "rank::RankWin(com.quorin.swc.rank):leftColumn",
     "The ranking's left column has room for nine entries and is dragged: an open entry's two tabs push the last "
     "entries past its end."},
    {"texts overlap", "guy::GuyActionWin(GuyActionWin):?",
     "A guest's liking floats up from the middle of the screen over the seats, as the drink is judged."},
    {"row cut", "lineup::LineupWin(LineupWin):mybag.headbox.partnerList",
     "The formation shows itself once four partners of its touch list are drawn, so the list's view holds part of a "
     "fourth under three whole ones."},
    {"covered", "WinInstance(com.quorin.swc.InfluenceBattle) by the chat box",
     "The faction war's windows live beneath the task tracer and the chat box, which stay shown while the entry window is open."},
    {"covered", "WinInstance(com.quorin.swc.InfluenceBattle) by the task tracer layer",
     "The faction war's windows live beneath the task tracer and the chat box, which stay shown while the entry window is open."},
    {"covered", "WinInstance(com.quorin.swc.Yazhu) by the chat box",
     "The faction war's windows live beneath the task tracer and the chat box, which stay shown while the entry window is open."},
    {"covered", "WinInstance(com.quorin.swc.Yazhu) by the task tracer layer",
     "The faction war's windows live beneath the task tracer and the chat box, which stay shown while the entry window is open."},
    {"covered", "WinInstance(com.quorin.swc.Worldmap) by the main menu",
     "The replies and pushes of other screens (a timed event's state or refused fight, a stage's refused fight, a fight "
     "or a way home that a push starts) set the main screen to their own, whose player head, buttons, tracer and chat "
     "show; the server sends them only there, so only one that sends them unasked brings them over the open sea chart."},
    {"covered", "WinInstance(com.quorin.swc.Worldmap) by the task tracer layer",
     "The replies and pushes of other screens (a timed event's state or refused fight, a stage's refused fight, a fight "
     "or a way home that a push starts) set the main screen to their own, whose player head, buttons, tracer and chat "
     "show; the server sends them only there, so only one that sends them unasked brings them over the open sea chart."},
    {"outside the frame", "activitymod::RechargeWin(RechargeWin):textMeishuPic0.?",
     "The first top-up's titles wait beside the window and slide in, the first after half a second, the next after a second."},
    {"outside the frame", "activitymod::RechargeWin(RechargeWin):textMeishuPic2.?",
     "The first top-up's titles wait beside the window and slide in, the first after half a second, the next after a second."},
    {"row cut", "chargerank::ChargeRankWin(com.quorin.swc.Chargerank):chargeRank_rec.right_rec.?",
     "On the touch builds the tiers' list is four rows less 10 pixels high and its rows overlap by 2, so the fourth "
     "row shows without its lower edge."},
    {"row cut", "chargerank::ChargeRankTwoWin(com.quorin.swc.Chargerank2):chargeRank_rec.right_rec.?",
     "On the touch builds the tiers' list is four rows less 10 pixels high and its rows overlap by 2, so the fourth "
     "row shows without its lower edge."},
    {"outside the frame", "fight::FightGUIWnd:winOrLost0.?",
     "As a fight ends its emblem spins in from twice its size over half a second, over the result panel that fades in, while the two power plates fade out at the top of the field."},
    {"outside the frame", "fight::FightGUIWnd:redFillHalf0.?",
     "As a fight ends its emblem spins in from twice its size over half a second, over the result panel that fades in, while the two power plates fade out at the top of the field."},
    {"outside the frame", "fight::FightGUIWnd:leftFighting0.leftFighting_recbg0.?",
     "As a fight ends its emblem spins in from twice its size over half a second, over the result panel that fades in, while the two power plates fade out at the top of the field."},
    {"outside the frame", "fight::FightGUIWnd:leftFighting0.leftFighting_recswordNumber2.?",
     "As a fight ends its emblem spins in from twice its size over half a second, over the result panel that fades in, while the two power plates fade out at the top of the field."},
    {"outside the frame", "fight::FightGUIWnd:leftFighting0.leftFighting_recswordNumber3.?",
     "As a fight ends its emblem spins in from twice its size over half a second, over the result panel that fades in, while the two power plates fade out at the top of the field."},
    {"outside the frame", "fight::FightGUIWnd:leftFighting0.leftFighting_recswordNumber4.?",
     "As a fight ends its emblem spins in from twice its size over half a second, over the result panel that fades in, while the two power plates fade out at the top of the field."},
    {"outside the frame", "fight::FightGUIWnd:leftFighting0.leftFighting_recswordNumber5.?",
     "As a fight ends its emblem spins in from twice its size over half a second, over the result panel that fades in, while the two power plates fade out at the top of the field."},
    {"outside the frame", "fight::FightGUIWnd:leftFighting0.leftFighting_recswordNumber6.?",
     "As a fight ends its emblem spins in from twice its size over half a second, over the result panel that fades in, while the two power plates fade out at the top of the field."},
    {"outside the frame", "fight::FightGUIWnd:rightFighting0.rightFighting_recbg0.?",
     "As a fight ends its emblem spins in from twice its size over half a second, over the result panel that fades in, while the two power plates fade out at the top of the field."},
    {"outside the frame", "fight::FightGUIWnd:rightFighting0.rightFighting_recswordNumber2.?",
     "As a fight ends its emblem spins in from twice its size over half a second, over the result panel that fades in, while the two power plates fade out at the top of the field."},
    {"outside the frame", "fight::FightGUIWnd:rightFighting0.rightFighting_recswordNumber3.?",
     "As a fight ends its emblem spins in from twice its size over half a second, over the result panel that fades in, while the two power plates fade out at the top of the field."},
    {"outside the frame", "fight::FightGUIWnd:rightFighting0.rightFighting_recswordNumber4.?",
     "As a fight ends its emblem spins in from twice its size over half a second, over the result panel that fades in, while the two power plates fade out at the top of the field."},
    {"outside the frame", "fight::FightGUIWnd:rightFighting0.rightFighting_recswordNumber5.?",
     "As a fight ends its emblem spins in from twice its size over half a second, over the result panel that fades in, while the two power plates fade out at the top of the field."},
    {"outside the frame", "fight::FightGUIWnd:rightFighting0.rightFighting_recswordNumber6.?",
     "As a fight ends its emblem spins in from twice its size over half a second, over the result panel that fades in, while the two power plates fade out at the top of the field."},
    {"outside the frame", "fight::FightGUIWnd:infoItem0.infoItem_rec_0iconItem0.icon.?",
     "As a fight ends its emblem spins in from twice its size over half a second, over the result panel that fades in, while the two power plates fade out at the top of the field."},
    {"outside the frame", "fight::FightGUIWnd:infoItem0.infoItem_rec_0itemBox0.?",
     "As a fight ends its emblem spins in from twice its size over half a second, over the result panel that fades in, while the two power plates fade out at the top of the field."},
    {"outside the frame", "fight::FightGUIWnd:infoItem0.infoItem_rec_0nameItem0",
     "As a fight ends its emblem spins in from twice its size over half a second, over the result panel that fades in, while the two power plates fade out at the top of the field."},
    {"outside the frame", "fight::FightGUIWnd:allButton0.allButton_reccopyURL0.?.?",
     "As a fight ends its emblem spins in from twice its size over half a second, over the result panel that fades in, while the two power plates fade out at the top of the field."},
    {"outside the frame", "fight::FightGUIWnd:allButton0.allButton_recreturnPlay0.?.?",
     "As a fight ends its emblem spins in from twice its size over half a second, over the result panel that fades in, while the two power plates fade out at the top of the field."},
    {"outside the frame", "fight::FightGUIWnd:allButton0.allButton_recgoon0.?",
     "As a fight ends its emblem spins in from twice its size over half a second, over the result panel that fades in, while the two power plates fade out at the top of the field."},
    {"outside the frame", "rob::RobWin(com.quorin.swc.PartnerZD):?.tipsBox.?",
     "The capture window's hover tip follows the pointer, 20 to its right and 5 below, and so passes the window's edge beside the buttons at the end of a row."},
    {"outside the frame", "rob::RobWin(com.quorin.swc.PartnerZD):?.?",
     "The capture window's hover tip follows the pointer, 20 to its right and 5 below, and so passes the window's edge beside the buttons at the end of a row."},
    {"row cut", "WinInstance(com.quorin.swc.OnHook):onHooking0.infoFightOHK.?",
     "The idle fighting's rounds scroll freely, a round 83 to 139 high in a view 330 high on the mouse build and 134 to "
     "234 high in one 386 high on the touch builds, so the round under the last whole one shows in part."},
    {"row cut", "WinInstance(com.quorin.swc.Worldmap):fightExt.allRound.roundRec.?",
     "On the touch builds of a screen more than 1000 wide the arrow to the current task's stage hangs on its card 340 "
     "below the card's top, which on a 1250 wide screen is past the end of the stage list's view."},
    {"covered", "guy::GuyListWin(GuyListWin) by the chain tracker",
     "The tavern puts the chain tracker away when it opens; the chain list that follows a drink shows it again, as "
     "every chain list does, over the tavern."},
    {"covered", "guy::GuyActionWin(GuyActionWin) by the chain tracker",
     "The tavern puts the chain tracker away when it opens; the chain list that follows a drink shows it again, as "
     "every chain list does, over the tavern."},
    {"low contrast", "arena::ArenaWin(com.quorin.swc.Athletics):wolBox.notRank",
     "The arena's reward tip follows the pointer, 16 to its right and 16 below, so with the pointer on a tier box beside "
     "the own box its plate lies over 未上榜."},
};

/// Flaws that the check finds and that are not mended yet, by window. Mend one, then take its row out.
/// A list, not an array, so that it may stand empty.
const std::initializer_list<Listed> kOpen = {
    // On the large screen the strip of news, 96 high, runs across the foot of windows that reach it.
    {"covered", "activitymod::ExcitingWin(ExcitingWin) by the broadcast bar"},
    {"covered", "dailyactivity::DailyActivityWin(DailyActivityWin) by the broadcast bar"},
    {"covered", "WinInstance(com.quorin.swc.InfluenceBattle) by the broadcast bar"},
    // The cross-server war's bracket fills the small screen from its top to its buttons at the foot: no band of it
    // is free for the strip.
    {"covered", "WinInstance(com.quorin.swc.CrossServerBattle) by the broadcast bar"},
    // The mouse build's foot of the main menu stays bright below the tavern's room, above the room's shade.
    {"covered", "guy::GuyListWin(GuyListWin) by the main menu"},
    // The mouse build's guild battle sails its duel ships on the sand, where their white and green names are pale.
    {"low contrast", "unionbattle::UnionBattleWnd(UnionBattleWnd):?.?.?.?"},
    {"off the screen", "WinInstance(com.quorin.swc.Credit)"},
    {"off the screen", "WinInstance(com.quorin.swc.CrossServerBattle)"},
    {"off the screen", "WinInstance(com.quorin.swc.CrossServerBattleRank)"},
    {"off the screen", "WinInstance(com.quorin.swc.CrossServerBattleTop)"},
    {"off the screen", "WinInstance(com.quorin.swc.CrossServerBattleZhanBao)"},
    {"off the screen", "WinInstance(com.quorin.swc.InfluenceBattle)"},
    {"off the screen", "WinInstance(com.quorin.swc.InfluenceBattleALL)"},
    {"off the screen", "WinInstance(com.quorin.swc.InfluenceStar)"},
    {"off the screen", "WinInstance(com.quorin.swc.NewCrossServerBattleRecruit)"},
    {"off the screen", "WinInstance(com.quorin.swc.exchange)"},
    {"off the screen", "WinInstance(com.quorin.swc.shop)"},
    {"off the screen", "activitymod::ExcitingWin(ExcitingWin)"},
    {"off the screen", "activitymod::RechargeWin(RechargeWin)"},
    {"off the screen", "activitymod::SpreeWin(SpreeWin)"},
    {"off the screen", "activityresurrect::ActivityResurrectWin(ActivityResurrectWin)"},
    {"off the screen", "arena::ArenaWin(com.quorin.swc.Athletics)"},
    {"row cut", "arena::ArenaWin(com.quorin.swc.Athletics):challengePlayers.?"},
    {"low contrast", "arena::ArenaWin(com.quorin.swc.Athletics):wolBox.timNum"},
    {"off the screen", "chargerank::ChargeRankWin(com.quorin.swc.Chargerank)"},
    {"off the screen", "consumerank::ConsumeRankWin(com.quorin.swc.CashRank)"},
    {"off the screen", "dailyactivity::DailyActivityWin(DailyActivityWin)"},
    {"off the screen", "dailybonus::DailybonusWin(com.quorin.swc.DailyBonus)"},
    {"off the screen", "dailytask::DailytaskWin(com.quorin.swc.EverydayTask)"},
    {"off the screen", "eatsomething::EatWin(EatWin)"},
    {"off the screen", "equip::ETelmWin(ETelmWin)"},
    {"off the screen", "equip::EquiptSteWin(EquiptSteWin)"},
    {"off the screen", "experience::ExperienceWin(ExperienceWin)"},
    {"off the screen", "explore::ExploreMapWin"},
    {"off the screen", "explore::ExploreTeamWin"},
    {"off the screen", "gangjin::GangjinWin(GangjinWin)"},
    {"off the screen", "info::InfoWin(InfoWin)"},
    {"off the screen", "inherit::PartnerInheritWnd(PartnerInheritWnd)"},
    {"off the screen", "lineup::LineupWin(LineupWin)"},
    // The mouse build moves the mail panel 150 left of the centre when the friend picker opens, which a screen
    // narrower than 1136 has no room for.
    {"off the screen", "mail::MailWin(MailWin)"},
    {"off the screen", "partnerskill::PartnerSkillWnd(PartnerSkillWnd)"},
    // The page of stages that turns as the last stage is won is drawn from a picture as tall as the page's y, mostly
    // clear, which reaches past the screen's foot while it fades.
    {"off the screen", "passingthrough::PassingThroughWnd"},
    {"off the screen", "rank::RankWin(com.quorin.swc.rank)"},
    {"off the screen", "revealer::RevealerWin(RevealerWin)"},
    {"off the screen", "rob::RobWin(com.quorin.swc.PartnerZD)"},
    {"covered", "script::ScriptUIWin(ScriptUIWin) by the chat box"},
    {"covered", "script::ScriptUIWin(ScriptUIWin) by the main menu"},
    {"covered", "script::ScriptUIWin(ScriptUIWin) by the task tracer layer"},
    {"off the screen", "ship::ShipWin(ShipWin)"},
    {"off the screen", "treasure::AssistantWin(AssistantWin)"},
    {"off the screen", "treasure::TreasureWin(TreasureWin)"},
    {"off the screen", "turnplate::TurnPlateWnd"},
    {"off the screen", "unionbattle::UnionBattleWnd(UnionBattleWnd)"},
    {"off the screen", "vipboard::VipBoardWin(com.quorin.swc.VIPWin)"},
    {"off the screen", "warcraft::WarcraftWin(com.quorin.swc.PirateWay)"},
};

// clang-format on

}  // namespace

std::span<const Listed> orderedExceptions() { return kOrdered; }
std::span<const Listed> openFlaws() { return {kOpen.begin(), kOpen.end()}; }

}  // namespace kesra::test::layout
