/*
 * Shows both teams' power numbers over a running fight and, once it is over, a result panel built
 * from the fight record. The layout's controls are bound by name in describe, and init then takes
 * its measurements before the first refresh. The record and the request to show the panel may both
 * arrive earlier; they are stored, and init applies them through setUIVisible, which redraws from
 * that stored state. One second after the panel appears, a click on the stage fades the window out
 * and then runs the hook that ends the fight.
 */
#include "modules/fight/view/FightGUIWnd.h"

#include <algorithm>

#include "data/model/ClientConfigVO.h"
#include "data/model/tips/TipDataVO.h"
#include "engine/FZObj.h"
#include "engine/display/MovieClip.h"
#include "engine/display/StateImage.h"
#include "engine/text/TextField.h"
#include "modules/fight/model/FightStart.h"
#include "modules/fight/model/MsgGameData.h"
#include "modules/fight/view/SceneLink.h"
#include "modules/fight/view/SharedTips.h"
#include "runtime/core/App.h"
#include "runtime/display/Stage.h"
#include "runtime/host/Host.h"
#include "runtime/tween/Tween.h"
#include "ui/custom/AutoAddListener.h"
#include "ui/utils/DisplayHelper.h"
#include "ui/utils/InfoText.h"
#include "ui/utils/NumHelper.h"
#include "ui/utils/ScreenClass.h"
#include "ui/win/UILayoutManager.h"

