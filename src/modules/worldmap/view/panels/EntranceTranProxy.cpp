/*
 * Runs the instance mode of a map's entrance. A showing, a change of difficulty or a finished
 * reset leads to updateEntranceTranPanel, which locks the panel down and requests the map's
 * progress; showProgress then settles the difficulty, writes the counts and decides which buttons
 * appear. The stage type and the progress live in the shared worldmap state, where the click
 * handlers and the entrance frame read them.
 */
#include "modules/worldmap/view/panels/EntranceTranProxy.h"

#include <fmt/format.h>

#include "data/model/idle/OnHookDataVO.h"
#include "data/model/role/CMD_MSG_ROLE_DATA.h"
#include "data/model/vo/sheetvo/StageSheets.h"
#include "data/model/vo/sheetvo/VipSheets.h"
#include "data/utils/XMLHelper.h"
#include "engine/display/Button.h"
#include "engine/display/ToggleButton.h"
#include "engine/text/TextField.h"
#include "modules/worldmap/model/WorldmapNote.h"
#include "modules/worldmap/view/WorldmapWin.h"
#include "modules/worldmap/view/panels/EntranceProxy.h"
#include "runtime/display/InputEvents.h"
#include "ui/story/PlotHelper.h"
#include "ui/tips/AddTipsHelp.h"
#include "ui/tips/BagTipsWin.h"
#include "ui/tips/TipsVO.h"
#include "ui/win/AlertBox.h"
#include "world/scene/WorldmapHooks.h"

