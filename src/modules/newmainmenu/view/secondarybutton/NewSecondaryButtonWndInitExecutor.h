#pragma once

#include "ui/custom/Executor.h"

namespace kesra::newmainmenu {

class NewSecondaryButtonWnd;

/// Sets the secondary bar up from its layout, with every menu folded.
class NewSecondaryButtonWndInitExecutor : public Executor<NewSecondaryButtonWnd> {
 public:
  explicit NewSecondaryButtonWndInitExecutor(const rt::Ref<NewSecondaryButtonWnd>& window);

 private:
  void onLoadWndOK();
  void measure();
  void initClips();
  void gatherMenus();
  void setGuideAnchors();
};

}  // namespace kesra::newmainmenu
