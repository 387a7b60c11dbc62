#pragma once

#include <vector>

#include "ui/tips/TipWindow.h"

namespace kesra {

class HoldWatch;
struct GoodDataVO;
struct TipDataVO;

/// The tip window that the whole game shares. A target keeps a TipDataVO in its `obj`, which is read anew for each
/// showing: beside the mouse while that is over the target, or away from a finger that holds it for half a second.
///
///   icon->setObj(rt::make<TipDataVO>(TipKind::kGoods, goods));
///   TipsVO::getInstance()->bagTipsWin->showTip(icon);
///
/// Registering keeps no target alive.
class BagTipsWin : public TipWindow {
 public:
  /// The partner whose treasures a treasure is compared with; 0 for none.
  int currentCompanionID = 0;

  void init() override;

  /// Registers the target, and shows nothing by itself. The tip's kind and `isfinal` decide which of the operations
  /// below end the registration.
  void showTip(const rt::Ref<Graph>& target);
  /// Reaches every kind but treasures and persistent monsters. The window stays as it is.
  void removeTip(const rt::Ref<Graph>& target);

  // These also hide the window.

  /// All targets but those with persistent lines, equipment, monsters or treasures.
  void unShowTip();
  void unShowGoodsTip();
  void unShowEquipTips();
  void unShowOneGoodsTip(int id);
  void unShowOneEquipTip(int equipId);

  /// Redraws the lines of a persistent target, whatever the window was showing.
  void updateFinalTips(const rt::Ref<Graph>& target);
  void visibleTips(bool visible) { setVisible(visible); }
  /// Hides the comparison tip too.
  void unVisible();
  void unEqTips() { setVisible(false); }

  /// These draw at the present position.
  void showTips(const rt::Ref<GoodDataVO>& goods);
  void showTreasureTips(const rt::Ref<GoodDataVO>& goods);

  /// The banner of an automatic route: 1 shows it, anything else hides it.
  void showAutoWay(int show);

 private:
  using Targets = std::vector<rt::Weak<Graph>>;

  /// A held target's own switches, while its pointer input is off.
  struct SuspendedInput {
    rt::Weak<Graph> target;
    bool mouseEnabled = true, mouseChildren = true;
  };

  std::vector<Targets*> listsFor(const TipDataVO& tip);
  void stopListening(const rt::Weak<Graph>& target);
  void unregisterAll(Targets& list);
  template <class Matches>
  void unregisterFirst(Targets& list, Matches matches);

  void onMove(rt::Event& event);
  void onPress(rt::Event& event);
  void onHeld();
  void onLifted();

  void drawTip(const TipDataVO& tip);
  /// Sizes the background and keeps the window in view.
  void tipHW(rt::Size size);
  void compareWithWorn(const GoodDataVO& treasure);

  /// The general list, and those of persistent tips, of goods and of equipment.
  Targets graphArr, finalTipArr, goodsGraphArr, equipGraphArr;
  rt::Ref<HoldWatch> hold_;
  rt::Weak<Graph> iphoneCurrentGraph;
  SuspendedInput suspended_;
  rt::Ref<Graph> mcGraph;
};

}  // namespace kesra
