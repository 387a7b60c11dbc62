/*
 * Shows either the time until the next quiz question or, once it may be answered, the progress
 * through the questions. Each reply passed to updateCurrTime sets the end time and the button's
 * flag. From then on onFrame redraws about once a second, measuring ticks on the local clock but
 * the time left on the server's.
 */
#include "modules/newmainmenu/view/secondarybutton/NewSecondaryButtonWndOnlineQuestionExecutor.h"

#include <fmt/core.h>

#include "data/model/ServerClock.h"
#include "data/model/menu/MainMenuManage.h"
#include "data/utils/XMLHelper.h"
#include "engine/text/TextField.h"
#include "modules/newmainmenu/view/CountdownText.h"
#include "modules/newmainmenu/view/secondarybutton/NewSecondaryButtonWnd.h"
#include "runtime/core/Clock.h"

namespace kesra::newmainmenu {
namespace {

constexpr int kMostQuestions = 99;
constexpr double kQuizTickMs = 1000;

rt::Value questionRow(int number) { return XMLHelper::findData("OnlineQuiz_CooldownCongfig", number); }

// Rows are numbered from 1, and the count stops at the first gap: rows 1, 2, 3 and 5 give 3.
int countQuestions() {
  int count = 0;
  while (count < kMostQuestions && questionRow(count + 1)) ++count;
  return count;
}

}  // namespace

NewSecondaryButtonWndOnlineQuestionExecutor::NewSecondaryButtonWndOnlineQuestionExecutor(
    const rt::Ref<NewSecondaryButtonWnd>& window)
    : Executor(window) {
  window->on(rt::EnterFrame, {this, &NewSecondaryButtonWndOnlineQuestionExecutor::onFrame});
}

void NewSecondaryButtonWndOnlineQuestionExecutor::updateCurrTime(double lastTime, int done, int result) {
  if (m_MaxNum == 0) m_MaxNum = countQuestions();
  m_CurrNum = done;
  bool& hidden = MainMenuManage::getInstance()->answer_flag;
  // Before the first answer there is no row 0, so no cooldown is added. An unknown number above 0
  // leaves the old end time standing.
  if (const rt::Value last = questionRow(done); last || done == 0) {
    m_EndTime = lastTime + (last ? rt::toInt(last["CooldownTime"]) : 0);
    m_LastUpdateTime = rt::now().ms;
    display();
    hidden = false;
  }
  // Overrules the line above: with 10 questions, done = 10 finds no row 11 and hides the button.
  if (!questionRow(done + 1) || result != 0) hidden = true;
  window_->updateCurrFlagDisplay(window_->m_LastSceneVO);
}

void NewSecondaryButtonWndOnlineQuestionExecutor::onFrame() {
  // The mark advances by one tick, not to now, so a 3.5 s stall is made up by three redraws on
  // successive frames.
  if (!window_->dic || !m_LastUpdateTime || rt::now().ms - *m_LastUpdateTime <= kQuizTickMs) return;
  *m_LastUpdateTime += kQuizTickMs;
  display();
}

void NewSecondaryButtonWndOnlineQuestionExecutor::display() {
  const double remaining = m_EndTime - serverNow();
  // Exactly zero left still counts as waiting, while an end time of 0 counts as open.
  const bool isOpen = !(remaining >= 0 && m_EndTime > 0);
  window_->m_bOnlineAnswerable = isOpen;
  if (const auto text = window_->part<TextField>("answerSP.timeText")) {
    text->setText(isOpen ? fmt::format("提问{}/{}", m_CurrNum, m_MaxNum) : countdownText(remaining));
  }
  // Flushes only when the highlight changes, not on every tick.
  if (const auto highlight = window_->part("answerSP.olineanswer"); highlight && highlight->visible() != isOpen) {
    highlight->setVisible(isOpen);
    window_->flushAllMovieClipVisible();
  }
}

}  // namespace kesra::newmainmenu
