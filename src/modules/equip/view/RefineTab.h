#pragma once

#include <cstdint>
#include <vector>

#include "data/model/equip/EquipVO.h"
#include "modules/equip/model/EquipMessages.h"
#include "runtime/core/Value.h"

namespace rt {
class Event;
class Node;
}  // namespace rt

namespace kesra {
class Button;
class Graph;
class LayoutDic;
class TextField;
class ToggleButton;
}  // namespace kesra

namespace kesra::equip {

class EquiptSteWin;

/// The refining tab: the chosen piece's extra attributes or weapon skill beside a new roll, the three kinds with
/// their prices, a single refine, the way to the batch window, and keep or replace.
class RefineTab : public rt::Object {
 public:
  enum Kind : int { kNormal = 0, kDirectional = 1, kWeaponSkill = 2 };

  RefineTab(EquiptSteWin& window, const LayoutDic& dic);

  void showPiece(const rt::Ref<EquipVO>& piece);
  /// The tab's part of a reset of the window's displays.
  void clear();
  /// All three kinds off, as when no piece is chosen.
  void disableKinds();
  void resetKinds();
  void drawPrices(int quality);

  void showNewAttributes(const Properties& rolled);
  void showNewSkill(const rt::Value& skillRow);
  void switchShowSuccincBtn(int pending);
  void updateAttr(int skillId);
  void updateNewAttraAfterReplace(const Properties& replaced);

  /// The colour of a value among its thresholds; black past the colour rows.
  static std::uint32_t valueColour(const PropertyTempVO& property);

 private:
  struct Row {
    rt::Ref<Graph> row;
    rt::Ref<TextField> name, value;
  };

  void showWith(bool weaponSkill);
  void drawAttributes(const std::vector<Row>& rows, const Properties& list, const rt::Ref<Graph>& tip);
  void drawSkill(const std::vector<Row>& rows, const rt::Value& skill, const rt::Ref<Graph>& tip);
  void setButtons(int quality);
  void disableButtons();
  void onKind(rt::Event& event);
  void onRefine();
  void onBatch();
  void onKeep();
  void onReplace();
  bool hasWeaponSkill() const;
  int tickedKind() const;

  EquiptSteWin& window_;
  rt::Ref<Graph> box_, currentTip_, newTip_;
  rt::Ref<rt::Node> oldLabel_, newLabel_, skillTitle_;
  std::vector<Row> currentRows_, newRows_;
  std::vector<rt::Ref<ToggleButton>> kinds_;
  std::vector<rt::Ref<rt::Node>> kindLabels_, kindBacks_;
  std::vector<rt::Ref<TextField>> prices_, currencies_;
  rt::Ref<Button> batch_, single_, keep_, replace_;
  int batchVipLevel_ = -1;
};

}  // namespace kesra::equip
