#pragma once

#include "runtime/core/Callback.h"

namespace rt {
struct Notification;
}

namespace kesra::newmainmenu {

/// Asks the server whether one activity is running. The replies about all activities share a message id, so it lets
/// those about the others pass. Dropping the query drops the answer.
class ActivityTimeQuery : public rt::Object {
 public:
  using Answer = rt::Callback<void(bool running)>;

  ActivityTimeQuery(int activityID, Answer answer);

  /// Sends a request. The next reply about the activity is handed over.
  void ask();
  void cancel() { waiting_ = false; }

 private:
  void onReply(const rt::Notification& note);

  int activityID_;
  Answer answer_;
  bool waiting_ = false;
};

}  // namespace kesra::newmainmenu
