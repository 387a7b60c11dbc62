#pragma once

#include "modules/revealer/view/RevealerPanel.h"
#include "ui/basic/ViewMediator.h"

namespace rt {
class Timer;
}

namespace kesra::commonmultiuse {
struct CommonMultiUseShowVo;
}

namespace kesra::revealer {

/// Ties the hunt window to the server and to the shared dialogs, and reminds everybody of the reward time.
class RevealerMediator : public ViewMediator<RevealerMediator, RevealerPanel> {
 public:
  static constexpr char NAME[] = "revealerMediator";
  static constexpr int kRewardEvent = 22;
  static constexpr int kMinutesPerDay = 1440;

  RevealerMediator(std::string_view name, const rt::Ref<RevealerPanel>& panel);

  void onRegister() override;
  void onRemove() override;

  /// The reward's minute of the day, and the minute that the reminder has counted to.
  int rewardTime() const { return rewardTime_; }
  int minuteCount() const { return minutes_; }

 private:
  void onShow(const rt::Notification& note);
  void onDrawReply(const rt::Notification& note);
  void onTopTen(const rt::Notification& note);
  void onCounters(const rt::Notification& note);
  void onFind(const rt::Notification& note);
  void onBatch(const rt::Notification& note);
  void onCancel(const rt::Notification& note);
  void onHeadLoaded(const rt::Notification& note);
  void onItemLoaded(const rt::Notification& note);

  void drawRoad(int count);
  void draw(int count);
  void askTopTen();
  void askCounters(int type, int body);
  void broadcast(const std::string& text);
  void closeHandler();
  void touchReset();
  void startReminder();
  void tickReminder();

  int rewardTime_ = 0;
  int minutes_ = 0;
  rt::Ref<commonmultiuse::CommonMultiUseShowVo> lastDialog_;
  rt::Ref<rt::Timer> reminder_;
  bool layoutAsked_ = false;
};

}  // namespace kesra::revealer
