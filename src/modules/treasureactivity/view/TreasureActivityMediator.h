#pragma once

#include "modules/treasureactivity/view/TreasureActivityPanel.h"
#include "runtime/mvc/Mediator.h"

namespace kesra::treasureactivity {

/// Opens the treasure purchase event, sends its purchases and claims, and books their replies and the day's count.
class TreasureActivityMediator : public rt::Mediator {
 public:
  static constexpr char NAME[] = "TreasureActivityMediator";

  explicit TreasureActivityMediator(const rt::Ref<TreasureActivityPanel>& panel);

 private:
  rt::Ref<TreasureActivityPanel> view() const { return viewComponent().cast<TreasureActivityPanel>(); }
  void onShow(const rt::Notification& note);
  void onHide(const rt::Notification& note);
  void onPurchase(const rt::Notification& note);
  void onClaim(const rt::Notification& note);
  void onCounter(const rt::Notification& note);
  void onBuilt(const rt::Value&);
  void send(int request, int value);

  bool layoutAsked_ = false;
};

}  // namespace kesra::treasureactivity
