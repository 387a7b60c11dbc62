#pragma once

#include "ui/basic/OneWinPanel.h"

namespace kesra::passingthrough {

class PassingThroughWnd;

/// The module's root among the pop-ups. It holds at most one window.
class PassingThroughPanel : public OneWinPanel<PassingThroughWnd> {
 public:
  PassingThroughPanel();
};

}  // namespace kesra::passingthrough
