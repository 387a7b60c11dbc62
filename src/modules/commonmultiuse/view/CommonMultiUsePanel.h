#pragma once

#include "ui/basic/BasicPanel.h"

namespace kesra::commonmultiuse {

/// Holds the one quantity dialog.
class CommonMultiUsePanel : public BasicPanel {
 public:
  void initialize(const rt::Ref<BasicVO>& record) override;
  void showOn(const rt::Ref<BasicVO>& record) override;
  void showOff(const rt::Ref<BasicVO>& record) override;
};

}  // namespace kesra::commonmultiuse
