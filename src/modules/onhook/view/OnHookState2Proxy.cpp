/*
 * Runs the view of a fight in progress: it shows how far the fight is and lets the player stop it
 * or pay to finish it at once. The price is read on construction, and setUI must come before show
 * and hide. Decisions leave as STOP and SPEED_UP events, so the fight itself is changed by the
 * listeners. Several parts carry the same layout names as in OnHookState1Proxy, so the two views
 * write to the same fields.
 */
#include "modules/onhook/view/OnHookState2Proxy.h"

#include "data/model/role/CMD_MSG_ROLE_DATA.h"
#include "data/model/story/MyMap.h"
#include "engine/display/Button.h"
#include "engine/text/TextField.h"
#include "modules/onhook/model/OnHookNote.h"
#include "modules/onhook/model/OnHookPublicProxy.h"
#include "modules/onhook/view/EnemyList.h"
#include "runtime/display/InputEvents.h"
#include "ui/mhelper/LayoutDic.h"
#include "ui/utils/GCHelper.h"
#include "ui/utils/InfoText.h"
#include "ui/win/AlertBox.h"

namespace kesra::onhook {
namespace {

/// The cost system of finishing idle rounds at once.
constexpr int kSpeedUpCosts = 9;
/// The confirm boxes' day flags.
constexpr char kStopFlag[] = "125182526412551";
constexpr char kSpeedUpFlag[] = "12518252641255";

}  // namespace

OnHookState2Proxy::OnHookState2Proxy() {
  // The first row of this cost system gives the price and later ones are not looked at. Without
  // such a row price_ keeps its initial value.
  for (const rt::Value& row : hookLogic()->costConfig()) {
    if (rt::toInt(row["CostSystem"]) != kSpeedUpCosts) continue;
    price_ = rt::toInt(row["Price"]);
    break;
  }
}

void OnHookState2Proxy::setUI(const rt::Ref<LayoutDic>& dic) {
  onHooking_ = dic->get<rt::Container>("onHooking");
  // Both buttons bear the same name in the layout; the index tells them apart, 0 for stopping and
  // 1 for speeding up.
  stopBtn_ = dic->get<Button>("onHooking.startBtn", 0);
  speedBtn_ = dic->get<Button>("onHooking.startBtn", 1);
  noMaxBtn_ = dic->get<rt::Container>("noMaxBtn");
  counterLabel_ = dic->get<TextField>("noMaxBtn.txt_Acct");
  counter_ = dic->get<TextField>("noMaxBtn.number_Acct");
  time_ = dic->get<TextField>("time_Number");
  drInfo_ = dic->get<rt::Container>("drInfo");
  onHook_tip_ = dic->get<rt::Container>("onHook_tip");
  chooseMaxBtn_ = dic->get<rt::Container>("chooseMaxBtn");
  number_ = dic->get<TextField>("chooseMaxBtn.number_Acct");
  maxButton_ = dic->get<Button>("chooseMaxBtn.maxButton");
  stopBtn_->on(rt::Press, {this, &OnHookState2Proxy::onStop});
  speedBtn_->on(rt::Press, {this, &OnHookState2Proxy::onSpeedUp});
  role()->displayList->put("2802", speedBtn_);
}

void OnHookState2Proxy::show() {
  const auto logic = hookLogic();
  const bool stage = logic->type() == OnHookDataVO::kStage;
  if (stage) {
    // A stage counts finished rounds out of all, such as "4/10". Its time is not written here,
    // while an instance's is worked out from the waves left.
    counter_->setText(std::to_string(logic->currentOverNum) + "/" + std::to_string(logic->currentAllNum));
  } else {
    const auto instance = logic->ts();
    counter_->setText(std::to_string(instance->nowMonster) + "/" + std::to_string(instance->allowMonster));
    time_->setText(OnHookPublicProxy::timeToString(instanceSeconds(*instance)));
  }
  counterLabel_->setText(stage ? "累积通关" : "怪物波数");
  for (const auto& part : {noMaxBtn_, onHooking_, drInfo_}) part->setVisible(true);
  stopBtn_->setVisible(true);
  speedBtn_->setVisible(true);
}

void OnHookState2Proxy::hide() {
  // For an instance the counter stays on show, since the choose view displays the waves in the
  // same part.
  if (hookLogic()->type() == OnHookDataVO::kStage) noMaxBtn_->setVisible(false);
  stopBtn_->setVisible(false);
  speedBtn_->setVisible(false);
  onHooking_->setVisible(false);
  drInfo_->setVisible(false);
}

void OnHookState2Proxy::tipsStopOnHook(rt::Callback<> then) {
  // An instance stops without a question, and the callback runs straight after the event.
  if (hookLogic()->type() != OnHookDataVO::kStage) {
    emit(OnHookNote::STOP);
    then();
    return;
  }
  // The callback has to outlive this call, as the answer comes later. A further call before the
  // answer replaces it.
  afterStop_ = std::move(then);
  AlertBoxVO question("停止挂机提示", "确认停止挂机?", {this, &OnHookState2Proxy::onStopAnswer});
  question.uniqueflag = kStopFlag;
  AlertBox::show(question);
}

void OnHookState2Proxy::onStopAnswer(int answer, const rt::Value&) {
  // Taken out of the member first, so a refusal drops it, it cannot run twice, and it may itself
  // call tipsStopOnHook again. On consent STOP goes out before it runs.
  const auto then = std::exchange(afterStop_, {});
  if (answer != AlertBoxVO::kOk) return;
  emit(OnHookNote::STOP);
  then();
}

void OnHookState2Proxy::onSpeedUp() {
  const auto logic = hookLogic();
  // Only the rounds still open are paid for: at a price of 2, with 4 of 10 done, the cost is 12.
  const int cost = price_ * (logic->currentAllNum - logic->currentOverNum);
  // Gold and gift gold count together, and a sum equal to the cost is enough.
  if (role()->gold() + role()->giftGold() < cost) {
    DisplayHelper::showInfoTxt("您的货币不足");
    return;
  }
  AlertBoxVO question("加速挂机提示", "扣除 " + std::to_string(cost) + " 金币",
                      {this, &OnHookState2Proxy::onSpeedUpAnswer});
  question.uniqueflag = kSpeedUpFlag;
  AlertBox::show(question);
}

void OnHookState2Proxy::onSpeedUpAnswer(int answer, const rt::Value&) {
  // Nothing is deducted here and the cost is not passed along; consent only raises the event, and
  // any other answer does nothing.
  if (answer == AlertBoxVO::kOk) emit(OnHookNote::SPEED_UP);
}

void OnHookState2Proxy::dispose() {
  // Includes the parts shared with the choose view, so neither view can be shown after this
  // without a new setUI.
  GCHelper::getInstance()->disposeByArray({onHooking_, stopBtn_, speedBtn_, noMaxBtn_, counterLabel_, counter_, time_,
                                           drInfo_, onHook_tip_, chooseMaxBtn_, number_, maxButton_});
  onHooking_ = noMaxBtn_ = drInfo_ = onHook_tip_ = chooseMaxBtn_ = nullptr;
  stopBtn_ = speedBtn_ = maxButton_ = nullptr;
  counterLabel_ = counter_ = time_ = number_ = nullptr;
}

}  // namespace kesra::onhook
