#pragma once

#include <vector>

#include "data/model/equip/EquipVO.h"
#include "modules/equip/model/EquipMessages.h"
#include "ui/custom/BaseWin.h"

namespace kesra {
class Button;
class ListPanel;
class ListPanelItem;
class TextField;
class ToggleButton;
}  // namespace kesra

namespace kesra::equip {

/// Batch refining: a choice of kind with the price of a whole batch, then the outcomes of the batch, of which the
/// player may keep one in place of the piece's extra attributes.
class BatchSucciWin : public BaseWin {
 public:
  using Outcomes = std::vector<Msg20191::Row>;

  BatchSucciWin() : BaseWin("BatchSucciWin") {}

  const rt::Ref<EquipVO>& equipVO() const { return equipVO_; }
  /// Redraws the piece and the prices when the layout is built.
  void setEquipVO(const rt::Ref<EquipVO>& piece);

  void init() override;
  /// 0 shows the choice, anything else the outcomes.
  void togglePanel(int panel);
  void showBatchSucciResult(const Outcomes& outcomes);
  void showBaseAttr(const Properties& attributes);
  void hide();
  void dispose() override;

 private:
  struct Slot {
    rt::Ref<rt::Node> slot;
    rt::Ref<TextField> name, value;
  };

  void drawPiece();
  void drawSlots(const std::vector<Slot>& slots, const Properties& attributes, bool goldNames);
  void onButton(rt::Event& event);
  void onKind(rt::Event& event);
  void onRowCheck(rt::Event& event);
  void onCellCheck(rt::Event& event);
  void drawCell(const rt::Ref<ListPanelItem>& cell);
  void start(bool emptyFirst);
  void replace();
  int selectedKind() const;

  rt::Ref<EquipVO> equipVO_;
  rt::Ref<Button> closeBtn;
  rt::Ref<Graph> box_, choice_, results_;
  std::vector<Slot> current_;
  std::vector<rt::Ref<ToggleButton>> kinds_;
  std::vector<rt::Ref<Graph>> rows_;
  std::vector<rt::Ref<ToggleButton>> rowChecks_;
  rt::Ref<ListPanel> lp;
  Outcomes shown_;
};

}  // namespace kesra::equip
