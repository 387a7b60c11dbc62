#pragma once

#include "ui/basic/BasicPanel.h"

namespace kesra::ship {

/// Holds the ship window, made on first use, and passes the mediator's records on to it.
class ShipPanel : public BasicPanel {
 public:
  void initialize(const rt::Ref<BasicVO>& record) override;
  void showOn(const rt::Ref<BasicVO>& record) override;
  void update(const rt::Ref<BasicVO>& record) override;

 private:
  rt::Ref<BaseWin> shipWin();
};

}  // namespace kesra::ship
