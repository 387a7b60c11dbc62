#pragma once

#include "ui/basic/BasicPanel.h"

namespace kesra::onhook {

/// Holds the idle-fighting window, made on the first show or reply and kept for the life of the app.
class OnHookModePanel : public BasicPanel {
 public:
  /// Makes the window that a CreateWinVo of its name asks for.
  void initialize(const rt::Ref<BasicVO>& record) override;
  void showOn(const rt::Ref<BasicVO>& record) override;
  void update(const rt::Ref<BasicVO>& record) override;
};

}  // namespace kesra::onhook
