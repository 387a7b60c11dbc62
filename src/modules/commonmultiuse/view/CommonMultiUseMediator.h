#pragma once

#include "ui/basic/BasicMediator.h"

namespace kesra::commonmultiuse {

class CommonMultiUsePanel;

/// Shows and hides the quantity dialog; its answers go out under the names that the askers chose.
class CommonMultiUseMediator : public BasicMediator {
 public:
  static constexpr char NAME[] = "CommonMultiUseMediator";
  explicit CommonMultiUseMediator(const rt::Ref<CommonMultiUsePanel>& panel);
};

}  // namespace kesra::commonmultiuse
