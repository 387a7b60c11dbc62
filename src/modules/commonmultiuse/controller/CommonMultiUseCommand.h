#pragma once

#include "ui/basic/BasicCommand.h"

namespace kesra::commonmultiuse {

/// Makes the quantity dialog's panel and mediator from a CreatePanelVo.
class CommonMultiUseCommand : public BasicCommand {
 public:
  static constexpr char NAME[] = "CommonMultiUseCreate";
  CommonMultiUseCommand();
};

}  // namespace kesra::commonmultiuse
