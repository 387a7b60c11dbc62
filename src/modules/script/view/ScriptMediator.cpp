/*
 * Connects the story windows of a ScriptPanel to the rest of the program through notifications and
 * the callbacks of PlotHelper. After INIT_SCRIPT has built the windows, a plot goes from loadXML
 * to requestPlot, and its file comes back to onPlotFile, which hands it to PlotHelper. The members
 * effectInit, activityIsClose and xmlName hold back the first plot: onEffectsReady and
 * onActivityClose may come in either order, and the later one starts it. The other handlers turn
 * game events into tips of the guide or a change of screen.
 */
#include "modules/script/view/ScriptMediator.h"

#include "data/model/MainType.h"
#include "data/model/activity/ActivityMessages.h"
#include "data/model/role/CMD_MSG_ROLE_DATA.h"
#include "data/utils/ConfigVO.h"
#include "data/utils/XMLHelper.h"
#include "modules/fight/model/MsgGameData.h"
#include "modules/newmainmenu/model/MenuNote.h"
#include "modules/script/view/NewWelcome.h"
#include "modules/script/view/ReturnWin.h"
#include "modules/script/view/ScriptPanel.h"
#include "modules/script/view/ScriptPlotWin.h"
#include "modules/script/view/ScriptUIWin.h"
#include "modules/worldmap/model/WorldmapNote.h"
#include "res/request/ResVO.h"
#include "runtime/core/Log.h"
#include "runtime/display/Container.h"
#include "runtime/mvc/Facade.h"
#include "ui/story/PlotHelper.h"
#include "ui/story/ScriptEvent.h"
#include "ui/story/StoryFlag.h"
#include "ui/utils/DataHelper.h"
#include "ui/win/UILayoutManager.h"
#include "world/effect/GO.h"
#include "world/scene/GameScene.h"
#include "world/scene/SceneMapWin.h"
#include "world/scene/SceneUtils.h"
#include "world/scene/layer/SceneRole.h"
#include "world/screen/BtnStateVO.h"
#include "world/screen/SceneEventType.h"
#include "world/screen/ScenePanel.h"

