#pragma once

#include "ui/custom/BaseWin.h"

namespace kesra {

class HoldWatch;

/// Shows a panel of the caller's own as the tip of one control. It draws nothing itself, and lives in the pop-up layer
/// until `removeTips`.
///
///   rt::make<OtherTipHelper>()->addTip(widget<Graph>("prize"), widget<Graph>("prizeTip"));
class OtherTipHelper : public BaseWin {
 public:
  /// The caller hides the panel to begin with.
  void addTip(const rt::Ref<Graph>& trigger, const rt::Ref<Graph>& shown);
  /// Leaves the panel as it is.
  void removeTips();

 protected:
  void onMade() override;

 private:
  void onMove(rt::Event& event);
  void onPress(rt::Event& event);
  void onHeld();
  void hideTip();
  /// Puts the panel at a place of the game's area, whatever holds it.
  void place(rt::Point onGameArea);

  rt::Weak<Graph> click_g, show_g;
  rt::Ref<HoldWatch> hold_;
};

}  // namespace kesra
