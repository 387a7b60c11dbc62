#pragma once

#include "runtime/mvc/Mediator.h"

namespace kesra {
struct QuizProgress;
}

namespace kesra::answeronline {

class AnswerOnlinePanel;

/// Opens the quiz, sends the questions and answers, judges each answer by the quiz table and passes every reply on
/// to the main menu.
class AnswerOnlineMediator : public rt::Mediator {
 public:
  static constexpr char NAME[] = "AnswerOnlineMediator";

  explicit AnswerOnlineMediator(const rt::Ref<AnswerOnlinePanel>& panel);

 private:
  void onShow(const rt::Notification& note);
  void onQuestion(const rt::Notification& note);
  void onAnswered(const rt::Notification& note);
  /// Steps 2 to 6 of reading a reply; true when it carried rewards.
  void show(const QuizProgress& progress, const std::vector<std::string>* rewards);
  void askQuestion();
  void answer(int option);
  rt::Ref<AnswerOnlinePanel> panel() const;

  int rightAnswer_ = 0;
  bool captured_ = false;
  int lastAnswer_ = 0;
};

}  // namespace kesra::answeronline
