#pragma once

#include "ui/basic/BasicPanel.h"

namespace kesra::activity {
struct ActionVO;
}

namespace kesra::activitymod {

class ActivityWin;

/// Holds the module's six windows by name, each made on first use and kept until the app ends.
class ActivityModPanel : public BasicPanel {
 public:
  /// Makes the window that a CreateWinVo names, if it is one of the six.
  void initialize(const rt::Ref<BasicVO>& request) override;
  /// Empty for a name that is not one of the six.
  rt::Ref<ActivityWin> window(std::string_view name);
  /// The first of `names` that is built and shown; empty when none is.
  std::string firstShowing(std::span<const char* const> names) const;
  /// Hands a built window the action; false when the window has no layout. A failing update is reported.
  bool deliver(const rt::Ref<activity::ActionVO>& action);
};

}  // namespace kesra::activitymod
