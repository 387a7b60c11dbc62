/*
 * Draws the chapter's side of the page: stage slots, page buttons, drops and background.
 * updateCurrChapterStageList stores the chapter's ordered rows in the state before it draws,
 * because drawSlot reads them from there. updateChapterReward fills the drop slots and sees to it
 * that revealPanel is called with or without a background picture. selectBestStage only changes
 * the selected stage in the state, so the slots show its choice when they are drawn after it.
 */
#include "modules/passingthrough/view/executor/PassingThroughWndUpdateStageListExecutor.h"

#include "data/model/goods/GoodDataVO.h"
#include "data/model/goods/GoodsVO.h"
#include "data/utils/ConfigVO.h"
#include "data/utils/XMLHelper.h"
#include "engine/display/Button.h"
#include "engine/display/StateImage.h"
#include "modules/passingthrough/model/ChallengeTables.h"
#include "modules/passingthrough/model/PassingThroughVO.h"
#include "modules/passingthrough/view/executor/PageDrawing.h"
#include "runtime/core/Text.h"
#include "ui/custom/AutoAddListener.h"
#include "ui/icon/AddGoodsIconHelper.h"
#include "ui/tips/BagTipsWin.h"
#include "ui/tips/TipsVO.h"

namespace kesra::passingthrough {
namespace {

// The values are passed to guanKaImage as state numbers, so their order must match the order of
// its pictures.
enum SlotFrame : int { kOpenFrame, kSelectedFrame, kClosedFrame };

constexpr rt::Point kPortraitPlace{14, 14};

// clang-format off
constexpr rt::ColorMatrixFilter kGrey{{0.2229, 0.7175, 0.0595, 0, 0,
                                       0.2229, 0.7175, 0.0595, 0, 0,
                                       0.2229, 0.7175, 0.0595, 0, 0,
                                       0,      0,      0,      1, 0}};
// clang-format on

void clearSlotPictures(const PassingThroughWnd::StageSlot& slot) {
  clearPicture(slot.headIconBg);
  clearPicture(slot.iconHead);
}

// A slot without a stage, or whose stage has no entry, is drawn closed and loses the pictures of
// an earlier chapter. The other slots show the selected or the open frame.
void drawSlot(const PassingThroughWnd::StageSlot& slot, int index, const PassingThroughVO& state) {
  const int stageID = state.stageInSlot(index);
  const auto entry = stageID != 0 ? state.entryOf(stageID) : std::nullopt;
  slot.diJiGuanTxt->selectState(index);
  slot.imageKO->setVisible(entry && entry->passedNum > 0);
  if (!entry) {
    slot.guanKaImage->selectState(int{kClosedFrame});
    return clearSlotPictures(slot);
  }

  // The row is found by the slot's own index, so m_CurrStageListInfo must already hold the rows of
  // the chapter being drawn.
  const rt::Value& row = state.m_CurrStageListInfo.at(index);
  slot.guanKaImage->selectState(int{stageID == state.m_CurrSelectedStageID ? kSelectedFrame : kOpenFrame});
  showPicture(slot.headIconBg, ConfigVO::getPTStageBGPath(), row["Picture2"]);
  if (namesPicture(row["Picture3"])) {
    showPicture(slot.iconHead, ConfigVO::getIcon92Path(), row["Picture3"]);
  } else {
    clearPicture(slot.iconHead);
  }
  slot.iconHead->setPosition(kPortraitPlace);

  // A stage that awaits its reset is greyed. The empty list in the other case matters too: it
  // takes off the grey that an earlier drawing left on the same widgets.
  const rt::Filters filters = state.progress()->awaitsReset(stageID) ? rt::Filters{kGrey} : rt::Filters{};
  slot.headIconBg->setFilters(filters);
  slot.iconHead->setFilters(filters);
}

// Empties a drop slot for reuse and removes the tip tied to it, which would otherwise outlive its
// icon. The children are copied into a vector first, so that destroying one cannot disturb the
// walk.
void emptyDropSlot(const rt::Ref<Graph>& slot) {
  for (const auto& child : std::vector(slot->children())) AutoAddListener::destoryDisplay(child);
  if (const auto& tips = TipsVO::getInstance()->bagTipsWin) tips->removeTip(slot);
}

}  // namespace

void PassingThroughWndUpdateStageListExecutor::updateCurrChapterStageList(PassingThroughVO& state) {
  if (!state.chapter() || window_->m_neiRong_tiaozhan.empty()) return;
  state.m_CurrStageListInfo = ChallengeTables::orderedStagesOf(state.chapterID());

  const auto progress = state.progress();
  window_->m_neiRong_shangYiZhangBtn->setVisible(state.m_CurrChapterIndex > 0);
  // Going back needs only an index above 0. Going on needs a next chapter and also progress that
  // counts all stages of this one as passed.
  window_->m_neiRong_xiaYiZhangBtn->setVisible(state.hasNextChapter() && progress && progress->isAllStagePassed());
  for (int index = 0; const auto& slot : window_->m_neiRong_tiaozhan) drawSlot(slot, index++, state);
}

void PassingThroughWndUpdateStageListExecutor::updateChapterReward(const PassingThroughVO& state) {
  const rt::Value chapter = state.chapter();
  if (chapter) showDrops(state.chapterID());

  // With a picture, revealPanel is handed to showPicture as the callback. Without one there is
  // nothing to wait for, so it is called at once; otherwise the panel would stay hidden.
  if (namesPicture(chapter["Background_Name"])) {
    showPicture(window_->m_neiRong_background, ConfigVO::getPTChapterBGPath(), chapter["Background_Name"],
                {this, &PassingThroughWndUpdateStageListExecutor::revealPanel});
  } else {
    clearPicture(window_->m_neiRong_background);
    revealPanel();
  }
}

void PassingThroughWndUpdateStageListExecutor::showDrops(int chapterID) {
  const rt::Value drops = XMLHelper::findDataByKey("BattleSystem_InstanceMessage", {"Chapter_ID"}, {chapterID});
  if (!drops) return;
  // The column lists item ids parted by commas, one for each slot from the left. With three slots
  // and "501,0", slot 0 gets item 501 while slots 1 and 2 end up empty, the one for its 0 and the
  // other for lack of an entry. Ids beyond the last slot are not shown.
  const auto items = rt::text::split(rt::toText(drops["Item_Bouns"]), ",");
  for (std::size_t index = 0; index < window_->m_neiRong_itemIcon.size(); ++index) {
    const auto& slot = window_->m_neiRong_itemIcon[index];
    emptyDropSlot(slot);
    const int itemID = index < items.size() ? rt::toInt(items[index]) : 0;
    if (itemID == 0) continue;
    AddGoodsIconHelper::getInstance()->addGoodsIcon(slot, GoodsVO::idTransformationGoods(itemID), {}, /*isTips=*/true);
  }
}

/// The panel is hidden from the opening on, so that the page appears together with its background.
void PassingThroughWndUpdateStageListExecutor::revealPanel() {
  // Also runs as a picture callback, at which time the window may have no parent, hence both
  // checks.
  if (window_ && window_->parent()) window_->parent()->setVisible(true);
}

void PassingThroughWndUpdateStageListExecutor::selectBestStage(PassingThroughVO& state) {
  if (!state.progress()) return;
  const auto stages = ChallengeTables::orderedStagesOf(state.chapterID());
  // The first stage is the fallback, and 0 stands for a chapter without stages.
  state.m_CurrSelectedStageID = stages.empty() ? 0 : rt::toInt(stages.front()["Stage_ID"]);
  for (const rt::Value& stage : stages) {
    const int stageID = rt::toInt(stage["Stage_ID"]);
    // Later matches overwrite earlier ones, so the last stage in order that has an entry and is
    // unlocked wins. Of stages 11, 12 and 13 with only 11 and 12 qualifying, 12 is selected.
    if (state.entryOf(stageID) && ChallengeTables::isStageUnlocked(stageID)) state.m_CurrSelectedStageID = stageID;
  }
}

void PassingThroughWndUpdateStageListExecutor::release() {
  Executor::release();
  for (const auto& slot : window_->m_neiRong_tiaozhan) clearSlotPictures(slot);
  for (const auto& slot : window_->m_neiRong_itemIcon) emptyDropSlot(slot);
  clearPicture(window_->m_neiRong_background);
}

}  // namespace kesra::passingthrough
