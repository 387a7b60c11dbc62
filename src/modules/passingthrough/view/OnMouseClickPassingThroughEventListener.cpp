/*
 * Routes a click on the challenge window to its action by comparing the clicked widget with the
 * window's own. Paging and choosing a stage change the shared state, redraw the window and then
 * ask the server for data, which comes back through the proxy. Fighting and watching a replay hide
 * the window. A reset is sent once the player has confirmed its price.
 */
#include "modules/passingthrough/view/OnMouseClickPassingThroughEventListener.h"

#include <fmt/format.h>

#include "data/model/MainType.h"
#include "data/model/role/CMD_MSG_ROLE_DATA.h"
#include "data/utils/XMLHelper.h"
#include "engine/display/Button.h"
#include "engine/text/TextField.h"
#include "mdata/Core.h"
#include "mdata/Message.h"
#include "modules/fight/model/FightNote.h"
#include "modules/passingthrough/model/ChallengeTables.h"
#include "modules/passingthrough/model/PassingThroughNote.h"
#include "modules/passingthrough/model/PassingThroughVO.h"
#include "modules/passingthrough/view/PassingThroughPanel.h"
#include "modules/passingthrough/view/PassingThroughWnd.h"
#include "modules/worldmap/model/WorldmapUtils.h"
#include "runtime/display/InputEvents.h"
#include "ui/utils/ConstString.h"
#include "ui/utils/InfoText.h"
#include "ui/win/AlertBox.h"
#include "world/scene/GameScene.h"
#include "world/scene/SceneUtils.h"
#include "world/scene/layer/SceneRole.h"

