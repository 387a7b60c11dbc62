#pragma once

#include "runtime/mvc/Mediator.h"

namespace kesra {
class MessageVO;
}

namespace kesra::sundry {

class SundryWin;

/// The snow exchange, which has no window of its own: the NPC dialog's button trades the bag's snow items for as many
/// gift packs as they make, and a floating text tells the outcome.
class SnowMediator : public rt::Mediator {
 public:
  static constexpr char NAME[] = "mySnow_mediator1";
  static constexpr char SHOW_SNOW_INIT[] = "SHOW_SNOW_INIT";
  static constexpr int kSnowActivity = 153, kSnowExchangeType = 100;

  explicit SnowMediator(const rt::Ref<SundryWin>& window);

 private:
  void onExchange();
  void onExchanged(const rt::Ref<MessageVO>& received);
  void clear();

  int owned_ = 0, needed_ = 0, snowItem_ = 0, rowID_ = 0;
};

/// The snow exchange's window: registered with the others, and never shown.
using SnowWin = SundryWin;

}  // namespace kesra::sundry
