#pragma once

#include "modules/consume/model/ConsumeRequest.h"
#include "runtime/mvc/Mediator.h"

namespace kesra::consume {

class ConsumePanel;
class ConsumeWin;
struct ConsumeEvent;

/// Puts one request at a time before the player, or sends it at once while its "not again today" holds.
class ConsumeMediator : public rt::Mediator {
 public:
  static constexpr char NAME[] = "ConsumeMediators";

  explicit ConsumeMediator(const rt::Ref<ConsumePanel>& panel);

 private:
  rt::Ref<ConsumeWin> window() const;
  void onShow(const rt::Notification& note);
  void onHide();
  void firstRequest();
  void onStartUp();
  void onConsume(ConsumeEvent& event);

  const rt::Ref<ConsumePanel> panel_;
  ConsumeRequest pending_;
  bool layoutAsked_ = false;
  /// Neither the start-up nor a later look shows a request that was sent by its choice, or hidden.
  bool pendingDone_ = false;
};

}  // namespace kesra::consume
