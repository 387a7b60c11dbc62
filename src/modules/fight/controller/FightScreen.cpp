/*
 * Looks after the view of one fight frame by frame. onFrame does the upkeep at intervals and
 * watches the skip button's delay, while the mediator calls in from outside to show or hide the
 * button and the result. Parts of the window come with a layout that loads later, so they are
 * tested for null before use. The mediator makes a new object for each view and drops it with the
 * view.
 */
#include "modules/fight/controller/FightScreen.h"

#include "data/model/ClientConfigVO.h"
#include "data/model/MainType.h"
#include "engine/FZObj.h"
#include "engine/display/StateImage.h"
#include "modules/fight/model/FightNote.h"
#include "modules/fight/view/FightContainer.h"
#include "modules/fight/view/FightGUIWnd.h"
#include "modules/fight/view/FightMain.h"
#include "modules/fight/view/FightTipsWnd.h"
#include "modules/fight/view/FighterDisplayer.h"
#include "res/animation/GameResXMLManager.h"
#include "runtime/display/InputEvents.h"
#include "runtime/display/Stage.h"
#include "runtime/mvc/Notification.h"
#include "runtime/tween/Tween.h"
#include "ui/story/PlotHelper.h"
#include "ui/utils/DisplayHelper.h"

namespace kesra::fight {
namespace {

constexpr int kFramesBetweenUpkeep = 20;
// Past this count the window and the chat are no longer put in order, but the animation resources
// still get their turn.
constexpr int kLastUpkeepFrame = 4'000'000;
constexpr double kSkipButtonDelayMs = 3000;
// A share of the stage's height: 30 on a stage 650 high, 60 on one of 1300.
constexpr double kWindowTopShare = 30.0 / 650;
constexpr double kFaintestFighterWithTip = 0.9;

void fadeFrom(const rt::Ref<rt::Node>& node, double from, double to, rt::Seconds time) {
  if (!node) return;
  node->setAlpha(from);
  rt::tween(node, time, {.alpha = to});
}

}  // namespace

void FightScreen::onMade() {
  view_->m_FightMapRoot->m_OnMouseOver = {this, &FightScreen::onMouseOverFighter};
  view_->m_FightMapRoot->m_OnMouseOut = {this, &FightScreen::onMouseOutFighter};
  view_->m_FightMapRoot->m_OnStageShaded = {this,
                                            [](bool shaded) { rt::sendNotification(FightNote::STAGE_SHADED, shaded); }};
}

void FightScreen::onFrame() {
  // The count is tested before it goes up, so upkeep runs on the very first frame and then on
  // frames 20, 40 and so on.
  if (m_FrameInit++ % kFramesBetweenUpkeep == 0) {
    if (m_FrameInit < kLastUpkeepFrame) keepInOrder();
    GameResXMLManager::instance()->onFrame();
  }
  // Asked for at 1000 ms, the button appears on the first frame after 4000 ms. If its layout is
  // not there yet, the wait goes on; showing it clears the time, so this happens once.
  if (m_StartDisplayJumpTime && view_->m_FightGUI->m_jumpFight &&
      rt::elapsedMs() > *m_StartDisplayJumpTime + kSkipButtonDelayMs) {
    showSkipButton(true);
  }
}

/// Other modules go on showing and hiding their things during a fight.
void FightScreen::keepInOrder() {
  DisplayHelper::showStatusInfo(false);
  rt::sendNotification(MainType::SHOW, {}, MainType::CHAT);
  placeWindow();
  PlotHelper::getInstance()->hideOrShowGuide(0);
}

void FightScreen::placeWindow() {
  const auto& window = view_->m_FightGUI;
  const auto &skipButton = window->m_jumpFight, &panel = window->m_blackFillHalf;
  // Until the layout has loaded there is nothing to place; the next upkeep tries again.
  if (!skipButton || !panel) return;
  const auto engine = FZObj::getInstance();
  window->setX((engine->stageWidth - panel->width()) / 2);
  window->setY(engine->stageHeight * kWindowTopShare);
  // Counted from the window, not the stage. On a stage 1000 wide, a panel of 600 puts the window
  // at 200 and a button of 100 at 250 inside it.
  skipButton->setX((panel->width() - skipButton->width()) / 2);
  if (!isWebBuild()) skipButton->setY(engine->stageHeight - panel->y());
}

void FightScreen::showSkipButton(bool shown) {
  m_StartDisplayJumpTime.reset();
  if (const auto& button = view_->m_FightGUI->m_jumpFight) button->setVisible(shown);
}

void FightScreen::showSkipButtonSoon() { m_StartDisplayJumpTime = rt::elapsedMs(); }

void FightScreen::showResult() {
  const auto& window = view_->m_FightGUI;
  // The panel's amounts stand where the last blow's combo and total fade: they would read on top of each other.
  view_->m_FightMapRoot->clearCounters();
  view_->m_FightMapRoot->coverShips(true);
  window->setUIVisible(true);
  window->setVisible(true);
  if (window->m_winOrLost) {
    view_->playRotation(window->m_winOrLost);
    for (const auto& fill : {window->m_blackFillHalf, window->m_blackFillHalf2, window->m_redFillHalf}) {
      fadeFrom(fill, 0, 1, 0.5s);
    }
    for (const auto& power : {window->m_leftFighting, window->m_rightFighting}) fadeFrom(power, 1, 0, 1s);
  }
  showSkipButton(false);
}

void FightScreen::hideResult() {
  const auto& window = view_->m_FightGUI;
  for (const auto& power : {window->m_leftFighting, window->m_rightFighting}) {
    if (!power) continue;
    // The fade of the result takes a second. Left running, it would go on dimming the figures
    // after they are set back to full.
    rt::killTweensOf(power);
    power->setAlpha(1);
  }
  window->setUIVisible(false);
  view_->m_FightMapRoot->coverShips(false);
}

void FightScreen::onMouseOverFighter(rt::PointerEvent& event) {
  // On the touch builds only a finger that is down points: a fighter walking under the place where a finger was
  // lifted shows nothing.
  if (isTouchBuild() && !rt::stage()->isPointerDown()) return;
  const auto fighter = event.currentTarget().cast<FighterDisplayer>();
  // A fighter at an alpha of 0.9 or less counts as fading and gets no tip; any tip still open is
  // closed.
  if (fighter->alpha() <= kFaintestFighterWithTip || fighter->isMouseOverBuffer()) return onMouseOutFighter();

  const auto& tip = view_->m_FightTips;
  const auto engine = FZObj::getInstance();
  // Filled before it is placed, since its width and height are read next.
  tip->updateTipsInfo(fighter);
  // Keeps the tip on the stage: with the pointer at 950, a tip 200 wide and a stage of 1000, it
  // stands at 800.
  tip->setX(std::min(view_->mouseX(), engine->stageWidth - tip->width()));
  tip->setY(std::min(view_->mouseY(), engine->stageHeight - tip->height()));
  tip->setVisible(true);
}

void FightScreen::onMouseOutFighter() { view_->m_FightTips->setVisible(false); }

}  // namespace kesra::fight
