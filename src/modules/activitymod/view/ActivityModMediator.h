#pragma once

#include "ui/basic/BasicMediator.h"

namespace kesra::activitymod {

class ActivityModPanel;

/// The module's road: opens its windows, routes the activity replies to them and sends every module's activity
/// requests.
class ActivityModMediator : public BasicMediator {
 public:
  static constexpr char NAME[] = "ActivityModMediator";

  explicit ActivityModMediator(const rt::Ref<ActivityModPanel>& panel);
};

}  // namespace kesra::activitymod
