/*
 * Wraps an action number and its payload in an event and dispatches it on the target.
 */
#include "modules/revealer/view/RevealerEvent.h"

namespace kesra::revealer {

void RevealerEvent::dispatch(const rt::Ref<rt::EventTarget>& target, int action, rt::Value payload) {
  if (!target) return;
  RevealerEvent event(action, std::move(payload));
  target->dispatch(event);
}

}  // namespace kesra::revealer
