/*
 * Supplies the rows that the press check's report compares with each finding before it raises a
 * test failure. A finding is passed over when its kind and path both equal those of a row in
 * either table, so the choice of table tells a reader why the row is there but does not change the
 * result. The comparison is of whole strings: a question mark in a path is an ordinary character
 * and matches nothing but itself. The optional third text plays no part in it. Row order does not
 * matter either, and a repeated row has no effect.
 */
#include <initializer_list>

#include "support/press/PressCheck.h"

namespace kesra::test::press {
namespace {

// clang-format off

/// The game means these to do nothing at that moment. A list, not an array, so that it may stand empty.
constexpr std::initializer_list<Listed> kOrdered = {
};

/// Flaws that the check finds and that are not mended yet, by window. Mend one, then take its row out.
constexpr Listed kOpen[] = {
    {"passes through", "BagTipsWin"},
    {"no answer", "WinInstance(com.quorin.swc.CrossServerBattleRule):Rule.replskill"},
    {"no answer", "WinInstance(com.quorin.swc.CrossServerBattleTop):top.?.?.?#1"},
    {"no answer", "WinInstance(com.quorin.swc.CrossServerBattleYazhu):Yazhu.NeiRong"},
    {"passes through", "WinInstance(com.quorin.swc.Stageclear)"},
    {"no answer", "WinInstance(com.quorin.swc.Worldmap):entrance.storyMode.pageBox.nex"},
    {"no answer", "WinInstance(com.quorin.swc.Worldmap):entrance.storyMode.pageBox.pre"},
    {"no answer", "WinInstance(com.quorin.swc.Worldmap):fightExt.allRound.leftarrow"},
    {"no answer", "WinInstance(com.quorin.swc.Worldmap):fightExt.allRound.rightarrow"},
    {"no answer", "WinInstance(com.quorin.swc.Worldmap):fightExt.allRound.roundRec.?.?.?.fightRoom.roundFight#1"},
    {"no answer", "WinInstance(com.quorin.swc.Worldmap):fightExt.allRound.roundRec.?.?.?.fightRoom.roundFight#2"},
    {"no answer", "WinInstance(com.quorin.swc.Worldmap):wmapline.2004"},
    {"no answer", "WinInstance(com.quorin.swc.Yazhu):tishikuang.TXT.MinTelm2"},
    {"no answer", "WinInstance(com.quorin.swc.exchange):?.?.?.exchange.blue1.text1"},
    {"no answer", "WinInstance(com.quorin.swc.exchange):?.?.?.exchange.blue2.text2"},
    {"no answer", "WinInstance(com.quorin.swc.exchange):pageBox.leftarrow"},
    {"no answer", "WinInstance(com.quorin.swc.shop):shop.pageBox.leftarrow"},
    {"no answer", "WinInstance(com.quorin.swc.shop):shop.pageBox.rightarrow"},
    {"no answer", "activitymali::ActivityMaliWin(ActivityMaliWin):jumpWin.?.?.?#1"},
    {"no answer", "activitymali::ActivityMaliWin(ActivityMaliWin):jumpWin.?.?.?#2"},
    {"no answer", "activitymali::ActivityMaliWin(ActivityMaliWin):jumpWin.?.?.?.?"},
    {"no answer", "arena::ArenaWin(com.quorin.swc.Athletics):winOrLost.lookAward"},
    {"no answer", "bag::BagWin(BagWin):mybag.baglabel.labelbtn#1"},
    {"no answer", "bag::BagWin(BagWin):mybag.pageBox.backPage"},
    {"no answer", "bag::BagWin(BagWin):mybag.pageBox.nextPage"},
    {"no answer", "bag::PopWin(PopWin):maxBTN"},
    {"no answer", "chat::PriChatWin(com.quorin.swc.ChatPrivately):private.input.enter"},
    {"no answer", "companion::CompanionWin(CompanionWin):mycompanion.infopartner.toolsBtn"},
    {"no answer", "companion::CompanionWin(CompanionWin):mycompanion.labelpartner.pageBox.nextPage"},
    {"no answer", "companion::CompanionWin(CompanionWin):myxinfobg.itemTools.itembox.rightarrow"},
    {"no answer", "equip::ETelmWin(ETelmWin):hecheng.leftpart.fanyekz.leftarrow"},
    {"no answer", "equip::ETelmWin(ETelmWin):hecheng.leftpart.fanyekz.rightarrow"},
    {"no answer", "equip::ETelmWin(ETelmWin):hecheng.leftpart.gezi.bagbox"},
    {"no answer", "equip::ETelmWin(ETelmWin):hecheng.rightpart.rightup.item_Box2"},
    {"no answer", "equip::ETelmWin(ETelmWin):hecheng.rightpart.rightup.max"},
    {"no answer", "equip::ETelmWin(ETelmWin):symbolkz.symbolblue_0"},
    {"no answer", "equip::ETelmWin(ETelmWin):symbolkz.symbolblue_1"},
    {"no answer", "explore::ExploreBuffWin:lieBiaoBUFF.allist.?.?.?#1"},
    {"no answer", "explore::ExploreBuffWin:lieBiaoBUFF.allist.?.?.?#2"},
    {"no answer", "explore::ExploreBuffWin:lieBiaoBUFF.allist.?.?.?.?"},
    {"no answer", "explore::ExploreMapWin:tuanDuiTanBao.allTeam.labelTeam.teamLabel#1"},
    {"no answer", "explore::ExploreMapWin:tuanDuiTanBao.mapChoice.diaoLuo.backPage"},
    {"no answer", "explore::ExploreMapWin:tuanDuiTanBao.mapChoice.diaoLuo.nextPage"},
    {"no answer", "explore::ExploreTeamWin:teamSetting.rightInfo.?.?.?.everyTeam.openTeam.headTeamer.addPeople#10"},
    {"no answer", "explore::ExploreTeamWin:teamSetting.rightInfo.?.?.?.everyTeam.openTeam.headTeamer.addPeople#2"},
    {"no answer", "explore::ExploreTeamWin:teamSetting.rightInfo.?.?.?.everyTeam.openTeam.headTeamer.addPeople#4"},
    {"no answer", "explore::ExploreTeamWin:teamSetting.rightInfo.?.?.?.everyTeam.openTeam.headTeamer.addPeople#6"},
    {"no answer", "explore::ExploreTeamWin:teamSetting.rightInfo.?.?.?.everyTeam.openTeam.headTeamer.addPeople#8"},
    {"no answer", "explore::ExploreTeamWin:teamSetting.rightInfo.rightInfo.stimulate"},
    {"no answer", "friends::FriendsWin(FriendsWin):goodfriends.found.addfriend"},
    {"no answer", "friends::FriendsWin(FriendsWin):goodfriends.labelist.friend"},
    {"no answer", "friends::FriendsWin(FriendsWin):goodfriends.plist.arrow.cdownarrow"},
    {"no answer", "friends::FriendsWin(FriendsWin):goodfriends.plist.arrow.cuparrow"},
    {"no answer", "gangjin::GangjinWin(GangjinWin):?.?.?.labelpartner.package#1"},
    {"no answer", "gangjin::GangjinWin(GangjinWin):mid.gangjin1"},
    {"no answer", "guild::UnionWin(UnionWin):joinguild.infoMember.?.memberList.insidebox#1"},
    {"no answer", "guild::UnionWin(UnionWin):joinguild.infoMember.pageBox.leftarrow"},
    {"no answer", "guild::UnionWin(UnionWin):joinguild.leftListInfo.juanxian"},
    {"passes through", "guy::GuyActionWin(GuyActionWin)"},
    {"passes through", "guy::GuyListWin(GuyListWin)"},
    {"no answer", "info::InfoWin(InfoWin):friLevel.downarrow",
     "Owned by another change: on the mouse build ▼ moves the ranks' highlight up and ▲ does nothing."},
    {"no answer", "info::InfoWin(InfoWin):friLevel.uparrow",
     "Owned by another change: on the mouse build ▼ moves the ranks' highlight up and ▲ does nothing."},
    {"no answer", "mail::MailWin(MailWin):goodfriends.plist.arrow.cdownarrow"},
    {"no answer", "mail::MailWin(MailWin):goodfriends.plist.arrow.cuparrow"},
    {"no answer", "mail::MailWin(MailWin):mailPanel.defaultinbox.leftarrow"},
    {"no answer", "mail::MailWin(MailWin):mailPanel.defaultinbox.savechoose"},
    {"no answer", "mail::MailWin(MailWin):mailPanel.labeleft.writebox"},
    {"no answer", "mail::MailWin(MailWin):mailPanel.writemail.arrow.downarrow"},
    {"no answer", "mail::MailWin(MailWin):mailPanel.writemail.arrow.uparrow"},
    {"no answer", "partnerskill::PartnerSkillWnd(PartnerSkillWnd):myskill0.myskill_reclabelpartner0.?.myskill_reclabelpartner_recpackage0"},
    {"no answer", "rank::RankWin(com.quorin.swc.rank):?.?.?#1"},
    {"no answer", "rank::RankWin(com.quorin.swc.rank):?.?.?.Txt.chakan#3"},
    {"no answer", "revealer::RevealerWin(RevealerWin):rightPersonalInfo.allIconExploration.scrollBar.downFeil_Arrow"},
    {"no answer", "revealer::RevealerWin(RevealerWin):rightPersonalInfo.allIconExploration.scrollBar.upFeil_Arrow"},
    {"no answer", "revealer::RevealerWin(RevealerWin):rightPersonalInfo.rightextInfo.arrow.cdownarrow"},
    {"no answer", "revealer::RevealerWin(RevealerWin):rightPersonalInfo.rightextInfo.arrow.cuparrow"},
    {"no answer", "revealer::RevealerWin(RevealerWin):rightPersonalInfo.textInfo.arrow.cdownarrow"},
    {"no answer", "revealer::RevealerWin(RevealerWin):rightPersonalInfo.textInfo.arrow.cuparrow"},
    {"no answer", "task::TaskWin:left.liebiao.renwuliebiao.renwuxnk.?.task_Info.?#1"},
    {"no answer", "task::TaskWin:left.liebiao.renwuliebiao.renwuxnk.arrow.downarrow"},
    {"no answer", "task::TaskWin:left.liebiao.renwuliebiao.renwuxnk.arrow.uparrow"},
    {"no answer", "task::TaskWin:right.miaoshu.arrow.downarrow"},
    {"no answer", "task::TaskWin:right.miaoshu.arrow.uparrow"},
    {"no answer", "treasure::AssistantWin(AssistantWin):levelable.iconName"},
    {"no answer", "treasure::AssistantWin(AssistantWin):mycompanion.?.?.?.labelpartner.package#1"},
    {"no answer", "treasure::AssistantWin(AssistantWin):mycompanion.labelpartner"},
    {"no answer", "warcraft::WarcraftWin(com.quorin.swc.PirateWay):labenButten.?.?.?#6"},
    {"no answer", "warcraft::WarcraftWin(com.quorin.swc.PirateWay):labenButten.PirateWay"},
    {"no answer", "worldmap::WorldmapWin:?.?.entrance.storyMode.pageBox.nex"},
    {"no answer", "worldmap::WorldmapWin:?.?.entrance.storyMode.pageBox.pre"},
    {"no answer", "worldmap::WorldmapWin:?.?.fightExt.allRound.leftarrow"},
    {"no answer", "worldmap::WorldmapWin:?.?.fightExt.allRound.rightarrow"},
    {"no answer", "worldmap::WorldmapWin:?.?.fightExt.allRound.roundRec.?.?.?.fightRoom.roundFight#1"},
    {"no answer", "worldmap::WorldmapWin:?.?.fightExt.allRound.roundRec.?.?.?.fightRoom.roundFight#2"},
    {"no answer", "worldmap::WorldmapWin:?.?.wmapline.2004"},
};

// clang-format on

}  // namespace

// While the list is empty this gives a span of length 0: isListed then finds no match for any
// finding, and report goes on to ask openFlaws. The rows would sit in an array that lives as long
// as the namespace-scope list, so the span may be kept after the call. Put a control here when its
// silence is meant, such as the tab that is already shown. Its path must be written as controlsOf
// builds it, with the number that tells buttons of one name apart, or the row also fails to match
// the control it was written for.
std::span<const Listed> orderedExceptions() { return {kOrdered.begin(), kOrdered.end()}; }
// Rows are as narrow as their paths. Buttons that share a path are numbered from 1 in drawing
// order, so the addPeople rows for 2, 4, 6, 8 and 10 leave a silent number 3 to be reported. The
// seven Worldmap controls stand twice because they are reached under two window names. A "passes
// through" row holds just the window's id, as judgeBody reports it, and so covers all 24 points
// tried on that window's body. A row that matches nothing draws no word from report, so one left
// behind after a mend would hide the same finding if it came back.
std::span<const Listed> openFlaws() { return kOpen; }

}  // namespace kesra::test::press
