#pragma once

#include <map>

#include "runtime/core/Timer.h"
#include "ui/custom/Executor.h"

namespace kesra::newmainmenu {

class ActivityTimeQuery;
class NewPlayerHeadWnd;

/// Gives the head's widgets their first state, and keeps asking whether an experience event is running.
class NewPlayerHeadWndInitExecutor : public Executor<NewPlayerHeadWnd> {
 public:
  explicit NewPlayerHeadWndInitExecutor(const rt::Ref<NewPlayerHeadWnd>& window);

  void release() override;

 private:
  struct Poll {
    rt::Ref<ActivityTimeQuery> query;
    rt::TimerId nextCycle;
    bool running = false;
  };

  void onLoadWndOK();
  void setStartState();
  void startPoll(int activityID);
  void onPollAnswered(int activityID, bool running);

  std::map<int, Poll> polls_;
};

}  // namespace kesra::newmainmenu
