/*
 * Turns the character's training points into a percentage, a tooltip and the fill of a gauge. A
 * change of the points is only recorded here; tooltip and gauge follow when UpdatePractice runs,
 * which passes its result on to show. The first show builds the gauge and then asks for the glow,
 * so the glow's callback finds a gauge to read.
 */
#include "world/effect/LLBox.h"

#include <algorithm>

#include "data/model/role/CMD_MSG_ROLE_DATA.h"
#include "data/model/tips/TipDataVO.h"
#include "data/model/vo/sheetvo/RecruitSheets.h"
#include "data/utils/XMLHelper.h"
#include "engine/display/MovieClip.h"
#include "ui/picture/LoadingSprite.h"
#include "ui/picture/TrainingFlask.h"
#include "ui/tips/TipsVO.h"
#include "world/effect/EffectHelper.h"

namespace kesra {
namespace {

/// The training stage after the last one reached, or that one when it is the top. Empty when the sheet has neither.
rt::Ref<ExperiencePointVO> nextTrainingStage() {
  const auto stage = [](int id) { return XMLHelper::readIndexed<ExperiencePointVO>({"ExperiencePoint_ID"}, {id}); };
  const std::vector<int>& reached = *role()->practiceArr();
  if (reached.empty()) {
    const auto first = stage(1);
    return first ? first : rt::make<ExperiencePointVO>();
  }
  const auto next = stage(reached.back() + 1);
  return next ? next : stage(reached.back());
}

}  // namespace

LLBox::LLBox() : tip_(rt::make<SimpleTipsVO>()) {}

void LLBox::onMade() {
  Graph::onMade();
  setName("trainingBox");
  setVisible(false);
  newPoints_ = role()->practice();
  role()->practice.bind({this, &LLBox::onPractice});
}

void LLBox::onPractice(double points) {
  // A gain from 80 to 120 leaves 80 as the old value, while a drop from 120 to 30 leaves 30 in
  // both, so the old value is not above the new one.
  oldPoints_ = std::min(newPoints_, points);
  newPoints_ = points;
}

void LLBox::show(bool visible, int value) {
  if (!gauge_) buildGauge();
  if (value >= 0) gauge_->setValue(value);
  if (glow_) updateGlow();
  setVisible(visible);

  // The flag is set before the load is asked for, so further calls while it is under way do not
  // bring a second clip.
  if (std::exchange(glowRequested_, true)) return;
  EffectHelper::sceneEffect()->playXmlEffect(
      EffectId::kTrainingGlow, {.point = kGlowPoint, .loop = true, .onStart = {this, &LLBox::onGlowLoaded}});
}

void LLBox::buildGauge() {
  gauge_ = rt::make<LoadingSprite>();
  gauge_->setUrlUI(TrainingFlask::kEmpty, TrainingFlask::kFull, TrainingFlask::kBrew, LoadingSprite::kFromBottom);
  gauge_->setPosition(10, 10);
  addChild(gauge_);
  setButtonMode(true);
  setObj(rt::make<TipDataVO>(TipKind::kText, tip_));
}

void LLBox::onGlowLoaded(const rt::Ref<MovieClip>& clip) {
  glow_ = clip;
  updateGlow();
  // The clip arrives standing in the root. Adding it here moves it into the box, in whose
  // coordinates kGlowPoint is meant.
  addChild(clip);
}

void LLBox::updateGlow() { glow_->setVisible(visible() && gauge_->getValue() >= 100); }

void LLBox::UpdatePractice(bool showNew) {
  TipsVO::getInstance()->bagTipsWin->showTip(this);
  const auto next = nextTrainingStage();
  if (!next) return;

  const double points = showNew ? newPoints_ : oldPoints_;
  tip_->arr = {"首次击破敌人可获得历练值", "历练值：" + rt::toText(points) + "/" + rt::toText(next->Cost)};
  // 30 points of a Cost of 120 give 25. Points beyond the Cost of the top stage give more than
  // 100.
  percentage_ = rt::toInt(points / next->Cost * 100);
  show(visible(), percentage_);
}

}  // namespace kesra
