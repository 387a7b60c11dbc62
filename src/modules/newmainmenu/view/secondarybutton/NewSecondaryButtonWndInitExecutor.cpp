/*
 * Prepares the freshly loaded layout for the bar's other executors. It hides unused parts,
 * measures the places from which the button lists are built, collects the highlight clips, and
 * wraps each folding menu in a root of its own. All of it runs in one go when the layout arrives,
 * and the announcement comes last, so whoever hears it finds the measures and menus ready.
 */
#include "modules/newmainmenu/view/secondarybutton/NewSecondaryButtonWndInitExecutor.h"

#include "data/model/ClientConfigVO.h"
#include "engine/display/MovieClip.h"
#include "modules/newmainmenu/view/secondarybutton/NewSecondaryButtonWnd.h"
#include "ui/custom/AutoAddListener.h"

namespace kesra::newmainmenu {
namespace {

/// The highlights that play while they can be seen, and whether each shows at first.
constexpr std::pair<std::string_view, bool> kHighlights[] = {
    {"friendsBtnSp.friendTipMC", false},
    {"onlineAwardSp.loginAward", false},
    {"everydaySp.everydayActivity", false},
    {"designationSp.mcDesignation", true},
    {"dailybonusSp.awardEveryday", true},
    {"activitySp.splendidActivity", false},
    {"ContinuousMain.ContinuousMC", false},
    {"firstCZBtnSp.firstCZMC", true},
    {"guildBossSp.guildBossMC", true},
    {"advanceVip.advipMC", true},
    {"worldBossSp.worldBossMC", true},
    {"CrossServerbtnSp.CrossServer", false},
    {"buttonSiegeSp.buttonSiegeMC", true},
    {"InfluenceBattleSP.InfluenceBattleMC", true},
    {"serviveEnterSp.treasuresMC", true},
    {"answerSP.olineanswer", false},
    {"oneMinPanel.jiangLiLeiSp.jiangLi", false},
    {"twoMinPanel.huoDongLeiSp.huoDong", false},
    {"threeMinPanel.riChangLeiSp.riChang", false},
    {"chargerank.iconpirateActivity", false},
    {"chargerank2.iconpirateActivity", false},
};

/// What a layout may carry, and nothing ever shows.
constexpr std::string_view kNeverShown[] = {
    "HomeSp",
    "jumpDudurSp.jumpDudurMC",
    "turnplateBtnSp.turnplateBtnMC",
    "turnplateBtnSp1.turnplateBtnMC",
    "fishingSp.fishingMC",
    "treasureHuntSp.treasuresMC",
    "RankSP.RankMC",
    "evydaytaskSp.taskEveryday",
    "logBookBtnSp.logBookMC",
    "Libao.iconpirateActivity",
};

// With onlyIfPresent the anchor is set only if the layout has the part; otherwise it is set
// without looking.
struct SecondaryAnchor {
  std::string_view id, key;
  bool onlyIfPresent = false;
};

constexpr SecondaryAnchor kSecondaryAnchors[] = {
    {"0300", "taskPanelSp.taskPanel"},
    {"1800", "worldmap"},
    {"1000", "treasureHuntSp.treasureHunt"},
    {"1100", "fishingSp.fishing"},
    {"2500", "evydaytaskSp.evydaytask"},
    {"2600", "dailybonusSp.dailybonus"},
    {"3400", "tiaoZhanBtnSp.tiaoZhanBtn"},
    {"3701", "oneMinPanel.jiangLiLeiSp.jiangLiLei", true},
    {"3702", "twoMinPanel.huoDongLeiSp.huoDongLei", true},
    {"3703", "threeMinPanel.riChangLeiSp.riChangLei", true},
    {"3700", "iconpirate.iconPirate", true},
};

/// The root takes over the graph's place, and holds it at its own origin.
void addToRoot(Graph& root, const rt::Ref<Graph>& graph, bool visible) {
  // A layout may lack a menu's view or panel; the root then keeps the place it had.
  if (!graph) return;
  root.setPosition(graph->position());
  graph->setPosition(0, 0);
  graph->setVisible(visible);
  root.addChild(graph);
}

}  // namespace

NewSecondaryButtonWndInitExecutor::NewSecondaryButtonWndInitExecutor(const rt::Ref<NewSecondaryButtonWnd>& window)
    : Executor(window) {
  window->on(NewMainMenuEvent::EVENT_WNDLOAD_OK, {this, &NewSecondaryButtonWndInitExecutor::onLoadWndOK});
}

void NewSecondaryButtonWndInitExecutor::onLoadWndOK() {
  for (const std::string_view key : kNeverShown) window_->showPart(key, false);
  window_->showPart("serviveEnterSp", true);
  measure();
  initClips();
  gatherMenus();
  setGuideAnchors();
  window_->announceInitialised();
}

void NewSecondaryButtonWndInitExecutor::measure() {
  NewSecondaryButtonWnd& bar = *window_;
  // The step between two buttons of a column, taken from two that stand in the layout: y 120 and y
  // 50 give 70. Both parts are required, as the columns are built with this height.
  bar.m_BtnHeight = rt::toInt(bar.requiredPart("secondaryCZBtnSp")->y() - bar.requiredPart("serviveEnterSp")->y());
  // The event grid starts 70 to the right of this button: from (300, 10) it starts at (370, 10).
  bar.m_BasicBtnPoint = bar.requiredPart("activitySp")->position() + rt::Point{70, 0};
  // Optional, unlike the parts above: without the button, m_BasicBtnPoint2 keeps its earlier
  // value.
  if (const auto firstSmall = bar.part("concealBtnSp")) bar.m_BasicBtnPoint2 = firstSmall->position();
}

void NewSecondaryButtonWndInitExecutor::initClips() {
  for (const auto& [key, visible] : kHighlights) {
    const auto clip = window_->part<MovieClip>(key);
    // Clips that the layout lacks are skipped, so m_MovieList holds no null entries from here.
    if (!clip) continue;
    // A highlight may lie over its button, and must not take the pointer from it.
    AutoAddListener::setMouseEnabled(clip, false);
    clip->setVisible(visible);
    window_->m_MovieList.push_back(clip);
  }
}

void NewSecondaryButtonWndInitExecutor::gatherMenus() {
  for (std::size_t i = 0; i < window_->menus.size(); ++i) {
    FoldingMenu& menu = window_->menus[i];
    // Made even when the layout has neither view nor panel, because updateCurrFlagDisplay uses
    // each root without checking it.
    menu.root = rt::make<Graph>();
    menu.view = window_->part<Graph>(foldingMenuKeys()[i].view);
    menu.panel = window_->part<Graph>(foldingMenuKeys()[i].panel);
    window_->addChild(menu.root);
    addToRoot(*menu.root, menu.view, false);
    // Added after the view, so where both exist the root ends at the panel's place, with view and
    // panel both at its origin. Hiding the view and showing the panel is the folded state.
    addToRoot(*menu.root, menu.panel, true);
    // viewRoot is left null for a menu that doesn't fold or has no view, and makeTouchLists builds
    // no column for it.
    if (!foldsEventButtons() || !menu.view) continue;
    menu.viewRoot = rt::make<Graph>();
    menu.view->addChild(menu.viewRoot);
  }
}

void NewSecondaryButtonWndInitExecutor::setGuideAnchors() {
  for (const auto& [id, key, onlyIfPresent] : kSecondaryAnchors) {
    if (!onlyIfPresent || window_->part(key)) window_->setGuideAnchor(id, key);
  }
}

}  // namespace kesra::newmainmenu
