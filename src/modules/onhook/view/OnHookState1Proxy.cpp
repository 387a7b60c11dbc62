/*
 * Runs the view in which the player picks the rounds to fight on a stage, or sees the waves left
 * of an instance, and starts the fight. setUI must come first, since it looks up the parts that
 * show, hide and the handlers use. A count that is typed, preset or set to the maximum goes
 * through setRounds, which keeps the field and the time in step. Starting only emits an event, and
 * the listener does the rest.
 */
#include "modules/onhook/view/OnHookState1Proxy.h"

#include <cmath>

#include "data/model/ClientConfigVO.h"
#include "data/model/role/CMD_MSG_ROLE_DATA.h"
#include "data/model/story/MyMap.h"
#include "data/model/vo/sheetvo/StageSheets.h"
#include "engine/display/Button.h"
#include "engine/display/VScrollBar.h"
#include "engine/text/TextField.h"
#include "modules/onhook/model/OnHookNote.h"
#include "modules/onhook/model/OnHookPublicProxy.h"
#include "modules/onhook/view/EnemyList.h"
#include "runtime/core/Text.h"
#include "runtime/display/InputEvents.h"
#include "ui/mhelper/LayoutDic.h"
#include "ui/utils/DisplayHelper.h"
#include "ui/utils/GCHelper.h"
#include "ui/win/AlertBox.h"

