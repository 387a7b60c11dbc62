#pragma once

#include "ui/custom/BaseWin.h"
#include "ui/custom/BindingTable.h"

namespace kesra {
class CLoading;
class TextField;
}  // namespace kesra

namespace kesra::fight {

class FighterDisplayer;
struct FighterData;

/// The tip over a fighter: name, level, HP, anger, skill and talent. Its layout may leave out any of them.
class FightTipsWnd : public BaseWin, public IAutoBound {
 public:
  void init() override;
  void describe(BindingTable& table) override;
  void updateTipsInfo(const rt::Ref<FighterDisplayer>& fighter);
  /// Unbinds the layout.
  void hide();
  /// Shown again, the tip goes back to its place under the fight window rather than on top of the fight view.
  void setVisible(bool visible) override;

 private:
  void showGauges(const FighterData& data);
  void showTexts(const FighterDisplayer& fighter);

  rt::Ref<rt::Node> m_backGroundTip, m_cnstInfo, m_lvicon, m_lifeMC, m_moraleMC;
  rt::Ref<CLoading> m_lifeMC_recprogLife, m_moraleMC_recmorale;
  rt::Ref<TextField> m_lifeMC_rectextPrLife, m_moraleMC_rectextMorale;
  rt::Ref<TextField> m_cstName, m_role_Level, m_textSkill, m_textGenius;
  int place_ = -1;
};

}  // namespace kesra::fight