namespace kesra::script {
namespace {

// A load is sent under the first name and its answer is listened for under the second, so the two
// names change together.
constexpr char kGuideImage[] = "load_guide_img", kGuideImageBack[] = "load_guide_img_back";
constexpr char kPlotFile[] = "load_script_xml", kPlotFileBack[] = "load_script_xml_back";
constexpr char kGuideArrow[] = "guide_Arrow";
constexpr char kRankPoints[] = "exploit";
constexpr char kSkillLit[] = "scene_line_up";
constexpr char kHideTips[] = "hideAllMenuTips";
constexpr char kWelcomeNote[] = "SHOW_NEW_WELCOME";
constexpr int kDefeatFlag = 308, kBarFlag = 302, kSkillFlag = 304;
constexpr int kDefeatTips[] = {1, 2};
constexpr int kBarTip = 3, kSkillTip = 6, kTitleTip = 8;

void returnToTown() {
  rt::sendNotification(MainType::HIDE, {}, MainType::WORLD_MAP);
  rt::sendNotification(SceneEventType::RETURN_CITY);
}

}  // namespace

ScriptMediator::ScriptMediator(const rt::Ref<ScriptPanel>& panel) : Mediator(NAME, panel), panel_(panel) {
  using Self = ScriptMediator;
  // SCRIPT_CON has to come before INIT_SCRIPT: onInitScript reads the container it brings once and
  // does not come back for it.
  listen(SceneEventType::SCRIPT_CON, {this, &Self::onScriptCon});
  listen(SceneEventType::INIT_SCRIPT, {this, &Self::onInitScript});
  listen(kGuideImageBack, {this, &Self::onGuideImage});
  listen(kPlotFileBack, {this, &Self::onPlotFile});
  listen(MainType::RETURN_FIGHT_PVE_OVER, {this, &Self::onFightOver});
  listen("UP_TITLE", {this, &Self::onRankPoints});
  listen(kRankPoints, {this, &Self::onRankPoints});
  listen(worldmap::WorldmapNote::SCENEMAP_CHANGE, {this, &Self::onMapChange});
  listen(worldmap::WorldmapNote::CURRENT_STAGE_TG, {this, &Self::onFirstClear});
  listen(worldmap::WorldmapNote::UI_WIN_VISIBLE, {this, &Self::onTrainingBarFull});
  listen(kSkillLit, {this, &Self::onSkillLit});
  listen(ActivityNote::CLOSED, {this, &Self::onActivityClose});
  listen(kHideTips, {this, &Self::onHideTips});
  listen(kWelcomeNote, {this, &Self::onShowWelcome});
}

// Holds the container weakly, so the mediator does not keep it alive; an empty list leaves the
// earlier container in place.
void ScriptMediator::onScriptCon(const rt::Notification& note) {
  if (note.body.isList() && !note.body.list().empty()) basePopCon_ = note.body[0].as<rt::Container>();
}

// ---- Start-up

void ScriptMediator::onInitScript(const rt::Notification& note) {
  // The type is tested first, so a note for another screen does not use up started_; after the
  // first SCENE note the exchange turns later ones away, and hooks and listeners are set once.
  if (note.type != MainType::SCENE || std::exchange(started_, true)) return;
  panel_->buildWindows();
  const auto plots = PlotHelper::getInstance();
  plots->plotWin = panel_->plotWin;
  plots->loadXML = {this, &ScriptMediator::loadXML};

  panel_->plotWin->requestLayout(ConfigVO::getSwcPath() + "Talkabout", ScriptPlotWin::kModule);
  panel_->guide->requestLayout(ConfigVO::getSwcPath() + "Poptip", ScriptUIWin::kModule);
  panel_->returnWin->requestLayout(ConfigVO::getSwcPath() + "StartReturn", ReturnWin::kModule);

  plots->hideMainMenu = {this, &ScriptMediator::hideMainMenu};
  plots->showMainMenu = {this, &ScriptMediator::showMainMenu};

  panel_->plotWin->setFEPflag = &sendMessage10145;
  panel_->guide->sendMessage10145 = &sendMessage10145;
  panel_->returnWin->sendMessage10145 = &sendMessage10145;
  panel_->returnWin->returnFun = &returnToTown;

  const auto request = ResVO::createResLoad(kGuideImage);
  const std::string arrow = ConfigVO::getCustomImagePath() + kGuideArrow;
  request->addFile(FileType::kImage, arrow + ".png", arrow);
  request->send();

  // onEffectsReady removes itself after one call. The two handlers of SCRIPT_COMPLETE_EVENT both
  // run for each end: a plot's end brings flag with rollBackID at its default, the guide's
  // roll-back step the other way round.
  panel_->on(ScriptEvent::SCRIPT_EFFECTINIT_EVENT, {this, &ScriptMediator::onEffectsReady});
  panel_->on(ScriptEvent::SCRIPT_COMPLETE_EVENT, {this, &ScriptMediator::onCompleteFlag});
  panel_->on(ScriptEvent::SCRIPT_COMPLETE_EVENT, {this, &ScriptMediator::onCompleteRollBack});

  // The guide's tips come when a level, a lost fight or a rank does, often with a window that opens at the same
  // moment or whose own action brings them. They stand over the main screen and beneath the pop-up windows, which
  // keep their controls, and over a stage's clear, which comes with the tip of its level; a press on the main bar
  // puts them away.
  const auto screen = ScenePanel::instance();
  // buildWindows has put the guide in the panel; here it gets its place: guideTipCon if there is a
  // ScenePanel, else the container from SCRIPT_CON. With neither it stays in the panel.
  if (const auto host = basePopCon_.lock()) {
    if (!screen) host->addChild(panel_->guide);
    host->setVisible(true);
  }
  if (screen) screen->guideTipCon->addChild(panel_->guide);
  panel_->guide->changeMap(role()->mapID());
}

// One image serves both the guide and PlotHelper; a failed load leaves both as they were.
void ScriptMediator::onGuideImage(const rt::Notification& note) {
  const auto request = note.body.as<ResVO>();
  const auto image = request && !request->fileList.empty() ? request->fileList.front()->image() : nullptr;
  if (!image) return rt::log("the guide's arrow did not load");
  panel_->guide->initBitmap(image);
  PlotHelper::getInstance()->initBitmap(image);
}

// ---- Plots

void ScriptMediator::loadXML(int scriptId) {
  // A newer call replaces an id that still waits, so at most one plot is held back. The id comes
  // in as a number, so clearing xmlName does not touch the one a caller read from it.
  xmlName.clear();
  panel_->plotWin->addWait();
  // With the clips not loaded, loadXML(12) leaves "12" in xmlName and starts their loading;
  // onEffectsReady or onActivityClose then calls loadXML(12) again, which this time requests
  // 12.xml.
  if (!effectInit) {
    xmlName = std::to_string(scriptId);
    return panel_->effectInited();
  }
  requestPlot(std::to_string(scriptId));
}

void ScriptMediator::requestPlot(const std::string& scriptId) {
  const auto request = ResVO::createResLoad(kPlotFile);
  request->addFile(FileType::kXml, ConfigVO::getScriptXmlPath() + scriptId + ".xml");
  request->send();
}

void ScriptMediator::onEffectsReady(ScriptEvent&) {
  effectInit = true;
  panel_->off(ScriptEvent::SCRIPT_EFFECTINIT_EVENT, {this, &ScriptMediator::onEffectsReady});
  if (role()->level() == 1) activityIsClose = true;
  if (activityIsClose) {
    if (!xmlName.empty()) loadXML(rt::toInt(xmlName));
  } else {
    // The activity window is still open: the wait clip goes, xmlName keeps the id, and
    // onActivityClose takes it up, which shows the clip again through loadXML.
    panel_->plotWin->removeWait();
  }
}

void ScriptMediator::onActivityClose(const rt::Notification&) {
  // Just the first closing counts. If the clips are still loading, the flag alone is set and
  // onEffectsReady starts the plot.
  if (std::exchange(activityIsClose, true)) return;
  if (effectInit && !xmlName.empty()) loadXML(rt::toInt(xmlName));
}

void ScriptMediator::onPlotFile(const rt::Notification& note) {
  // Comes before both ways out, since removeWait hides the whole window: after loadComplete it
  // could hide a plot that has begun.
  panel_->plotWin->removeWait();
  const auto request = note.body.as<ResVO>();
  const rt::Xml plot = request && !request->fileList.empty() ? request->fileList.front()->xml() : rt::Xml();
  // Without its file, or before the runner has its layout, the plot cannot play: the caller goes on, and no flag
  // marks it seen.
  if (!plot || !panel_->plotWin->isInit()) {
    rt::log("a plot could not play");
    return PlotHelper::getInstance()->completeScript();
  }
  PlotHelper::getInstance()->loadComplete(plot);
}

void ScriptMediator::onCompleteFlag(ScriptEvent& event) {
  rt::sendNotification(newmainmenu::MenuNote::FLAG_UNLOCKED, event.flag);
}

void ScriptMediator::onCompleteRollBack(ScriptEvent& event) { panel_->returnWin->checkTemp1(event.rollBackID); }

// ---- The main screen around a plot

void ScriptMediator::hideMainMenu() {
  // ScriptPlotWin calls this through PlotHelper in start, and showMainMenu in finish. The role
  // layer, the scene window's alpha and the guide are put back there; the removal of windows by
  // removeAll is not undone there.
  rt::sendNotification(MainType::MENU_ALL_HIDE);
  if (const auto scene = SceneUtils::gameScene()) scene->layerVisible(false, "role");
  rt::sendNotification(MainType::HIDE, {}, MainType::WARCRAFT_SMALL);
  if (const auto window = SceneUtils::gameSceneInstance()) window->go->setAlpha(0);
  PlotHelper::getInstance()->hideOrShowGuide(0);
  UILayoutManager::getInstance()->removeAll();
}

void ScriptMediator::showMainMenu() {
  rt::sendNotification(MainType::MENU_ALL_SHOW);
  const auto scene = SceneUtils::gameScene();
  if (scene) scene->layerVisible(true, "role");
  if (const auto window = SceneUtils::gameSceneInstance()) window->go->setAlpha(1);
  PlotHelper::getInstance()->hideOrShowGuide(1);
  if (!scene) return;
  if (BtnStateVO::HIDEBTNSATE() == 1) {
    scene->sceneRole()->startOSD();
  } else {
    scene->sceneRole()->stopOSD();
    scene->sceneRole()->removeOhterPlayer();
  }
}

// ---- Tips and prompts

void ScriptMediator::onFightOver(const rt::Notification& note) {
  const auto record = note.body.as<fight::MsgGameData>();
  // Tips come after a fight that was not won; a win or a note without a record brings none.
  if (!record || record->m_GameResult == fight::kWon) return;
  const auto guide = panel_->guide;
  if (!guide || !guide->isInit()) return;
  PlotHelper::getInstance()->hideOrShowGuide(1);
  guide->setVisible(true);
  const auto character = role();
  if (character->hasFlag(kDefeatFlag)) {
    for (const int tip : kDefeatTips) guide->showTip2(tip);
  }
  if (character->hasFlag(kBarFlag)) guide->showTip2(kBarTip);
  if (!character->hasFlag(kSkillFlag)) return;
  guide->showTip2(kSkillTip);
  const rt::Value fight = XMLHelper::findData("BattleSystem_BattleDataTemp", record->m_StageMonsterID);
  const std::string keySkill = fight.isNone() ? "" : rt::toText(fight["key_skill"]);
  // The last two digits of skillID are compared with key_skill: with key_skill "3", skillID 1203
  // gives 1203 % 100 = 3 and the tip keeps its text, while 1205 gives 5 and the key skill goes to
  // changeText with the partner.
  if (keySkill.empty() || character->skillID() % 100 == rt::toInt(keySkill)) return;
  guide->choosepPopTipIndex();
  guide->changeText(keySkill, character->partnerID());
}

void ScriptMediator::onRankPoints(const rt::Notification&) {
  if (DataHelper::checkRankUpgrade()) panel_->guide->showTip2(kTitleTip);
}

void ScriptMediator::onMapChange(const rt::Notification& note) {
  // Kept even when there is no guide yet; onInitScript gives a new guide its map from the role.
  mapID = rt::toInt(note.body);
  if (panel_->guide) panel_->guide->changeMap(mapID);
}

void ScriptMediator::onFirstClear(const rt::Notification& note) {
  const int stage = rt::toInt(note.body[0]);
  // The body is a list of stage, mapID and type. When checkTemp2 returns true for the stage, the
  // world map is not opened.
  if (panel_->returnWin && panel_->returnWin->checkTemp2(stage)) return;
  rt::ValueMap place;
  place["mapID"] = note.body[1];
  place["type"] = note.body[2];
  rt::sendNotification(MainType::SHOW, rt::Value(std::move(place)), MainType::WORLD_MAP);
}

void ScriptMediator::onTrainingBarFull(const rt::Notification&) {
  const auto guide = panel_->guide;
  if (!guide || guide->isShowing() || !role()->hasFlag(kBarFlag)) return;
  PlotHelper::getInstance()->hideOrShowGuide(1);
  guide->showTip2(kBarTip);
}

void ScriptMediator::onSkillLit(const rt::Notification&) {
  const auto guide = panel_->guide;
  if (!guide || !role()->hasFlag(kSkillFlag)) return;
  PlotHelper::getInstance()->hideOrShowGuide(1);
  guide->showTip2(kSkillTip);
  guide->choosepPopTipIndex();
}

void ScriptMediator::onHideTips(const rt::Notification&) {
  if (panel_->guide) panel_->guide->hideTip();
}

void ScriptMediator::onShowWelcome(const rt::Notification&) {
  const auto welcome = panel_->welcome;
  if (!welcome) return;
  // The first note shows nothing from here but asks for the layout; once isInit() is true, later
  // notes show the window directly.
  if (welcome->isInit()) return welcome->show();
  welcome->requestLayout(NewWelcome::kLayout, "");
}

}  // namespace kesra::script
