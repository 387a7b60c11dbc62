/*
 * Drives the done view of the idle-fighting window through widgets borrowed from the window's
 * layout. setUI must run first, because the other methods use the widget fields without checking
 * them. show fills in the counts and the enemy text, while updateInfo writes the reward text
 * separately, so the rewards can change while the view stays up. Both text fields are scrolled by
 * bars made in setUI, whose handlers copy the bar's position into the field.
 */
#include "modules/onhook/view/OnHookState3Proxy.h"

#include <cmath>

#include "engine/display/Button.h"
#include "engine/display/VScrollBar.h"
#include "engine/text/TextField.h"
#include "modules/onhook/model/OnHookNote.h"
#include "modules/onhook/model/OnHookPublicProxy.h"
#include "modules/onhook/view/EnemyList.h"
#include "runtime/display/InputEvents.h"
#include "ui/mhelper/LayoutDic.h"
#include "ui/utils/GCHelper.h"

namespace kesra::onhook {
void OnHookState3Proxy::setUI(const rt::Ref<LayoutDic>& dic) {
  returnBtn_ = dic->get<Button>("enterView.returnBtn");
  settlement_ = dic->get<rt::Container>("settlementHoook");
  enemies_ = dic->get<TextField>("settlementHoook.info_Enemy");
  info_Award = dic->get<TextField>("settlementHoook.info_Award");
  noMaxBtn_ = dic->get<rt::Container>("noMaxBtn");
  counterLabel_ = dic->get<TextField>("noMaxBtn.txt_Acct");
  counter_ = dic->get<TextField>("noMaxBtn.number_Acct");
  time_ = dic->get<TextField>("time_Number");
  number_ = dic->get<TextField>("chooseMaxBtn.number_Acct");
  chooseMaxBtn_ = dic->get<rt::Container>("chooseMaxBtn");
  onHook_tip_ = dic->get<rt::Container>("onHook_tip");
  tipText_ = dic->get<TextField>("onHook_tip.info_OnHook");
  returnBtn_->on(rt::Press, {this, &OnHookState3Proxy::onBack});
  // Each bar is built around its text field, so the fields have to be looked up before this point.
  enemyBar_ = makeEnemyBar(enemies_, {this, &OnHookState3Proxy::onEnemyScroll});
  awardBar_ = makeBar(info_Award, 766, 220, 70, {this, &OnHookState3Proxy::onAwardScroll});
  OnHookPublicProxy::updateTextScroll(awardBar_, info_Award);
}

// The time and the remaining number are reset to zero here, while the counter keeps the finished
// and total rounds, for example 3/10. The enemy bar is refreshed last because its range depends on
// the text just set.
void OnHookState3Proxy::show() {
  const auto logic = hookLogic();
  returnBtn_->setVisible(true);
  settlement_->setVisible(true);
  number_->setText("0");
  time_->setText(OnHookPublicProxy::timeToString(logic->GKToTime(0)));
  counter_->setText(std::to_string(logic->currentOverNum) + "/" + std::to_string(logic->currentAllNum));
  counterLabel_->setText(logic->type() == OnHookDataVO::kStage ? "累积通关" : "怪物波数");
  noMaxBtn_->setVisible(true);
  enemies_->setHtmlText(enemyText());
  OnHookPublicProxy::updateTextScroll(enemyBar_, enemies_);
}

// Leaves noMaxBtn_ as it is; the view shown next decides about it.
void OnHookState3Proxy::hide() {
  returnBtn_->setVisible(false);
  settlement_->setVisible(false);
}

void OnHookState3Proxy::updateInfo(int exp, int silver, int giftGold) {
  info_Award->setHtmlText("经验：<font color='#FFF799'>+" + std::to_string(exp) +
                          "</font><br/>沙银：<font color='#FFF799'>+" + std::to_string(silver) +
                          "</font><br/>礼金：<font color='#FFF799'>  +" + std::to_string(giftGold) + "</font>");
}

void OnHookState3Proxy::onEnemyScroll() { enemies_->setScrollV(static_cast<int>(std::lround(enemyBar_->value()))); }

void OnHookState3Proxy::onAwardScroll() { info_Award->setScrollV(static_cast<int>(std::lround(awardBar_->value()))); }

void OnHookState3Proxy::dispose() {
  GCHelper::getInstance()->disposeByArray({returnBtn_, settlement_, enemies_, info_Award, noMaxBtn_, counterLabel_,
                                           counter_, time_, number_, chooseMaxBtn_, onHook_tip_, tipText_, enemyBar_,
                                           awardBar_});
  // Dropping the references leaves this object empty but reusable: setUI can fill it again from a
  // new layout.
  returnBtn_ = nullptr;
  settlement_ = noMaxBtn_ = chooseMaxBtn_ = onHook_tip_ = nullptr;
  enemies_ = info_Award = counterLabel_ = counter_ = time_ = number_ = tipText_ = nullptr;
  enemyBar_ = awardBar_ = nullptr;
}

}  // namespace kesra::onhook
