#pragma once

#include "ui/basic/BasicPanel.h"

namespace kesra::revivetips {

/// Holds the one revive countdown dialog.
class ReviveTipsPanel : public BasicPanel {
 public:
  void initialize(const rt::Ref<BasicVO>& record) override;
  void showOn(const rt::Ref<BasicVO>& record) override;
  void showOff(const rt::Ref<BasicVO>& record) override;
  void update(const rt::Ref<BasicVO>& record) override;
};

}  // namespace kesra::revivetips
