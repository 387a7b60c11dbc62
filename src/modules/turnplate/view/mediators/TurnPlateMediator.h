#pragma once

#include "ui/basic/BasicMediator.h"

namespace kesra::turnplate {

class TurnPlatePanel;

/// Opens and closes the wheel and hands it the replies, through one notification object each; its event listeners
/// take the window's clicks and events.
class TurnPlateMediator : public BasicMediator {
 public:
  static constexpr char NAME[] = "TurnPlateMediator";

  explicit TurnPlateMediator(const rt::Ref<TurnPlatePanel>& panel);
};

}  // namespace kesra::turnplate
