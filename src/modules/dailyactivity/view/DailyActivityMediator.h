#pragma once

#include "ui/basic/BasicMediator.h"

namespace kesra::dailyactivity {

class DailyActivityPanel;

/// Runs the board's notification objects on its panel.
class DailyActivityMediator : public BasicMediator {
 public:
  static constexpr char NAME[] = "DailyActivityMediator";
  explicit DailyActivityMediator(const rt::Ref<DailyActivityPanel>& panel);
};

}  // namespace kesra::dailyactivity
