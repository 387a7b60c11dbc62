#pragma once

#include <string>

#include "data/model/equip/EquipVO.h"
#include "runtime/core/Object.h"

namespace kesra {
class Button;
class Graph;
class LayoutDic;
class ToggleButton;
}  // namespace kesra

namespace kesra::equip {

class EquiptSteWin;

/// The inheritance tab: an old piece passes its quality and the silver spent on it to a new one. The left box holds
/// the source, the right one the target; the confirmation previews the target's new name and level.
class InheritTab : public rt::Object {
 public:
  InheritTab(EquiptSteWin& window, const LayoutDic& dic);

  /// A piece chosen on this tab; false when it may not be the target.
  bool choose(const rt::Ref<EquipVO>& piece);
  void emptyBoxes();
  void inheritSuccess(const rt::Ref<EquipVO>& first, const rt::Ref<EquipVO>& second);

  /// The text of the confirmation.
  static std::string previewText(const EquipVO& source, const EquipVO& target, int characterLevel);
  /// The level that the target reaches, and how many levels the carried silver pays; 0 levels leave it as it is.
  struct Levels {
    int level = 0, counted = 0;
  };
  static Levels previewLevels(const EquipVO& source, const EquipVO& target, int characterLevel);

  const rt::Ref<EquipVO>& leftEquip() const { return leftEquip_; }
  const rt::Ref<EquipVO>& rightEquip() const { return rightEquip_; }

 private:
  void fill(const rt::Ref<Graph>& box, const rt::Ref<EquipVO>& piece, bool isLeft);
  void enableButton();
  void onLeftBox();
  void onRightBox();
  void onInherit();

  EquiptSteWin& window_;
  rt::Ref<Graph> left_, right_;
  rt::Ref<Button> button_;
  rt::Ref<ToggleButton> check_;
  rt::Ref<EquipVO> leftEquip_, rightEquip_;
};

}  // namespace kesra::equip
