#pragma once

#include <vector>

#include "data/model/idle/OnHookDataVO.h"
#include "ui/custom/BaseWin.h"

namespace kesra {
class Button;
class QTimer;
class WinInstance;
struct GameHangUp;
struct GameHangUpBonus;
}  // namespace kesra

namespace kesra::onhook {

struct MessageVO20146;
struct MessageVO20147;
struct MessageVO20148;
class OnHookFightingViewProxy;
class OnHookPublicProxy;
class OnHookState1Proxy;
class OnHookState2Proxy;
class OnHookState3Proxy;

/// The idle-fighting window: it opens in the choose state, starts the fight, counts down and polls after each
/// round's time, shows the rounds as they come, stops or finishes at once, and takes up a fight that ran at login.
/// Its panel keeps it for the life of the app; the touch builds dispose its layout when it closes.
class OnHookWin : public BasePopWin {
 public:
  OnHookWin();

  /// Opens for a stage or an instance.
  void showOn(const rt::Ref<BasicVO>& record) override;
  /// Takes a parsed reply.
  void update(const rt::Ref<BasicVO>& record) override;
  void dispose() override;

  /// The layout's widgets are there.
  bool built() const;
  /// For tests: the poll schedule in seconds, and the ticks since the last poll.
  const std::vector<double>& schedule() const { return callServerTimeArray_; }
  const rt::Ref<QTimer>& countdown() const { return countdown_; }
  /// An instance's report cut into the fight list's rows: one per rewarded wave, the stage clear with the last.
  static std::vector<rt::Ref<GameHangUpBonus>> waveRows(const GameHangUpBonus& round);

 protected:
  void onMade() override;

 private:
  void init();
  void InitDisplay();
  void state(int n);
  void backOnHook();
  void onStart();
  void onStop();
  void onSpeedUp();
  void onClose();
  void closeWin();
  void TimerFn();

  void onStartReply(const MessageVO20146& reply);
  void onStopReply(const MessageVO20147& reply);
  void onPollReply(const rt::Ref<MessageVO20148>& reply);
  void onFirstPollReply(const rt::Ref<MessageVO20148>& reply);
  void restoreWhenSceneReady();
  void applyRounds(const GameHangUp& info);
  void PaseShowInfo1(const GameHangUp& info);
  void PaseShowInfo2(const GameHangUp& info);
  void paseOnhookState(const GameHangUp& info);
  /// One round's time, in whole seconds.
  int roundTime() const;
  void startCountdown(double totalMs);
  void send(const rt::Ref<BasicVO>& request);

  rt::Ref<WinInstance> instance_;
  rt::Ref<Button> closeBtn_;
  rt::Ref<QTimer> countdown_;
  rt::Ref<OnHookDataVO> dataVO_;
  std::vector<double> callServerTimeArray_;
  int callServerTimeTemp_ = 0;
  bool startGameInit_ = false;
  rt::Ref<MessageVO20148> startGameInitDataVO_;
  static constexpr int kRestoreTries = 100;
  int restoreTries_ = 0;

  const rt::Ref<OnHookPublicProxy> logic_;
  rt::Ref<OnHookState1Proxy> choose_;
  rt::Ref<OnHookState2Proxy> running_;
  rt::Ref<OnHookState3Proxy> done_;
  rt::Ref<OnHookFightingViewProxy> fights_;
};

}  // namespace kesra::onhook
