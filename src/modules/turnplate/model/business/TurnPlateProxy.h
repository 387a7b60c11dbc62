#pragma once

#include "runtime/mvc/Proxy.h"

namespace kesra {
struct Msg20297;
struct Msg20298;
}  // namespace kesra

namespace kesra::turnplate {

struct TurnPlateVO;

/// Applies the wheel's replies to its record, the character and the bag, whether or not a window shows them.
class TurnPlateProxy : public rt::Proxy {
 public:
  static constexpr char NAME[] = "TurnPlateProxy";

  TurnPlateProxy();

  /// Reads the list: the spending and holdings choose the tier, and so the prizes.
  void onRecieve(const rt::Ref<Msg20297>& list);
  /// Reads a spin's result: the money and goods change at once, its rewards once the wheel stops.
  void onRecieve(const rt::Ref<Msg20298>& result);
  /// Applies the rewards of the last result, once; the window's stop, the next result or a close without a spin ask.
  void applyPendingRewards();

  const rt::Ref<TurnPlateVO> m_Data;
};

}  // namespace kesra::turnplate
