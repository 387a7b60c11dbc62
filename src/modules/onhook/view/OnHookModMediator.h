#pragma once

#include "modules/onhook/model/OnHookNote.h"
#include "ui/basic/BasicMediator.h"

namespace kesra::onhook {

class OnHookModePanel;

/// Runs idle fighting's notification objects: the show from the world map, the requests, the replies, the login
/// check, and two that nobody sends.
class OnHookModMediator : public BasicMediator {
 public:
  static constexpr const char* NAME = OnHookNote::MEDIATOR;

  explicit OnHookModMediator(const rt::Ref<OnHookModePanel>& panel);
};

}  // namespace kesra::onhook
