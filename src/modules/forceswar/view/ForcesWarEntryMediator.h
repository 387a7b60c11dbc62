#pragma once

#include "modules/forceswar/view/ForcesMediator.h"

namespace kesra {
class MessageVO;
}
namespace rt {
class Timer;
}

namespace kesra::forceswar {

class ForcesWarEntryWin;

/// Follows the war's state for as long as the app runs, announces it on the broadcast bar and in the chat, and tells
/// the main menu whether to show its faction-war button.
class ForcesWarEntryMediator : public ForcesMediator {
 public:
  static constexpr char NAME[] = "ForcesWarEntryMediator";
  static constexpr int kReminderMs = 1'800'000;

  explicit ForcesWarEntryMediator(const rt::Ref<ForcesWarEntryWin>& window);
  void onRegister() override;

  int ForcesWarState = 0;
  int state1BroadCastNoteShowTimerId = -1;

 private:
  void onStatePush(const rt::Ref<MessageVO>& received);
  void onAnnouncement(const rt::Ref<MessageVO>& received);
  void onKnockOuts(const rt::Ref<MessageVO>& received);
  void onFactionAndPlayer(const rt::Ref<MessageVO>& received);
  void onState(const rt::Ref<MessageVO>& received);
  void remind();

  rt::Ref<rt::Timer> reminder_;
};

}  // namespace kesra::forceswar
