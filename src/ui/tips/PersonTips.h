#pragma once

#include <vector>

#include "ui/custom/BaseWin.h"

namespace kesra {

class CompanionVO;
class HoldWatch;

/// The tip of a partner's icon, with all the partner's attributes. The scene adds it to the main screen.
class PersonTips : public BaseWin {
 public:
  static rt::Ref<PersonTips> getInstance();

  void init() override;

  /// The icon's `data` is the partner's CompanionVO, which is read anew for each showing.
  void addPersonTip(const rt::Ref<Graph>& icon);
  /// Unregisters the icon, or without one the icons of every window. The tip is not hidden.
  void clearTips(const rt::Ref<Graph>& icon = nullptr);

 private:
  void stopListening(const rt::Weak<Graph>& icon);
  void onMove(rt::Event& event);
  void onPress(rt::Event& event);
  void onHeld();
  void hide() { setVisible(false); }

  void fill(const CompanionVO& partner);
  void fillExperience(const CompanionVO& partner);
  void fillPositions(const CompanionVO& partner);

  std::vector<rt::Weak<Graph>> graphArr;
  rt::Ref<HoldWatch> hold_;
  rt::Weak<Graph> iphoneCurrentGraph;
};

}  // namespace kesra
