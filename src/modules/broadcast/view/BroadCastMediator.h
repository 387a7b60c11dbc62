#pragma once

#include "runtime/mvc/Mediator.h"

namespace kesra::broadcast {

class BroadCastPanel;

/// Queues every posted note on the bar, and asks for the bar's layout with the first.
class BroadCastMediator : public rt::Mediator {
 public:
  static constexpr char NAME[] = "broadCastMediator";

  explicit BroadCastMediator(const rt::Ref<BroadCastPanel>& panel);

 private:
  void onNote(const rt::Notification& note);

  rt::Ref<BroadCastPanel> panel_;
  bool layoutAsked_ = false;
};

}  // namespace kesra::broadcast
