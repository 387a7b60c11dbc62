/*
 * Works out the enemy markup and the time left, and makes the scroll bars for the idle-fight
 * views. The fight is read afresh from OnHookPublicProxy on each call, so nothing is cached here.
 */
#include "modules/onhook/view/EnemyList.h"

#include <cmath>

#include "data/model/ClientConfigVO.h"
#include "data/model/idle/OnHookDataVO.h"
#include "data/model/vo/sheetvo/SheetsFwd.h"
#include "data/model/vo/sheetvo/StageSheets.h"
#include "engine/display/VScrollBar.h"
#include "engine/text/TextField.h"
#include "modules/onhook/model/OnHookPublicProxy.h"
#include "runtime/core/Text.h"

namespace kesra::onhook {

std::string enemyText() {
  const auto logic = OnHookPublicProxy::getInstance();
  if (logic->type() == OnHookDataVO::kStage) {
    const auto stage = StageTempVO::readData(logic->getStageTempInfoByStageID(logic->stageID()));
    return stage ? rt::text::join(rt::text::split(stage->Monster_Info, ","), "<br>") : std::string();
  }
  const auto instance = logic->ts();
  // The list starts one past nowMonster: with 3 of 10 waves beaten, 4 and 10 are passed.
  return rt::text::join(logic->getTranMonsterInfo(logic->stageID(), instance->nowMonster + 1, instance->allowMonster),
                        "<br>");
}

int instanceSeconds(const OnHookInstance& instance) {
  const double perWave = OnHookPublicProxy::getInstance()->hangOnConfig()->Instance_CostTime;
  // Multiplying before dividing keeps the fractions: 3 waves at 1500 give 4.5, cut to 4, while
  // cutting per wave would give 3.
  return static_cast<int>(std::trunc((instance.allowMonster - instance.nowMonster) * perWave / 1000));
}

rt::Ref<VScrollBar> makeBar(const rt::Ref<TextField>& text, double x, double y, double height,
                            rt::Callback<void(rt::Event&)> onChange) {
  // The bar gets the text's own parent, so x and y count in the same space as the text's position.
  const auto bar = rt::make<VScrollBar>(text->parent(), x, y, std::move(onChange));
  bar->setHeight(height);
  bar->setSliderParams(0, 100, 0);
  bar->setPageSize(100);
  bar->setLineSize(50);
  if (isWebBuild()) OnHookPublicProxy::styleScrollBar(bar);
  return bar;
}

rt::Ref<VScrollBar> makeEnemyBar(const rt::Ref<TextField>& text, rt::Callback<void(rt::Event&)> onChange) {
  return makeBar(text, text->x() + text->width(), text->y(), text->height(), std::move(onChange));
}

}  // namespace kesra::onhook
