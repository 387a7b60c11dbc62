#pragma once

#include <string>
#include <vector>

#include "runtime/core/Event.h"

namespace kesra {

/// Work that needs the network and wants to know when it changes.
class INetWatcher {
 public:
  virtual ~INetWatcher() = default;
  virtual void pause() = 0;
  /// The player has answered the network dialog; level 1 is to go on.
  virtual void action(int level) = 0;
};

/// Holds the background downloads when the network leaves its normal state, and asks the player whether to go on.
class NetWorkStatusWatcher : public rt::EventTarget {
 public:
  /// What the watcher listens for; its data is the new level.
  static constexpr rt::EventType<rt::DataEvent> GET_NET_STATE_CHANGE{"net_state"};
  /// Raised when downloads may start again.
  static constexpr rt::EventType<> Resumed{"resumed"};
  static constexpr int kNormal = 1;

  static rt::Ref<NetWorkStatusWatcher> getInstance();

  /// The last level received; with a negative one the game cannot go on.
  int CURRENT_NET_STATE = kNormal;
  bool needPause = false;

  /// Starts listening to the shell's handler of native answers.
  void start(const rt::Ref<rt::EventTarget>& nativeAnswers);
  /// A watcher that is added twice is told twice; `remove` takes out both.
  void add(const rt::Ref<INetWatcher>& watcher);
  void remove(const rt::Ref<INetWatcher>& watcher);

 private:
  void onNetState(const rt::DataEvent& event);
  void onAnswer(const std::string& level);
  void setPaused(bool paused);

  std::vector<rt::Ref<INetWatcher>> watchers_;
  bool isAlertShowing_ = false;
};

}  // namespace kesra