namespace kesra::passingthrough {

using Clicks = OnMouseClickPassingThroughEventListener;

Clicks::OnMouseClickPassingThroughEventListener(const rt::Ref<PassingThroughPanel>& panel,
                                                rt::Ref<PassingThroughVO> state)
    : BasicEventListener(panel, rt::Click), panel_(panel), state_(std::move(state)) {}

// Asks the panel each time instead of keeping the window, because opening the challenge again
// replaces it.
rt::Ref<PassingThroughWnd> Clicks::window() const { return panel_->builtWnd(); }

void Clicks::handle(rt::Event& event) {
  const auto page = window();
  // The actions below use window() without testing it again, so they rely on this check.
  if (!page) return;
  const auto clicked = event.target();

  if (clicked == page->m_close) return rt::sendNotification(PassingThroughNote::CLOSE);
  if (clicked == page->m_neiRong_shangYiZhangBtn) return pageUpDown(false);
  if (clicked == page->m_neiRong_xiaYiZhangBtn) return pageUpDown(true);
  if (clicked == page->m_neiRong_tiaoZhanBtn) return gotoStageFight();
  if (clicked == page->m_neiRong_resetBtn) return resetStage();
  if (clicked == page->m_neiRong_allReset) return resetChapter();
  if (clicked == page->m_neiRong_weaponTiaoZhuan || clicked == page->m_neiRong_lookWeapon) {
    return rt::sendNotification(MainType::SHOW, {}, MainType::TREASURE);
  }
  for (int slot = 0; slot < std::ssize(page->m_neiRong_tiaozhan); ++slot) {
    // The position of the cell is also the index of its stage in the rows last drawn.
    if (clicked == page->m_neiRong_tiaozhan[slot].cell) return onSelectStage(slot);
  }
  onRecordClick(clicked);
}

void Clicks::onRecordClick(const rt::Ref<rt::EventTarget>& clicked) {
  const auto record = state_->record();
  // Until the server has sent the selected stage's record, neither plate reacts.
  if (!record) return;
  const auto page = window();
  for (const auto& [plate, clear] : {std::pair(page->m_neiRong_bestKill, record->bestPass),
                                     std::pair(page->m_neiRong_firstKill, record->firstPass)}) {
    if (clicked == plate.lookFight) lookStageFight(clear);
    if (clicked == plate.nameText) popupMenu(clear);
  }
}

// Choosing

void Clicks::pageUpDown(bool toNext) {
  // There is no page before index 0 and none after the last chapter.
  if (toNext ? !state_->hasNextChapter() : state_->m_CurrChapterIndex <= 0) return;
  // Called while the window still shows the old chapter; the index changes after it.
  window()->playPageEffect(toNext);
  state_->m_CurrChapterIndex += toNext ? 1 : -1;
  // Comes after the index change, so that the stage is chosen from the new chapter, and before the
  // redraw, which then shows that choice.
  window()->selectBestStage(*state_);
  window()->redraw(*state_);
  // Progress already held is used again. The clears are asked for at every turn, since other
  // players can change them.
  if (!state_->progress()) requestProgress(state_->chapterID());
  requestClears(state_->m_CurrSelectedStageID);
}

void Clicks::onSelectStage(int slot) {
  const int stageID = state_->stageInSlot(slot);
  // Ignores an empty slot, the stage that is already selected, and a stage without an entry in the
  // progress, which is not open yet.
  if (stageID == 0 || stageID == state_->m_CurrSelectedStageID || !state_->entryOf(stageID)) return;
  state_->m_CurrSelectedStageID = stageID;
  window()->redraw(*state_);
  requestClears(stageID);
}

// Fighting

void Clicks::gotoStageFight() {
  const int stageID = state_->m_CurrSelectedStageID, chapterID = state_->chapterID();
  const rt::Value stage = ChallengeTables::stageTemp(stageID);
  if (!state_->chapter() || !stage) return;
  // Level is tested before vigour, so a character short of both is told about the level.
  if (!ChallengeTables::isStageUnlocked(stageID)) {
    DisplayHelper::showInfoTxt(fmt::format("需要等级{}", ChallengeTables::getStageLevel(stageID)));
    return;
  }
  if (rt::toInt(stage["Vigor_Cost"]) > role()->vigour()) {
    DisplayHelper::showInfoTxt("活力值不足");
    return;
  }

  // Hidden, not closed: the mediator shows the same window again once the player is home from the
  // fight.
  window()->setVisible(false);
  // Runs as the callback of the send below. The ids are captured by value, because selection and
  // chapter may have changed by then.
  const auto enter = [stageID, chapterID] {
    role()->mapID = chapterID;
    worldmap::WorldmapUtils::enterStage(stageID, chapterID);
  };
  Core::msg().send(worldmap::M10122::create(chapterID), {this, enter});
}

// Resetting

void Clicks::resetStage() {
  const int stageID = state_->m_CurrSelectedStageID;
  // A single stage goes out as a list of one, so both kinds of reset share one request.
  if (ChallengeTables::stageInfo(stageID)) offerReset(window()->getCurrResetCost(), ResetType::Stage, {stageID});
}

void Clicks::resetChapter() {
  std::vector<int> stageIDs;
  // Takes the ids from the table, not from the progress, so stages that have not been cleared are
  // listed too.
  for (const rt::Value& row : ChallengeTables::stageRowsOf(state_->chapterID())) {
    stageIDs.push_back(rt::toInt(row["Stage_ID"]));
  }
  offerReset(window()->getCurrResetAllCost(), ResetType::Chapter, std::move(stageIDs));
}

void Clicks::offerReset(int price, ResetType type, std::vector<int> stageIDs) {
  // A price of 0 ends the matter without a question or a message.
  if (!state_->chapter() || price == 0) return;
  // Both kinds of gold count together: 20 gold and 30 giftGold cover a price of 50. Silver does
  // not count.
  if (role()->gold() + role()->giftGold() < price) {
    DisplayHelper::showInfoTxt(ConstString::noTelm);
    return;
  }

  // Built before the question is asked and held by the callback, so that OK sends the chapter and
  // stages the question was about, even if the state has moved on meanwhile.
  const auto request = rt::make<Msg10309ResetStageMessageVO>(state_->chapterID(), type, std::move(stageIDs));
  const auto onAnswer = [request](int answer) {
    // With another answer the request is simply dropped.
    if (answer == AlertBoxVO::kOk) request->send();
  };
  const bool isChapter = type == ResetType::Chapter;
  const std::string text =
      fmt::format("你确定要花费{}{}", price, isChapter ? "金币来重置本章节吗？" : "金币来重置本关吗？");
  AlertBoxVO question("温馨提示", text, {this, onAnswer});
  question.uniqueflag = isChapter ? "resetAllCost" : "resetCost";
  AlertBox::show(question);
}

// The records

void Clicks::lookStageFight(const StageClear& clear) {
  // Without a row for the stage the scene stays as it is, and the replay starts all the same.
  if (const rt::Value stage = ChallengeTables::stageInfo(state_->m_CurrSelectedStageID)) {
    const auto scene = SceneUtils::gameScene();
    if (const int sceneID = rt::toInt(stage["Scene_ID"]); sceneID != 0) scene->updateSeneById(sceneID);
    scene->sceneRole()->stopOSD();
    // The mediator turns this layer on again when the player is back home.
    scene->layerVisible(false, "role");
  }
  window()->setVisible(false);
  rt::sendNotification(fight::FightNote::PASSING_THROUGH_REPLAY_START,
                       rt::ValueMap{{"fightID", std::to_string(clear.fightID)}});
}

void Clicks::popupMenu(const StageClear& clear) {
  const auto& holder = clear.character;
  // There is no menu for a stage that nobody has cleared, nor for a holder whose id equals
  // getRoleID().
  if (!holder || holder->roleId == XMLHelper::getRoleID()) return;
  const rt::ValueMap menu{{"id", holder->roleId},
                          {"name", holder->roleName},
                          {"quality", holder->quality},
                          {"pt", rt::Value::of(rt::Point{panel_->mouseX(), panel_->mouseY()})},
                          {"type", 1}};
  rt::sendNotification(MainType::SHOW, menu, MainType::INTERACITON);
}

}  // namespace kesra::passingthrough
