#pragma once

#include "ui/custom/Executor.h"

namespace kesra::newmainmenu {

class NewMainButtonWnd;

/// Sets the main bar up from its layout.
class NewMainButtonWndInitExecutor : public Executor<NewMainButtonWnd> {
 public:
  explicit NewMainButtonWndInitExecutor(const rt::Ref<NewMainButtonWnd>& window);

 private:
  void onLoadWndOK();
  void letPressesThrough();
  void setGuideAnchors();
};

}  // namespace kesra::newmainmenu
