#pragma once

#include "runtime/core/Event.h"
#include "runtime/core/Geometry.h"

namespace kesra {

struct GoodDataVO;

/// The tip window's wish for the comparison tip.
struct TipsEvent : rt::Event {
  static constexpr rt::EventType<TipsEvent> TIPS_ACTION_EVENT{"tips_action_event"};
  static constexpr int kShowComparison = 1, kHideComparison = 2;

  explicit TipsEvent(int action, rt::Ref<GoodDataVO> worn = {}, rt::Point position = {})
      : rt::Event(TIPS_ACTION_EVENT), actionType(action), goods(std::move(worn)), pt(position) {}

  int actionType;
  rt::Ref<GoodDataVO> goods;
  /// Where the tip window stands.
  rt::Point pt;
};

}  // namespace kesra
