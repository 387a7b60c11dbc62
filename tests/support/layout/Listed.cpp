/*
 * Gives the layout check two tables of known findings, one for looks that the game means and one
 * for flaws still open, and does no checking itself. A row joins a kind of finding, the place
 * where it shows and, for the meant looks, the reason why it is right. Both tables have internal
 * linkage, so other code reaches them just through the two functions at the end, which hand out
 * read-only views and copy no row. The rows are fixed when the program is built, and nothing here
 * changes them while tests run, so the functions may be called at any time and in any order.
 */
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
    {"row cut", "rank::RankWin(com.quorin.swc.rank):left.leftColumn",
     "The ranking's left column has room for nine entries and is dragged: an open entry's two tabs push the last "
     "entries past its end."},
    {"texts overlap", "guy::GuyActionWin(GuyActionWin):?",
     "A guest's liking floats up from the middle of the screen over the seats, as the drink is judged."},
    {"texts overlap", "newmainmenu::NewPlayerHeadWnd(NewPlayerHeadWnd):teamFighting.?",
     "A change of the fight power floats off its digits for two seconds, over the head above them: a rise straight up "
     "over the name, the vigour and the purses, a fall off to one side."},
    {"texts overlap", "WinInstance(com.quorin.swc.InfluenceBattleALL):Right.?.?",
     "At a round's end each faction's change of heads floats off the top of its count for two seconds, a loss "
     "falling back across it."},
    {"row cut", "lineup::LineupWin(LineupWin):mybag.headbox.partnerList",
     "The formation shows itself once four partners of its touch list are drawn, so the list's view holds the first "
     "pixel of a fourth under three whole ones."},
    {"covered", "timedevent::IslandWin by the chat box",
     "In a fight the island war's buff icons stand at 100,300 and 1135,300 on every screen, and the fight shows the "
     "chat box every twentieth frame, which on a screen less than 600 high reaches up over the left one."},
    {"covered", "timedevent::IslandWin by the task tracer layer",
     "In a fight the island war's buff icons stand at 100,300 and 1135,300 on every screen, and the fight shows the "
     "chat box every twentieth frame, which on a screen less than 600 high reaches up over the left one."},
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
    {"off the screen", "SecondTip",
     "The tip of a worn treasure stands against the left edge of the tip of the one compared with it, unclamped; on the "
     "touch builds a tip held in the right half of the screen stands in the middle of the left half, so a wide pair runs "
     "past the screen's left edge."},
    {"off the screen", "activitymod::RechargeWin(RechargeWin)",
     "The first top-up's titles wait 300 left of the window, 900 right of it and 300 above it, past the screen's edges, "
     "and slide in, the first after half a second, the next after a second and the last after two."},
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
    {"off the screen", "inherit::PartnerInheritWnd(PartnerInheritWnd)",
     "The partner carried to a stand follows the pointer 165 to its left (330 on the large screen), so it stands past "
     "the screen's left edge while one of the first heads is picked up; the window itself stands inside every screen."},
    {"off the screen", "mail::MailWin(MailWin)",
     "The mouse build moves the mail panel 150 left of its place and stands the friend picker beside it when the picker "
     "opens, which a screen narrower than 1136 has no room for; both go back when it closes."},
    {"off the screen", "passingthrough::PassingThroughWnd",
     "The page of stages that turns is drawn from a picture as tall as the first stage's y, clear below the stages, "
     "which slides 70 away as it fades and so reaches past the screen's foot for ten frames."},
    {"covered", "equip::ETelmWin(ETelmWin) by the power show",
     "A rise of the fight power plays its ribbon on the stage as its top child, over every window, bursting in at y 120 "
     "centred 25 left of the middle and flying off from y 100 to the head, so a strengthening that raises the power "
     "plays it over the workshop's names and buttons beneath."},
    {"covered", "gangjin::GangjinWin(GangjinWin) by the power show",
     "A rise of the fight power plays its ribbon on the stage as its top child, over every window, flying off from y "
     "100 on every screen, so a breakthrough of the aura that raises the power plays it over the aura's tabs beneath, "
     "which stand there on the large screen."},
    {"covered", "newmainmenu::NewSecondaryButtonWnd(NewSecondaryButtonWnd) by the power show",
     "A rise of the fight power plays its ribbon on the stage as its top child, over every window, bursting in at y "
     "120 centred 25 left of the middle and flying from y 100 centred 60 right of it down to the head at 60,140, so "
     "it crosses those of the daily buttons that stand in its band. This row names the window, not those places: it "
     "passes the show over any of the daily buttons, wherever it covers them."},
    {"covered", "treasure::TreasureWin(TreasureWin) by the power show",
     "A rise of the fight power plays its ribbon on the stage as its top child, over every window, bursting in at y 120 "
     "centred 25 left of the middle and flying off from y 100 to the head, so putting on or raising a treasure plays it "
     "over the treasures' partner list and tabs beneath."},
    {"covered", "treasure::AssistantWin(AssistantWin) by the power show",
     "A rise of the fight power plays its ribbon on the stage as its top child, over every window, bursting in at y 120 "
     "centred 25 left of the middle and flying off from y 100 to the head, so a raise in the treasures' workshop plays "
     "it over the workshop's partner list beneath."},
    {"low contrast", "unionbattle::UnionBattleWnd(UnionBattleWnd):?.?.?.?",
     "A sunk ship of the guild battle fades, 0.05 alpha a frame, with its level, name and guild above it, which so "
     "read paler each frame until they are gone."},
    {"low contrast", "arena::ArenaWin(com.quorin.swc.Athletics):wolBox.notRank",
     "The arena's reward tip follows the pointer, 16 to its right and 16 below, so with the pointer on a tier box beside "
     "the own box its plate lies over 未上榜."},
};

/// Flaws that the check finds and that are not mended yet, by window. Mend one, then take its row out.
/// A list, not an array, so that it may stand empty.
const std::initializer_list<Listed> kOpen = {
};

// clang-format on

}  // namespace

// The span takes its length from the array, so a new row needs no count changed, but the array
// must keep at least one row, since C++ has no empty arrays. A row names a single place, so one
// cause seen at several places takes several rows with the same reason, as the fight's emblem
// does. The numbers in a reason can be worked through: four tier rows of height h that overlap by
// 2 take 4h - 6, the view has 4h - 10, so the fourth row loses its last 4 pixels. Change the
// reason when such a size changes.
std::span<const Listed> orderedExceptions() { return kOrdered; }
// With no rows, begin and end are equal and the span has length 0, so a loop over it runs no turn
// and a search finds nothing. The view stays valid after the return because the list is a
// namespace-scope object, and the array behind an initializer list lives as long as the list that
// it first set up. A list made inside this function would leave the span pointing at rows that are
// gone. A row added above needs no change here, since the length comes from the two pointers.
std::span<const Listed> openFlaws() { return {kOpen.begin(), kOpen.end()}; }

}  // namespace kesra::test::layout