namespace kesra::onhook {
void OnHookState1Proxy::setUI(const rt::Ref<LayoutDic>& dic) {
  startBtn_ = dic->get<Button>("enterView.startBtn");
  chooseMaxBtn_ = dic->get<rt::Container>("chooseMaxBtn");
  number_ = dic->get<TextField>("chooseMaxBtn.number_Acct");
  maxButton_ = dic->get<Button>("chooseMaxBtn.maxButton");
  noMaxBtn_ = dic->get<rt::Container>("noMaxBtn");
  counterLabel_ = dic->get<TextField>("noMaxBtn.txt_Acct");
  counter_ = dic->get<TextField>("noMaxBtn.number_Acct");
  time_ = dic->get<TextField>("time_Number");
  drInfo_ = dic->get<rt::Container>("drInfo");
  enemies_ = dic->get<TextField>("drInfo.info_Enemy");
  onHook_tip_ = dic->get<rt::Container>("onHook_tip");
  tipText_ = dic->get<TextField>("onHook_tip.info_OnHook");

  startBtn_->on(rt::Press, {this, &OnHookState1Proxy::onStart});
  maxButton_->on(rt::Press, {this, &OnHookState1Proxy::onMax});
  DisplayHelper::replaceOnTap(number_);
  number_->on(rt::FocusOut, {this, &OnHookState1Proxy::onInputChanged});
  // Both events share one handler, so the count is corrected during typing and once more when the
  // field is left.
  number_->on(rt::Change, {this, &OnHookState1Proxy::onInputChanged});
  time_->setText(OnHookPublicProxy::timeToString(0));
  role()->displayList->put("2801", startBtn_);
  // Made after the lookup of the enemies' field, from which the bar takes its place and height.
  bar_ = makeEnemyBar(enemies_, {this, &OnHookState1Proxy::onScroll});
}

void OnHookState1Proxy::show() {
  const auto logic = hookLogic();
  startBtn_->setVisible(true);
  startBtn_->setText("开始挂机");
  if (logic->type() == OnHookDataVO::kStage) {
    DisplayHelper::toggleTxtType(number_, 0);
    chooseMaxBtn_->setVisible(true);
    setRounds(logic->getMaxNum());
  } else {
    DisplayHelper::toggleTxtType(number_, 1);
    chooseMaxBtn_->setVisible(false);
    // An instance has no count to choose, so the wave counter and the time left stand in place of
    // the input.
    const auto instance = logic->ts();
    counter_->setText(std::to_string(instance->nowMonster) + "/" + std::to_string(instance->allowMonster));
    time_->setText(OnHookPublicProxy::timeToString(instanceSeconds(*instance)));
    counterLabel_->setText("怪物波数");
    noMaxBtn_->setVisible(true);
  }
  enemies_->setHtmlText(enemyText());
  // Follows the new text, because the bar's range has to fit the text it scrolls.
  OnHookPublicProxy::updateTextScroll(bar_, enemies_);
  drInfo_->setVisible(true);
}

// Leaves noMaxBtn_ alone: OnHookState2Proxy looks up the same part and shows it in its own show().
void OnHookState1Proxy::hide() {
  startBtn_->setVisible(false);
  chooseMaxBtn_->setVisible(false);
  drInfo_->setVisible(false);
}

// Gives 0 before setUI and after dispose, when there is no field to read.
int OnHookState1Proxy::getInputNumber() const { return number_ ? rt::toInt(rt::Value(number_->text())) : 0; }

void OnHookState1Proxy::dispose() {
  GCHelper::getInstance()->disposeByArray({startBtn_, chooseMaxBtn_, number_, maxButton_, noMaxBtn_, counterLabel_,
                                           counter_, time_, drInfo_, enemies_, onHook_tip_, tipText_, bar_});
  startBtn_ = maxButton_ = nullptr;
  chooseMaxBtn_ = noMaxBtn_ = drInfo_ = onHook_tip_ = nullptr;
  number_ = counterLabel_ = counter_ = time_ = enemies_ = tipText_ = nullptr;
  bar_ = nullptr;
}

void OnHookState1Proxy::onStart() {
  const auto logic = hookLogic();
  // Presses in any other state are ignored, so a fight already running is not started again from
  // here.
  if (logic->state != OnHookPublicProxy::kChoose) return;
  if (logic->type() == OnHookDataVO::kStage) {
    const int rounds = getInputNumber();
    // With 10 vigour, 0 rounds and 11 rounds are refused, each with its own message, and 10 pass.
    // An instance skips these checks, as it has no count.
    const char* refusal = rounds <= 0 ? "关卡数必须大于 0" : rounds > role()->vigour() ? "活力值不够" : nullptr;
    if (refusal) {
      AlertBox::show(AlertBoxVO("错误提示", refusal));
      return;
    }
  }
  emit(OnHookNote::START);
}

void OnHookState1Proxy::onMax() { setRounds(hookLogic()->getMaxGK()); }

void OnHookState1Proxy::onInputChanged() {
  if (hookLogic()->type() != OnHookDataVO::kStage) return;
  const int most = hookLogic()->getMaxGK();
  int rounds = getInputNumber();
  if (rounds < 1) rounds = 1;
  // With a maximum of 20, "35" becomes 20 and "0" becomes 1. The upper limit comes last and wins:
  // at a maximum of 0 the count ends at 0, which onStart refuses.
  if (rounds > most) rounds = most;
  const bool emptied = number_->text().empty();
  // Both flags must be read before setRounds, which may replace the text they compare.
  const bool rewritten = number_->text() != std::to_string(rounds);
  setRounds(rounds);
  // The caret stays where the player types: the 1 of an emptied field is selected, so the next digit replaces it,
  // and a corrected count takes the next digit behind it.
  if (rewritten) number_->setSelection(emptied ? 0 : number_->length(), number_->length());
}

// The bar's value can be a fraction but the scroll position is a whole number: 2.6 goes to 3.
void OnHookState1Proxy::onScroll() { enemies_->setScrollV(static_cast<int>(std::lround(bar_->value()))); }

void OnHookState1Proxy::setRounds(int rounds) {
  const std::string text = std::to_string(rounds);
  // A field that already shows the count is not written again, which leaves the caret of a player
  // who is typing where it was.
  if (number_->text() != text) number_->setText(text);
  time_->setText(OnHookPublicProxy::timeToString(hookLogic()->GKToTime(rounds)));
}

}  // namespace kesra::onhook
