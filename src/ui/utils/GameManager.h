#pragma once

#include <vector>

#include "runtime/core/Callback.h"

namespace rt {
class Timer;
}

namespace kesra {

class Graph;
class MessageVO;

/// The status poll: sends it at an interval, and takes its replies into the character record and onto buttons.
class GameManager : public rt::Object {
 public:
  using Sender = rt::Callback<void(const rt::Ref<MessageVO>&)>;

  static rt::Ref<GameManager> getInstance();
  /// Asks the hosting web page, if there is one, to reload itself.
  static void reloadself();

  /// The game's start calls these two. Neither begins the poll.
  void init(double /*serverTime*/, double /*loginClock*/) {}
  void start();

  void setSendMessageHandler(Sender send) { send_ = std::move(send); }
  /// A button blinks while the polled value of its heart type is not 0. Other nodes are passed over.
  void setButtonListFlash(int heartType, const rt::Ref<Graph>& button);
  /// Reads a reply 20289.
  void heratDumpBack(const rt::Ref<MessageVO>& reply);

  /// Polls the vigour every `refreshtime`, as that stood at the first call; never while it is not above 0.
  void startHeartDump();
  void stopHeartDump();

 private:
  struct FlashingButton {
    int heartType;
    rt::Weak<Graph> node;
  };

  void poll();

  Sender send_;
  std::vector<FlashingButton> buttons_;
  rt::Ref<rt::Timer> pollTimer_;
  rt::Ref<rt::Timer> idleTimer_;
};

}  // namespace kesra
