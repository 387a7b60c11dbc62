#pragma once

#include "runtime/mvc/Mediator.h"

namespace kesra {

class BagTipsPanel;
struct TipsEvent;

/// Has the two tip windows built, and shows the comparison tip when the main one asks for it.
class TipsMediator : public rt::Mediator {
 public:
  static constexpr char NAME[] = "TipsMediator";

  explicit TipsMediator(const rt::Ref<BagTipsPanel>& panel);

  void onRegister() override;

 private:
  void onAction(TipsEvent& event);

  const rt::Ref<BagTipsPanel> panel_;
};

}  // namespace kesra
