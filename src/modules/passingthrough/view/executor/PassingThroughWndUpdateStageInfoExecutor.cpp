/*
 * Redraws the part of the page that depends on the selected stage. updateStageInfo reads the
 * stage's row, progress and record from the state, sets the two buttons, and hands the clears to
 * showClear and the row to showNames. release empties the name pictures again.
 */
#include "modules/passingthrough/view/executor/PassingThroughWndUpdateStageInfoExecutor.h"

#include "data/utils/ConfigVO.h"
#include "data/utils/XMLHelper.h"
#include "engine/display/Button.h"
#include "engine/text/TextField.h"
#include "modules/passingthrough/model/ChallengeTables.h"
#include "modules/passingthrough/model/PassingThroughVO.h"
#include "modules/passingthrough/view/executor/PageDrawing.h"

namespace kesra::passingthrough {
namespace {

// A clear without a character hides lookFight and empties the name. A colour of 0 is replaced by
// white.
void showClear(const PassingThroughWnd::ClearPlate& plate, const StageClear& clear) {
  plate.lookFight->setVisible(bool(clear.character));
  if (!clear.character) return plate.nameText->setText("");
  plate.nameText->setHtmlText(asLink(clear.character->roleName));
  const std::uint32_t color = XMLHelper::getColorByQualityByPartner(clear.character->quality);
  plate.nameText->setTextColor(color != 0 ? color : 0xFFFFFF);
}

}  // namespace

void PassingThroughWndUpdateStageInfoExecutor::updateStageInfo(const PassingThroughVO& state) {
  const int stageID = state.m_CurrSelectedStageID;
  // Without a chapter the row stays empty, and progress and record stay null with it. Both buttons
  // are then hidden and both plates cleared.
  const rt::Value stage = state.chapter() ? ChallengeTables::stageInfo(stageID) : rt::Value();
  const auto progress = stage ? state.progress() : nullptr;
  const auto record = stage ? state.record() : nullptr;

  // The two conditions differ only in awaitsReset: with progress exactly one of the buttons shows,
  // without it neither does.
  window_->m_neiRong_tiaoZhanBtn->setVisible(progress && !progress->awaitsReset(stageID));
  window_->m_neiRong_resetBtn->setVisible(progress && progress->awaitsReset(stageID));
  showClear(window_->m_neiRong_firstKill, record ? record->firstPass : StageClear());
  showClear(window_->m_neiRong_bestKill, record ? record->bestPass : StageClear());
  // Hidden first, because showNames only ever turns a backing on, for a name that has a picture.
  for (const auto& backing : window_->m_neiRong_textBgIcon) backing->setVisible(false);
  if (stage) showNames(stage);
}

void PassingThroughWndUpdateStageInfoExecutor::showNames(const rt::Value& stage) {
  // The index runs beside the columns: Name1 goes to widget and backing 0, Name2 to widget and
  // backing 1.
  for (int index = 0; const char* column : {"Name1", "Name2"}) {
    const auto& widget = window_->m_neiRong_nameTxtImage.at(index);
    if (namesPicture(stage[column])) {
      window_->m_neiRong_textBgIcon.at(index)->setVisible(true);
      showPicture(widget, ConfigVO::getPTStageNamePath(), stage[column]);
    } else {
      clearPicture(widget);
    }
    ++index;
  }
}

void PassingThroughWndUpdateStageInfoExecutor::release() {
  Executor::release();
  for (const auto& widget : window_->m_neiRong_nameTxtImage) clearPicture(widget);
}

}  // namespace kesra::passingthrough
