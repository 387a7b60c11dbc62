#pragma once

#include "modules/crossserverwar/view/CrossServerMediator.h"
#include "runtime/core/Timer.h"

namespace kesra {
class MessageVO;
class QTimer;
}  // namespace kesra

namespace kesra::crossserverwar {

class CrossServerWarEntryWin;

/// Follows the war's stage for as long as the app runs: every state reply and stage push, the sign-up reminders on
/// the broadcast bar, the war's announcements, and which window opens when the player opens the war.
class CrossServerWarEntryMediator : public CrossServerMediator {
 public:
  static constexpr char NAME[] = "CrossServerWarEntryMediator";
  /// A state reply whose time is used up is asked again after this long.
  static constexpr rt::Millis kRetry{1000};

  explicit CrossServerWarEntryMediator(const rt::Ref<CrossServerWarEntryWin>& window);

  void onRegister() override;

 private:
  void onShow(const rt::Notification& note) override;
  void onUpload(const rt::Ref<MessageVO>& received);
  void onState(const rt::Ref<MessageVO>& received);
  void onAnnouncement(const rt::Ref<MessageVO>& received);
  void onStage(const rt::Ref<MessageVO>& received);
  void onOpened(const rt::Ref<MessageVO>& received);
  void tick();
  void askState();

  rt::Ref<CrossServerWarEntryWin> entry_;
  rt::Ref<QTimer> countdown_;
  /// The seconds left at the countdown's previous call: a reminder is due when a call passes its mark.
  double lastLeft_ = 0;
  rt::TimerId retry_;
};

}  // namespace kesra::crossserverwar
