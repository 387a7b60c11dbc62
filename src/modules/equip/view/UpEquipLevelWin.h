#pragma once

#include <string>

#include "data/model/BaseVO.h"
#include "data/model/equip/EquipVO.h"
#include "ui/custom/BaseWin.h"

namespace kesra {
class Button;
class TextField;
struct QualityUpCostVO;
}  // namespace kesra

namespace kesra::equip {

/// One material of a quality step.
struct ExtendItemVO : BaseVO {
  int itemId = 0;
  int needNum = 0;
  int totalNum = 0;  ///< In the bag.
  std::string Item_Icon;
};

/// Raises a piece of one of the player's partners to its next quality. It shows the piece as it will be, the level and
/// the materials that the step asks for, and always lets the server decide: both buttons send.
class UpEquipLevelWin : public BasePopWin {
 public:
  UpEquipLevelWin() : BasePopWin("UpEquipLevelWin") {}

  /// Makes the preview of `equip` one quality up; drawing waits for `init` or `successAfterUp`.
  void setEquipVO(const rt::Ref<EquipVO>& equip);
  /// The preview, or the piece itself when its next quality has no row.
  const rt::Ref<EquipVO>& equipVO() const { return equipVO_; }

  void init() override;
  void show();
  /// After a successful step, with the raised piece.
  void successAfterUp(const rt::Ref<EquipVO>& raised);
  /// Closes and lets go of the layout.
  void hide();

 private:
  void draw();
  void fillMaterials(const QualityUpCostVO& step);
  void drawMaterial(int line, const ExtendItemVO& material);
  void emptyMaterial(int line);
  void drawUpgradeTip();
  void onUpgrade(rt::Event& event);
  void onDirectUpgrade(rt::Event& event);
  void onClose(rt::Event& event);
  void raise(int isDirect);

  rt::Ref<EquipVO> equipVO_;
  bool hasNextRow_ = false;

  rt::Ref<Button> closeBtn, upBtn, directUpBtn;
  rt::Ref<Graph> equipIconCon;
  rt::Ref<TextField> itemName, levelText;
};

}  // namespace kesra::equip
