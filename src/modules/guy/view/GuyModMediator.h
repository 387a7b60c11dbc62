#pragma once

#include "ui/basic/BasicMediator.h"

namespace kesra::guy {

class GuyModePanel;

/// Runs the tavern's notifications, the windows' among them, and hands the five replies to the windows. It serves
/// other modules too: it builds the layouts of their windows and their hires are answered here.
class GuyModMediator : public BasicMediator {
 public:
  static constexpr char NAME[] = "GuyModMediator";

  explicit GuyModMediator(const rt::Ref<GuyModePanel>& panel);
};

}  // namespace kesra::guy
