#pragma once

#include "ui/basic/BasicPanel.h"

namespace kesra::option {

class OptionWnd;

/// Holds at most one settings window; each opening builds a new one.
class OptionPanel : public BasicPanel {
 public:
  void openWindow();
  void closeWindow();
  rt::Ref<OptionWnd> window() const { return window_; }

 private:
  void destroyWindow();

  rt::Ref<OptionWnd> window_;
};

}  // namespace kesra::option