namespace kesra::fight {
namespace {

struct OfferedButtons {
  bool replay = false, copy = false;
};

OfferedButtons buttonsFor(int battleSceneType, const MsgGameData& record) {
  switch (battleSceneType) {
    case BattleScene::kStage: {
      const bool instance = record.m_StageOrFB == kInstanceStage;
      return {instance, instance};
    }
    case BattleScene::kArena:
      return {true, true};
    case BattleScene::kWorldBoss:
    case BattleScene::kSiege:
    case BattleScene::kIslandWar:
    case BattleScene::kCapture:
    case BattleScene::kGuildBoss:
      return {true, false};
    default:
      return {};
  }
}

void showControl(const rt::Ref<rt::Node>& control, bool visible) {
  if (control) control->setVisible(visible);
}

void setUpTipButton(const rt::Ref<Graph>& button, std::string_view tip) {
  if (!button) return;
  button->setObj(DisplayHelper::createSimpleTipVO(tip));
  SharedTips::add(button);
  // A button that lies below the stage is pulled back up: on a stage 600 high, y 640 becomes 450,
  // while y 600 stays.
  if (const double bottom = rt::stage()->stageHeight(); button->y() > bottom) button->setY(bottom - 150);
}

}  // namespace

void FightGUIWnd::describe(BindingTable& table) {
  table.field("m_leftFighting", m_leftFighting);
  table.field("m_rightFighting", m_rightFighting);
  table.field("m_leftFighting_recswordNumber", leftDigits_);
  table.field("m_rightFighting_recswordNumber", rightDigits_);
  table.field("m_leftFighting_recsWordTxtMc", leftSword_);
  table.field("m_rightFighting_recsWordTxtMc", rightSword_);
  table.field("m_jumpFight", m_jumpFight);
  table.field("m_winOrLost", m_winOrLost);
  table.field("m_blackFillHalf", m_blackFillHalf);
  table.field("m_blackFillHalf2", m_blackFillHalf2);
  table.field("m_redFillHalf", m_redFillHalf);
  table.field("m_textip", m_textip);
  table.field("m_txtSilver", m_txtSilver);
  table.field("m_allButton", m_allButton);
  table.field("m_allButton_recreturnPlay", returnPlay_);
  table.field("m_allButton_reccopyURL", copyURL_);
  table.field("m_allButton_recpressGoOn", m_allButton_recpressGoOn);
  table.field("m_allButton_recgotoReturn", gotoReturn_);
  table.field("m_allButton_recgoon", goon_);
  table.field("m_allButton_recrtnTown", rtnTown_);

  // Events go to methods that call the hooks, not to the hooks themselves, so a hook assigned
  // after the binding still takes effect.
  table.handler("onClick_allButton_rec_pressGoOn", {this, &FightGUIWnd::onGoOn});
  table.handler("onClick_allButton_rec_gotoReturn", {this, &FightGUIWnd::onReturn});
  table.handler("onClick_allButton_rec_returnPlay", {this, &FightGUIWnd::onReplay});
  table.handler("onClick_allButton_rec_copyURL", {this, &FightGUIWnd::onClick_allButton_rec_copyURL});
  table.handler("onClick_jumpFight", {this, &FightGUIWnd::onSkip});
  table.handler("onDefaultMouseClick", {this, &FightGUIWnd::onDefaultMouseClick});
  table.onFrame = {this, &FightGUIWnd::runFrameHook};
}

void FightGUIWnd::init() {
  BaseWin::init();
  rewardRow_ = RewardRow(*dic);
  rewardSlots_ = RewardSlots(*dic);
  AutoAddListener::addListenerAndParams(this, dic);
  addLimitWarning();
  // Taken before the first refresh, because setFightPowerNum moves the digits and a later reading
  // would add its shift again. The right team's row is laid out from the same two values.
  if (!leftDigits_.empty()) {
    digitsLeft_ = leftDigits_.front()->x();
    digitsRight_ = leftDigits_.back()->x();
  }
  showControl(leftSword_, false);
  showControl(rightSword_, false);
  setUpButtons();
  setUIVisible(panelShown_);
}

void FightGUIWnd::addLimitWarning() {
  limitWarning_ = rt::make<TextField>();
  limitWarning_->setDefaultTextFormat({.color = 0xFFFFFF, .align = rt::TextAlign::Center});
  limitWarning_->setText("本次公会BOSS挑战奖励已达上限");
  limitWarning_->setFilters({rt::GlowFilter{.color = 0, .blurX = 2, .blurY = 2, .strength = 12}});
  limitWarning_->setMouseEnabled(false);
  if (m_txtSilver) limitWarning_->setY(m_txtSilver->y());
  addChild(limitWarning_);
}

void FightGUIWnd::setUpButtons() {
  if (m_allButton) UILayoutManager::alignComponents(m_allButton);
  showControl(m_jumpFight, false);
  if (m_allButton_recpressGoOn) m_allButton_recpressGoOn->setMouseEnabled(false);
  if (rtnTown_) rtnTown_->setAlpha(0);
  setUpTipButton(returnPlay_, "点击回放");
  setUpTipButton(copyURL_, "点击复制");
}

void FightGUIWnd::hide() {
  SharedTips::remove(returnPlay_);
  SharedTips::remove(copyURL_);
  for (const auto& sword : {leftSword_, rightSword_}) FZObj::getInstance()->mJuggler->remove(sword);
  AutoAddListener::removeListenerAndParam(this, dic);
}

// The click listener, its delay and the fade all call back into this window, so they are stopped
// before the layout is unbound. A fade left running would still end the fight.
void FightGUIWnd::dispose() {
  stopListeningForClose();
  rt::killTweensOf(this);
  rewardSlots_.removeTips();
  hide();
  BaseWin::dispose();
}

int FightGUIWnd::battleSceneType() const { return battleData ? battleData->battleSceneType : 0; }

// False also when there is no record yet, so a caller that means a lost fight has to check m_Msg
// as well.
bool FightGUIWnd::isWon() const { return m_Msg && m_Msg->m_GameResult == kWon; }

void FightGUIWnd::updateGameResult(const rt::Ref<MsgGameData>& record) {
  m_Msg = record;
  if (isInit()) setUIVisible(panelShown_);
}

void FightGUIWnd::setUIVisible(bool shown) {
  panelShown_ = shown;
  // Drops the earlier delay and listener first, so repeated calls do not pile up and the second of
  // waiting starts again from the latest call.
  stopListeningForClose();
  if (shown) closeDelay_ = rt::after(1s, {this, &FightGUIWnd::listenForClose});
  if (!isInit()) return;

  showControl(m_leftFighting, true);
  showControl(m_rightFighting, true);
  // Hidden first, so a row from an earlier call does not stay when the panel closes or there is no
  // record.
  rewardRow_.hide();
  if (m_Msg) {
    setFightPowerNum(leftDigits_, m_Msg->m_LeftStartData->m_Power);
    setFightPowerNum(rightDigits_, m_Msg->m_RightStartData->m_Power);
    if (m_winOrLost) m_winOrLost->selectState(isWon() ? "1" : "0");
    if (shown) rewardRow_.show(*m_Msg, wideScale(), m_blackFillHalf ? m_blackFillHalf->width() : 750 * wideScale());
    rewardSlots_.fill(*m_Msg);
  }
  rewardSlots_.setVisible(shown);
  showBackground(shown);
  showButtons(shown);
  showControl(m_textip, shown && m_Msg && !isWon());
  // The window has been centred since it was built.
  limitWarning_->setWidth(rt::stage()->stageWidth() - 2 * x() + 10);
  // The reward row is asked after it was filled above, since an empty row after a guild boss fight
  // calls for the warning.
  limitWarning_->setVisible(shown && battleSceneType() == BattleScene::kGuildBoss && rewardRow_.isEmpty());
}

// With the panel shown, exactly one of the two black backgrounds is visible: m_blackFillHalf2 for
// a win with items, m_blackFillHalf for anything else, including a missing record.
void FightGUIWnd::showBackground(bool shown) {
  const bool hasItems = m_Msg && RewardSlots::hasItems(*m_Msg);
  const bool tall = hasItems && isWon();
  showControl(m_winOrLost, shown);
  showControl(m_redFillHalf, shown);
  showControl(m_blackFillHalf, shown && !tall);
  showControl(m_blackFillHalf2, shown && tall);
  showControl(goon_, shown);
  if (!m_Msg || !goon_ || !m_blackFillHalf2) return;
  const int underItems = isWebBuild() ? 70 : 80;
  // With wideScale 1 and the background at y 200, the control sits at y 270 in a web build with
  // items, 280 in another build with items, and 180 without items.
  goon_->setPosition(35 * wideScale(), m_blackFillHalf2->y() + (hasItems ? underItems : -20) * wideScale());
}

// A hidden panel or a missing record yields an empty offer, which turns both optional buttons off.
void FightGUIWnd::showButtons(bool shown) {
  const OfferedButtons offered = shown && m_Msg ? buttonsFor(battleSceneType(), *m_Msg) : OfferedButtons{};
  showControl(returnPlay_, offered.replay);
  showControl(copyURL_, offered.copy);
  showControl(m_allButton_recpressGoOn, false);
  showControl(gotoReturn_, false);
}

// Writes the number from its last digit backwards, hides leading zeros and shifts the row to
// centre what is left. Power 1234 in six digits from x 0 to 100 gives a width of 20 and a shift of
// (4 - 6) / 2 * 20 = -20, so the four visible digits stand at 20 to 80. A negative power counts as
// 0, and a number longer than the row loses its leading digits.
void FightGUIWnd::setFightPowerNum(const Digits& digits, int power) const {
  const int count = static_cast<int>(digits.size());
  int significant = 0;
  for (int i = count - 1, rest = std::max(power, 0); i >= 0; --i, rest /= 10) {
    digits[i]->selectState(rest % 10);
    digits[i]->setVisible(i == count - 1 || rest != 0);
    digits[i]->setFilters({});
    significant += rest != 0;
  }
  // A single digit has no spacing, and the test avoids a division by zero.
  const int width = count > 1 ? rt::toInt((digitsRight_ - digitsLeft_) / (count - 1)) : 0;
  const double centerNum = (significant - count) / 2.0 * width;
  for (int i = 0; i < count; ++i) digits[i]->setX(digitsLeft_ + i * width + centerNum);
}

void FightGUIWnd::onDefaultMouseClick(rt::PointerEvent& event) {
  if (const auto clicked = event.target().as<rt::Node>()) AutoAddListener::traceObjParent(clicked);
}

void FightGUIWnd::listenForClose() { rt::stage()->on(rt::Click, {this, &FightGUIWnd::onClickAnywhere}); }

void FightGUIWnd::stopListeningForClose() {
  rt::cancel(closeDelay_);
  rt::stage()->off(rt::Click, {this, &FightGUIWnd::onClickAnywhere});
}

void FightGUIWnd::onClickAnywhere() {
  // Removed at once, so a second click during the half-second fade cannot start another.
  stopListeningForClose();
  if (battleData && battleData->bReplay) return;
  // The fight is about to end, so no button may start it again.
  setMouseChildren(false);
  rt::tween(this, 0.5s, {.alpha = 0, .blur = rt::BlurFilter{.blurX = 1000, .blurY = 0, .quality = 3}},
            {.onComplete = {this, &FightGUIWnd::onGoOn}});
}

void FightGUIWnd::onClick_allButton_rec_copyURL(rt::PointerEvent& event) {
  // Keeps the click from reaching the stage, where it would close the result.
  event.stopPropagation();
  onClick_copyWeb();
}

void FightGUIWnd::onClick_copyWeb() {
  if (m_Msg) {
    const std::string link = NumHelper::numberToString(m_Msg->m_FightID, battleSceneType(), SceneLink::sceneID());
    rt::host().setClipboard(clientConfig()->replayUrl + "?fighterID=" + link);
  }
  DisplayHelper::showInfoTxt("已成功将观看此次战斗回放的网址复制到剪贴板。打开此网址链接即可观看此次战斗回放。");
}

}  // namespace kesra::fight
