/*
 * Keeps a queue of activity ids and runs one query at a time. The id being asked stays at the
 * front until its answer comes, which is how onAnswer knows the activity it concerns.
 */
#include "modules/sundry/model/ActivityQuestions.h"

#include "modules/newmainmenu/model/ActivityTimeQuery.h"

namespace kesra::sundry {

void ActivityQuestions::ask(int activityID) {
  waiting_.push_back(activityID);
  if (!asking_) askNext();
}

void ActivityQuestions::askNext() {
  if (waiting_.empty()) return;
  asking_ = rt::make<newmainmenu::ActivityTimeQuery>(
      waiting_.front(), newmainmenu::ActivityTimeQuery::Answer{this, &ActivityQuestions::onAnswer});
  asking_->ask();
}

void ActivityQuestions::onAnswer(bool running) {
  const int activity = waiting_.front();
  waiting_.pop_front();
  asking_ = nullptr;
  answer_(activity, running);
  askNext();
}

}  // namespace kesra::sundry
