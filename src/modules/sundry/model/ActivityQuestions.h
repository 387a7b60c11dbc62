#pragma once

#include <deque>

#include "runtime/core/Callback.h"

namespace kesra::newmainmenu {
class ActivityTimeQuery;
}

namespace kesra::sundry {

/// Asks the server about activities one at a time, in the order asked, each once the answer before has come: the
/// answers share a message id, and only the one about the activity asked is taken.
class ActivityQuestions : public rt::Object {
 public:
  using Answer = rt::Callback<void(int activityID, bool running)>;

  explicit ActivityQuestions(Answer answer) : answer_(std::move(answer)) {}

  void ask(int activityID);

 private:
  void askNext();
  void onAnswer(bool running);

  Answer answer_;
  std::deque<int> waiting_;
  rt::Ref<newmainmenu::ActivityTimeQuery> asking_;
};

}  // namespace kesra::sundry