namespace kesra::worldmap {
namespace {

constexpr int kResetCostSystem = 11;
constexpr char kResetQuestionFlag[] = "2467608598346991";
// The opening of both the reset tip and the reset question; a price text follows it directly.
constexpr char kNoFreeResets[] = "副本免费重置次数为 0 ，";

// The resets of a day.
int freeResets() { return XMLHelper::getMaxHangUp()->Instance_Count; }
// Depends on the player's VIP level, so the day's total can change with it.
int resetsForSale() { return XMLHelper::getVipConfig(role()->VIPlevel())->HangOn_Max; }

/// What the day's n-th bought reset costs, in words; empty when it has no price.
std::string resetPriceText(int purchase) {
  std::string text;
  for (const auto& cost : XMLHelper::getPressCostConfig(kResetCostSystem)) {
    // The purchase number must equal MinTime exactly: purchase 3 finds no price if the rows hold
    // only 1 and 2. Should several rows match, the last one counts.
    if (cost->MinTime == purchase) text = fmt::format("需要花费 {} 金币，才能重置!", cost->Price);
  }
  return text;
}

int difficultyOf(int stageID) { return WorldmapUtils::getStageTemp(stageID)->Instance_Difficulty; }

// False also when the map has no stage of normal difficulty.
bool isNormalCleared(const std::vector<int>& instanceStages) {
  const auto normal = std::ranges::find(instanceStages, int{StageType::kNormal}, &difficultyOf);
  return normal != instanceStages.end() && WorldmapUtils::getTGCount(*normal) > 0;
}

}  // namespace

rt::Ref<EntranceTranProxy> EntranceTranProxy::getInstance() { return &rt::instance<EntranceTranProxy>(); }

void EntranceTranProxy::setUI(const LayoutDic& dic) {
  entranceRepeatGraph_ = dic.get<Graph>("entrance.repeatMode");
  group_ = {entranceRepeatGraph_};

  const auto panel = dic.sub("entrance.repeatMode");
  monstersText_ = panel->get<TextField>("tipInfo.frequency");
  resetsText_ = panel->get<TextField>("tipInfo.enter_Number");
  normal_ = panel->get<ToggleButton>("tipInfo.normal");
  hard_ = panel->get<ToggleButton>("tipInfo.diffrent");
  reset_ = panel->get<Button>("refresh");
  enter_ = panel->get<Button>("enter_repeat");
  idleFight_ = panel->get<Button>("auto");

  normal_->on(rt::Click, {this, [this] { selectModel(StageType::kNormal); }});
  hard_->on(rt::Click, {this, [this] { selectModel(StageType::kHard); }});
  reset_->on(rt::Click, {this, &EntranceTranProxy::onReset});
  enter_->on(rt::Click, {this, &EntranceTranProxy::onEnter});
  idleFight_->on(rt::Click, {this, &EntranceTranProxy::onIdleFight});
}

void EntranceTranProxy::setVisible(bool visible) {
  BaseProxy::setVisible(visible);
  if (!visible) return PlotHelper::getInstance()->removeGuide(WorldmapView::ENTRANCE_TRAN);
  int& type = WorldmapUtils::state()->selectStageType;
  // Coming from the story tab, the type has no meaning here and becomes normal; a hard choice made
  // earlier is kept.
  if (type == StageType::kStory) type = StageType::kNormal;
  updateEntranceTranPanel();
}

void EntranceTranProxy::selectModel(int type) {
  WorldmapUtils::state()->selectStageType = type;
  updateEntranceTranPanel();
  // Lists the new difficulty's drops at once, without waiting for the progress. showProgress asks
  // again, because settling may change the type.
  EntranceProxy::getInstance()->updateDropOutItem();
}

void EntranceTranProxy::updateEntranceTranPanel() {
  // Until the answer arrives only the normal toggle is open, and as the chosen one it can't be
  // clicked either. settleDifficulty opens more where the progress permits.
  setToggles(StageType::kNormal, StageType::kNormal);
  // Until the answer is in, the progress at hand may be that of another map.
  for (const auto& button : {reset_, enter_, idleFight_}) button->setVisible(false);
  WorldmapUtils::updateTranData(role()->mapID(), {this, &EntranceTranProxy::showProgress});
}

void EntranceTranProxy::showProgress() {
  // The player may have gone over to the story tab meanwhile.
  if (!visible()) return;
  M20274& run = WorldmapUtils::state()->tranData.value();
  // Must come before the drops are refreshed below, since it may rewrite the selected stage type.
  settleDifficulty(run);
  const auto instance = WorldmapUtils::selectedInstance();
  if (!instance) return;

  // resetNum counts resets already used: with 1 free and 3 for sale, two used ones read "2 / 4".
  const int resets = freeResets() + resetsForSale();
  monstersText_->setText(fmt::format("{}/{}", run.nowMonster, instance->Monster_Wave));
  resetsText_->setText(fmt::format("{} / {}", run.resetNum, resets));
  // Written into the shared progress, where onIdleFight picks it up. A stage missing from
  // stageInfo gets 0, which keeps the idle fight button hidden.
  run.allowMonster = run.stageInfo.contains(instance->Stage_ID) ? run.stageInfo.at(instance->Stage_ID) : 0;

  // With 10 waves and resets left: at wave 0 a player can enter but has nothing to reset; at wave
  // 4 with 7 allowed all three buttons show; at wave 10 entering is over and a reset remains.
  enter_->setVisible(run.nowMonster != instance->Monster_Wave);
  reset_->setVisible(run.resetNum != resets && run.nowMonster != 0);
  idleFight_->setVisible(run.nowMonster < run.allowMonster);
  // Follows the lines above because it reads whether the reset button is visible.
  updateResetTip(run.resetNum);
  EntranceProxy::getInstance()->updateDropOutItem();
}

void EntranceTranProxy::settleDifficulty(const M20274& run) {
  int& type = WorldmapUtils::state()->selectStageType;
  const std::vector<int> stages = WorldmapUtils::getMapTranID(role()->mapID());
  // A lone stage counts as normal, and the toggles stay as updateEntranceTranPanel set them.
  if (stages.size() == 1) type = StageType::kNormal;
  if (stages.size() != 2) return;

  // The hard stage opens once the normal one is cleared; before that, a hard choice carried over
  // is turned back to normal.
  if (isNormalCleared(stages)) {
    setToggles(kEither, type);
  } else {
    type = StageType::kNormal;
  }

  // A run under way overrides the choice. If normal is selected but the run stands at wave 3 of
  // the hard stage, only the hard toggle stays open and the type becomes hard.
  if (run.stageID <= 0 || run.nowMonster <= 0) return;
  const int running = difficultyOf(run.stageID);
  if (running != StageType::kNormal && running != StageType::kHard) return;
  setToggles(running, running);
  type = running;
}

// `only` names the difficulty left open, or kEither for both; `chosen` is the one shown as
// selected. With kEither and normal chosen, just the hard toggle takes clicks; with hard for both
// arguments, neither does.
void EntranceTranProxy::setToggles(int only, int chosen) {
  for (const auto& [toggle, difficulty] : {std::pair{normal_, StageType::kNormal}, {hard_, StageType::kHard}}) {
    const bool open = only == kEither || only == difficulty;
    const bool clickable = open && chosen != difficulty;
    toggle->setDisabled(!open);
    if (open) chosen == difficulty ? toggle->select() : toggle->unselect();
    toggle->setMouseEnabled(clickable);
    toggle->setMouseChildren(clickable);
  }
}

void EntranceTranProxy::updateResetTip(int resetsUsed) {
  const auto tips = TipsVO::getInstance()->bagTipsWin;
  tips->removeTip(reset_);
  // The number of the next reset among the bought ones. With 2 free resets, 1 used gives 0, still
  // free and without a tip, while 3 used gives 2, the second purchase.
  const int purchase = resetsUsed - freeResets() + 1;
  const std::string price = purchase < 1 || !reset_->visible() ? std::string() : resetPriceText(purchase);
  // Also puts away a tip that may be on the screen with the old price.
  if (price.empty()) return tips->visibleTips(false);
  AddTipsHelp::getInstance()->addTips(reset_, {kNoFreeResets, price});
}

// The three buttons show only once the progress and the instance's row are at hand.

void EntranceTranProxy::onEnter() {
  // The stage is looked up before the map is hidden, and the map is hidden before the stage is
  // entered.
  const int stageID = WorldmapUtils::selectedInstance()->Stage_ID;
  WorldmapUtils::hide();
  WorldmapUtils::enterStage(stageID, role()->mapID());
}

void EntranceTranProxy::onIdleFight() {
  const auto row = WorldmapUtils::selectedInstance();
  const M20274& run = WorldmapUtils::state()->tranData.value();
  // Copies the progress as it stands now, so the idle fight request carries its own figures and
  // later answers don't alter them.
  const auto progress = rt::make<OnHookInstance>();
  progress->mapID = run.mapID;
  progress->resetNum = run.resetNum;
  progress->allowMonster = run.allowMonster;
  progress->nowMonster = run.nowMonster;
  progress->data = row;

  const auto request = rt::make<OnHookDataVO>(row->Stage_ID, OnHookDataVO::kInstance);
  request->SetTS(progress);
  rt::sendNotification(WorldmapNote::ON_HOOK_PANEL_SHOW, request);
  WorldmapUtils::state()->worldmapWin->visibleModel(View::EntranceTran, false);
}

void EntranceTranProxy::onReset() {
  const int used = WorldmapUtils::state()->tranData.value().resetNum;
  // The day's first reset goes out without a question; a later one is sent only when the player
  // answers OK.
  if (used == 0) return sendReset();
  if (used > resetsForSale()) return;

  const std::string price = resetPriceText(used);
  const auto answered = [this](int answer) {
    if (answer == AlertBoxVO::kOk) sendReset();
  };
  // Without a price row for this reset, the question says only that it costs gold.
  AlertBoxVO question("副本重置提示",
                      price.empty() ? "副本免费重置次数为 0 ，需要花费金币，才能重置!" : kNoFreeResets + price,
                      {this, answered});
  question.uniqueflag = kResetQuestionFlag;
  AlertBox::show(question);
}

void EntranceTranProxy::sendReset() {
  // Once the reset is answered the panel requests the progress anew, which hides the buttons until
  // the fresh counts are in.
  WorldmapUtils::resetTran(role()->mapID(), {this, &EntranceTranProxy::updateEntranceTranPanel});
}

}  // namespace kesra::worldmap
