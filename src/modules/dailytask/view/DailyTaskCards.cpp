/*
 * Binds named parts of the window's layout to the fields of a task card and of the detail area, so
 * that DailytaskWin can drive them without looking names up again. A missing name would surface
 * later, where the window uses the field.
 */
#include "modules/dailytask/view/DailyTaskCards.h"

#include "engine/display/Button.h"
#include "engine/display/Graph.h"
#include "engine/display/StateImage.h"
#include "engine/text/TextField.h"
#include "ui/mhelper/LayoutDic.h"

namespace kesra::dailytask {

CardVO::CardVO(const rt::Ref<Graph>& card, const rt::Ref<LayoutDic>& dic)
    : container(card),
      underway(dic->get<rt::Node>("underway")),
      completeTask(dic->get<rt::Node>("completeTask")),
      accept(dic->get<Button>("accept")),
      quicklyComplete(dic->get<Button>("quicklyComplete")),
      giveUpTask(dic->get<Button>("giveUpTask")),
      getAward(dic->get<Button>("getAward")),
      overComplete(dic->get<Button>("overComplete")),
      vectorDegreeValuate(dic->all<StateImage>("degreevaluate")) {
  container->setButtonMode(true);
  // With the mouse off, the marks, stars and pictures do not become the target of a click
  // themselves.
  underway->setMouseEnabled(false);
  completeTask->setMouseEnabled(false);
  for (const auto& star : vectorDegreeValuate) star->setMouseEnabled(false);
  // The pictures keep the order of kKinds, so index k stands for sub-type k + 1: sub-type 3 is
  // vectorPic[2], "shipstrengthen". DailytaskWin::drawCard relies on this.
  for (const char* kind : kKinds) {
    vectorPic.push_back(dic->get<StateImage>(kind));
    vectorPic.back()->setMouseEnabled(false);
  }
}

DailyTaskAwardVO::DailyTaskAwardVO(const rt::Ref<LayoutDic>& dic)
    : vectorStarLv(dic->all<StateImage>("degreevaluate")),
      typeText(dic->get<TextField>("typeText")),
      destination(dic->get<TextField>("destination")),
      incentive(dic->get<TextField>("incentive")),
      timesNumber(dic->get<TextField>("timesNumber")),
      objective(dic->get<TextField>("objective")),
      reward(dic->get<TextField>("reward")),
      taskType(dic->get<TextField>("taskType")) {}

}  // namespace kesra::dailytask
