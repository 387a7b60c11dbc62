#pragma once

#include "data/model/reward/BonusResult.h"
#include "mdata/WireMessage.h"
#include "runtime/mvc/Proxy.h"

namespace kesra::vipboard {

/// Sends the board's requests.
class VipBoardProxy : public rt::Proxy {
 public:
  static constexpr char NAME[] = "VipBoardProxy";

  VipBoardProxy() : Proxy(NAME) {}

  void send(const rt::Ref<MessageVO>& message) const { wire::send(message); }
};

/// The answer to the VIP gift's claim; the rest comes only with a success.
struct Msg20295 {
  static constexpr int kId = 20295;
  int result = 0;
  double awardTime = 0;
  int lastDay = 0, count = 0;
  BonusList rewards;

  void fields(auto& io) {
    io(wire::skip<8>, result);
    if (result == 0) io(wire::i64(awardTime), lastDay, count, wire::repeat(rewards, count));
  }
};

}  // namespace kesra::vipboard
