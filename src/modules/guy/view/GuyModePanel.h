#pragma once

#include "ui/basic/BasicPanel.h"

namespace kesra::guy {

/// Holds the tavern's windows, each made on its first show or update and kept for the life of the app.
class GuyModePanel : public BasicPanel {
 public:
  /// Makes the window that a CreateWinVo names; any other name makes nothing.
  void initialize(const rt::Ref<BasicVO>& record) override;
  /// No record shows the list, a GuyActionVO of show 1 the bout, of show 2 a partner's details. The window comes to
  /// the front.
  void showOn(const rt::Ref<BasicVO>& record) override;
  /// Hands a GuyActionVO to the window that it names, made first if need be but not built.
  void update(const rt::Ref<BasicVO>& record) override;
};

}  // namespace kesra::guy
