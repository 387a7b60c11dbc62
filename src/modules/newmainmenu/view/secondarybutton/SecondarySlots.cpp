/*
 * Constant tables describe the gated elements of the secondary bar and its folding menus, and one
 * test decides whether the event buttons fold. Each slot ties a widget key to a gate: a
 * SceneButtonVO member and, where given, a label and a MainMenuManage member. The menu tables name
 * the same widgets again by key, so a renamed or removed slot has to be followed there too. The
 * accessors hand the tables out as read-only spans, and nothing here changes at run time.
 */
#include "modules/newmainmenu/view/secondarybutton/SecondarySlots.h"

#include "data/model/ClientConfigVO.h"
#include "data/model/menu/MainMenuManage.h"
#include "data/model/vo/sheetvo/MenuSheets.h"
#include "engine/FZObj.h"

namespace kesra::newmainmenu {
namespace {

using Scene = SceneButtonVO;
using Hide = MainMenuManage;

// The order of rows is the order of the grid, so inserting a row moves the buttons after it. The
// label does not identify a slot: "日常活动" stands here for everydaySp and again among the fixed
// slots for worldBossSp, each with its own flag. Rows without a third gate member leave it at its
// default. All keys but activitySp and guildBossSp also belong to a folding menu below.
constexpr SecondarySlot kEventSlots[] = {
    {"activitySp", {&Scene::ExcitingActivitiesFlag, "精彩活动"}},
    {"everydaySp", {&Scene::DailyTasksFlag, "日常活动"}},
    {"evydaytaskSp", {&Scene::EverydayTasksFlag, "每日任务"}},
    {"treasureHuntSp", {&Scene::TreasureFlag, "海底探宝"}},
    {"fishingSp", {&Scene::FishingFlag, "捕鱼"}},
    {"designationSp", {&Scene::TitleRewardFlag, "称号奖励", &Hide::designation_flag}},
    {"dailybonusSp", {&Scene::EverydayRewardsFlag, "每日奖励", &Hide::dailyBonus_flag}},
    {"onlineAwardSp", {&Scene::onlineAwardFlag, "在线奖励", &Hide::onlineAward_flag}},
    {"guildBossSp", {&Scene::Button45, "公会BOSS", &Hide::unionBoss_flag}},
    {"firstCZBtnSp", {&Scene::Button43, "首冲礼包", &Hide::firstCharge_flag}},
    {"logBookBtnSp", {&Scene::Button44, "航海指南"}},
    {"advanceVip", {&Scene::Button46, "VIP提升按钮", &Hide::advanceVip_flag}},
    {"jumpDudurSp", {&Scene::Button50, "嘟嘟跳跳活动", &Hide::jumpDudur_flag}},
    {"turnplateBtnSp", {&Scene::Button51, "大转盘", &Hide::turnplate_flag}},
    {"serviveEnterSp", {&Scene::Button54, "复活石狮", &Hide::serviveEnter_flag}},
    {"secondaryCZBtnSp", {&Scene::Button58, "二充礼包", &Hide::secondCharge_flag}},
    {"tiaoZhanBtnSp", {&Scene::Button57, "过关斩将"}},
    {"weixinSp", {&Scene::Button59, "微信按钮", &Hide::microLetter_flag}},
    {"answerSP", {&Scene::Button61, "在线问答", &Hide::answer_flag}},
    {"iconpirate", {&Scene::Button60, "海贼团探宝"}},
    {"chargerank", {&Scene::Button62, "充值排行榜", &Hide::moneyRank_flag}},
    {"turnplateBtnSp1", {&Scene::Button63, "好感大转盘", &Hide::turnplate2_flag}},
    {"ContinuousMain", {&Scene::ContinuousFlag, "连续登陆", &Hide::continuousTime_flag}},
    {"GoldMain", {&Scene::Button66, "黄金遗迹", &Hide::gold_flag}},
    {"chargerank2", {&Scene::Button67, "端午充值排行榜", &Hide::moneyRank_flag2}},
    {"Shop", {&Scene::Button68, "商城", &Hide::shop_flag}},
    {"Libao", {&Scene::Button69, "移动专属礼包", &Hide::mobileGift_flag}},
    {"RankSP", {&Scene::Button70, "排行榜"}},
    {"CreditSP", {&Scene::Button72, "积分商城"}},
    {"InfluenceBattleSP", {&Scene::Button71, "势力战"}},
    {"CashRankSP", {&Scene::Button75, "金币排行榜", &Hide::consumeRank_flag}},
    {"HanRenSP", {&Scene::Button74, "寒刃充值", &Hide::hanren_flag}},
    {"ChiJiuSP", {&Scene::Button73, "赤鹫充值", &Hide::chijiu_flag}},
    {"CrossServerbtnSp", {&Scene::Button76, "跨服战", &Hide::kuafuzhan_flag}},
    {"SecondCashRankSP", {&Scene::Button77, "消费排行榜", &Hide::secondConsumeRank_flag}},
    {"ZhenBaoSP", {&Scene::Button79, "海贼珍宝", &Hide::zhenbao_flag}},
    {"ZhaoMuSP", {&Scene::Button80, "神将招募", &Hide::zhaomu_flag}},
    {"ThirdCashRankSP", {&Scene::Button81, "消费排行榜2", &Hide::thirdConsumeRank_flag}},
};

// giftBagBtnSp sits in this grid, yet it is also a member of the activities menu, the only small
// slot that is. It and concealBtnSp carry no label in their gates.
constexpr SecondarySlot kSmallSlots[] = {
    {"concealBtnSp", {&Scene::hiddenFlag}},         {"taskPanelSp", {&Scene::TaskFlag, "任务"}},
    {"friendsBtnSp", {&Scene::FriendFlag, "好友"}}, {"giftBagBtnSp", {&Scene::Button35}},
    {"homePageSp", {&Scene::Button49, "主页按钮"}}, {"luntanSp", {&Scene::Button48, "论坛按钮"}},
    {"gmButtonSp", {&Scene::Button47, "GM按钮"}},
};

// current_MapName and mapNameText share sceneNameFlag, so their gates depend on the same flag and
// the two should be kept in step.
constexpr SecondarySlot kFixedSlots[] = {
    {"worldBossSp", {&Scene::Button52, "日常活动", &Hide::worldBoss_flag}},
    {"buttonSiegeSp", {&Scene::Button53, "焚城令", &Hide::seigeBoss_flag}},
    {"worldmap", {&Scene::WorldMapFlag}},
    {"current_MapName", {&Scene::sceneNameFlag}},
    {"mapNameText", {&Scene::sceneNameFlag}},
};

// The keys must match those of the slot tables letter for letter, since they are plain text that
// the compiler cannot compare. A hint is a dotted path that begins with the button's own key.
// Members without one, such as weixinSp or Shop, have no hint that could light that of the folded
// menu.
constexpr MenuMember kActivityMembers[] = {
    {"onlineAwardSp", "onlineAwardSp.loginAward"},
    {"dailybonusSp", "dailybonusSp.awardEveryday"},
    {"designationSp", "designationSp.mcDesignation"},
    {"advanceVip", "advanceVip.advipMC"},
    {"ContinuousMain", "ContinuousMain.ContinuousMC"},
    {"Libao", "Libao.iconpirateActivity"},
    {"giftBagBtnSp", "giftBagBtnSp.giftBagBtn"},
    {"serviveEnterSp", "serviveEnterSp.treasuresMC"},
    {"firstCZBtnSp", "firstCZBtnSp.firstCZMC"},
    {"turnplateBtnSp", "turnplateBtnSp.turnplateBtnMC"},
    {"jumpDudurSp", "jumpDudurSp.jumpDudurMC"},
    {"weixinSp"},
    {"secondaryCZBtnSp"},
    {"turnplateBtnSp1", "turnplateBtnSp1.turnplateBtnMC"},
    {"answerSP", "answerSP.olineanswer"},
    {"GoldMain"},
    {"chargerank", "chargerank.iconpirateActivity"},
    {"chargerank2", "chargerank2.iconpirateActivity"},
    {"CashRankSP"},
    {"SecondCashRankSP"},
    {"ThirdCashRankSP"},
    {"ZhenBaoSP"},
    {"ZhaoMuSP"},
    {"HanRenSP"},
    {"ChiJiuSP"},
    {"Shop"},
    {"CreditSP"},
    {"RankSP", "RankSP.RankMC"},
};

// These keys all come from the event slots, and none of them is in the activities menu as well, so
// a button has one menu at most. tiaoZhanBtnSp is the only one here without a hint.
constexpr MenuMember kDailyMembers[] = {
    {"evydaytaskSp", "evydaytaskSp.taskEveryday"},
    {"everydaySp", "everydaySp.everydayActivity"},
    {"treasureHuntSp", "treasureHuntSp.treasuresMC"},
    {"fishingSp", "fishingSp.fishingMC"},
    {"logBookBtnSp", "logBookBtnSp.logBookMC"},
    {"iconpirate", "iconpirate.iconpirateActivity"},
    {"tiaoZhanBtnSp"},
    {"InfluenceBattleSP", "InfluenceBattleSP.InfluenceBattleMC"},
    {"CrossServerbtnSp", "CrossServerbtnSp.CrossServer"},
};

// Rows must stay in the order of FoldingMenuId: Rewards is 0, Activities 1 and Daily 2. Swapping
// two rows would still compile but would give a menu another one's widgets and buttons. The empty
// braces are the rewards menu's empty member list.
constexpr FoldingMenuKeys kFoldingMenus[] = {
    {"oneButtonView", "oneMinPanel", "oneMinPanel.jiangLiLeiSp.jiangLi", {}},
    {"twoButtonView", "twoMinPanel", "twoMinPanel.huoDongLeiSp.huoDong", kActivityMembers},
    {"threeButtonView", "threeMinPanel", "threeMinPanel.riChangLeiSp.riChang", kDailyMembers},
};

}  // namespace

// The span points into a table with static storage, so it stays valid for the whole run, and its
// length follows the table when rows are added.
std::span<const SecondarySlot> eventSlots() { return kEventSlots; }

std::span<const SecondarySlot> smallSlots() { return kSmallSlots; }

std::span<const SecondarySlot> fixedSlots() { return kFixedSlots; }

// The extent of three is part of the type, so a fourth row in the table would not compile until
// the declaration changes with it.
std::span<const FoldingMenuKeys, 3> foldingMenuKeys() { return kFoldingMenus; }

// A touch build answers true without looking at the stage. Otherwise the width is read anew on
// each call, and the limit itself does not fold: 1099 gives true, 1100 gives false.
bool foldsEventButtons() {
  constexpr double kNarrowestGrid = 1100;
  return isTouchBuild() || FZObj::getInstance()->stageWidth < kNarrowestGrid;
}

}  // namespace kesra::newmainmenu
