/*
 * Attaches tips to the chests and buttons and works out the reset prices that two of them quote.
 * Once the widgets are bound, onWindowReady() adds the tips and reads the VIP row; each
 * updateCurrStageTips() then rewrites the texts and both costs. The window's cost getters return
 * these stored numbers, so tip and getter agree.
 */
#include "modules/passingthrough/view/executor/PassingThroughWndTipsExecutor.h"

#include <fmt/format.h>

#include "data/model/vo/sheetvo/VipSheets.h"
#include "data/utils/XMLHelper.h"
#include "engine/display/Button.h"
#include "modules/passingthrough/model/ChallengeTables.h"
#include "modules/passingthrough/model/PassingThroughVO.h"
#include "modules/passingthrough/view/PassingThroughEvent.h"
#include "ui/tips/TipsHelper.h"

namespace kesra::passingthrough {

PassingThroughWndTipsExecutor::PassingThroughWndTipsExecutor(const rt::Ref<PassingThroughWnd>& window)
    : Executor(window) {
  window->on(PassingThroughEvent::EVENT_LOAD_AND_INIT_WND_OK, {this, &PassingThroughWndTipsExecutor::onWindowReady});
}

// Adding and removing both go through this list, so a control with a new tip has to be entered
// here. It reads the window's fields, which are set only after binding.
std::vector<rt::Ref<Button>> PassingThroughWndTipsExecutor::controls() const {
  return {window_->m_neiRong_bestKill.baoXiang, window_->m_neiRong_firstKill.baoXiang, window_->m_neiRong_allReset,
          window_->m_neiRong_resetBtn, window_->m_neiRong_tiaoZhanBtn};
}

void PassingThroughWndTipsExecutor::onWindowReady() {
  for (const auto& control : controls()) TipsHelper::addTips(control);
  vip_ = XMLHelper::getVipConfig(XMLHelper::getRoleVIPlevel());
}

void PassingThroughWndTipsExecutor::updateCurrStageTips(const PassingThroughVO& state) {
  // Without a row for the stage, these three tips keep their former text, but the reset prices
  // below are still renewed.
  if (const rt::Value stage = ChallengeTables::stageTemp(state.m_CurrSelectedStageID)) {
    TipsHelper::setBonusTips(window_->m_neiRong_firstKill.baoXiang, rt::toText(stage["FirstFightBonus"]));
    TipsHelper::setBonusTips(window_->m_neiRong_bestKill.baoXiang, rt::toText(stage["BestFightBonus"]));
    TipsHelper::setTips(window_->m_neiRong_tiaoZhanBtn,
                        {"挑战一次消耗 " + rt::toText(stage["Vigor_Cost"]) + "点活力值"});
  }
  quoteStageReset(state);
  quoteChapterReset(state);
}

std::optional<int> PassingThroughWndTipsExecutor::resetPrice(const PassingThroughVO& state, int stageID) const {
  const auto entry = state.entryOf(stageID);
  // With a limit of 3, a stage reset twice may be reset once more, and one reset three times gives
  // none. Before onWindowReady() there is no VIP row, so the answer is none as well.
  if (!entry || !vip_ || vip_->ThroughTrials_CountLimit <= entry->resetNum()) return std::nullopt;
  // The price rows are looked up by the number of the coming reset: after two resets, row 3
  // applies. A missing row also means no price.
  const rt::Value cost = ChallengeTables::resetCostRow(entry->resetNum() + 1);
  return cost ? std::optional(rt::toInt(cost["Price"])) : std::nullopt;
}

void PassingThroughWndTipsExecutor::quoteStageReset(const PassingThroughVO& state) {
  const auto price = resetPrice(state, state.m_CurrSelectedStageID);
  // The getter can't express "none", so it reports 0 for a stage without a price.
  resetCost_ = price.value_or(0);
  TipsHelper::setTips(window_->m_neiRong_resetBtn,
                      {price ? fmt::format("消耗{}金币重置本关", *price) : "今日本关重置次数已用完。"});
}

void PassingThroughWndTipsExecutor::quoteChapterReset(const PassingThroughVO& state) {
  resetAllCost_ = 0;
  if (const auto progress = state.progress()) {
    // Each listed stage adds the price of its next reset only: prices of 10, 20 and none make 30.
    for (const int stageID : progress->currPassedStageList) resetAllCost_ += resetPrice(state, stageID).value_or(0);
  }
  // A total of 0, which also results when there is no progress, hides the button.
  window_->m_neiRong_allReset->setVisible(resetAllCost_ != 0);
  TipsHelper::setTips(window_->m_neiRong_allReset,
                      {fmt::format("消耗{}金币重置本章节当前可重置的所有关卡", resetAllCost_)});
}

void PassingThroughWndTipsExecutor::release() {
  Executor::release();
  for (const auto& control : controls()) TipsHelper::removeTips(control);
}

}  // namespace kesra::passingthrough
