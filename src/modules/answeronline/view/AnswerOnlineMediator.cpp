/*
 * Carries the quiz between the server and the window. Showing the quiz asks for a question; the
 * reply fills the window and stores the right option, the player's choice is sent back, and the
 * second reply is judged against the stored option. The flag captured_ links the two replies: a
 * question that is found sets it and an answer uses it up. Both replies are sent on as
 * notifications, even when the window is not built yet.
 */
#include "modules/answeronline/view/AnswerOnlineMediator.h"

#include "data/model/MainType.h"
#include "data/model/daily/QuizMessages.h"
#include "data/utils/XMLHelper.h"
#include "mdata/SwapNoteStr.h"
#include "modules/answeronline/view/AnswerOnlinePanel.h"
#include "modules/answeronline/view/AnswerOnlineWin.h"
#include "runtime/mvc/Facade.h"
#include "ui/utils/InfoText.h"

namespace kesra::answeronline {
namespace {

constexpr int kQuestionReply = 20331, kAnswerReply = 20332;
constexpr char kQuizSheet[] = "OnlineQuiz_Quiz";

}  // namespace

AnswerOnlineMediator::AnswerOnlineMediator(const rt::Ref<AnswerOnlinePanel>& panel) : Mediator(NAME, panel) {
  listen(MainType::SHOW, {this, &AnswerOnlineMediator::onShow});
  // The quiz closes only by its own buttons.
  for (const char* ignored : {MainType::HIDE, MainType::INIT, MainType::REMOVE}) {
    listen(ignored, [](const rt::Notification&) {});
  }
  listen(SwapNoteStr::forMessage(kQuestionReply), {this, &AnswerOnlineMediator::onQuestion});
  listen(SwapNoteStr::forMessage(kAnswerReply), {this, &AnswerOnlineMediator::onAnswered});
}

rt::Ref<AnswerOnlinePanel> AnswerOnlineMediator::panel() const { return viewComponent().cast<AnswerOnlinePanel>(); }

void AnswerOnlineMediator::onShow(const rt::Notification& note) {
  if (note.type != MainType::ANSWERONLINE) return;
  const auto window = panel()->window();
  if (window->dic) {
    askQuestion();
    return window->showModel();
  }
  // The first question waits for this callback, because show() returns without displaying a reply
  // while the window has no dic.
  window->setCallBack({this, [this](const rt::Value&) { askQuestion(); }});
  window->requestLayout(AnswerOnlineWin::kLayout, AnswerOnlineWin::kFolder);
  // The window reads this callback when confirm is clicked, so it can be set after the layout
  // request.
  window->presetAnswer({this, &AnswerOnlineMediator::answer});
}

void AnswerOnlineMediator::askQuestion() { wire::send(Msg10331::createMsg()); }

void AnswerOnlineMediator::answer(int option) {
  lastAnswer_ = option;
  wire::send(Msg10332::createMsg(option));
}

void AnswerOnlineMediator::onQuestion(const rt::Notification& note) {
  const auto question = rt::make<Msg20331>(wire::body(note));
  show(*question, nullptr);
  rt::sendNotification(Msg20331::NOTE, question);
}

void AnswerOnlineMediator::onAnswered(const rt::Notification& note) {
  // Reading it adds its rewards to the character, whether or not the window is built.
  const auto answered = rt::make<Msg20332>(wire::body(note));
  show(*answered, &answered->bonusList);
  rt::sendNotification(Msg20332::NOTE, answered);
}

void AnswerOnlineMediator::show(const QuizProgress& progress, const std::vector<std::string>* rewards) {
  const auto window = panel()->window();
  if (!window->dic) return;
  const rt::Value row = XMLHelper::findData(kQuizSheet, rt::toText(progress.quesID));
  // With nums at 4, the question is headed with number 5.
  const std::string number = std::to_string(progress.nums + 1);
  // Every question that is found gives the answer to judge by, so that a later answer is never judged by an older
  // question's.
  if (!row.isNone() && !rewards) {
    rightAnswer_ = rt::toInt(row["AnswerCorrect"]);
    captured_ = true;
  }
  if (rewards) {
    // With a stored right option of 2, a choice of 2 counts as right and 1 as wrong; with nothing
    // stored, the answer counts as wrong. Clearing captured_ makes a stored option good for one
    // judgement.
    const bool right = captured_ && lastAnswer_ == rightAnswer_;
    captured_ = false;
    DisplayHelper::showInfoTxt(std::string(right ? "回答正确" : "回答错误") + "   您获得了: ");
    for (const std::string& reward : *rewards) DisplayHelper::showInfoTxt(reward);
  }
  // A question that the sheet does not have arrives as an empty row, which makes the window hide
  // itself.
  window->updateData(row, number);
}

}  // namespace kesra::answeronline
