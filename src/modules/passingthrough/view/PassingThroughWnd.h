#pragma once

#include <vector>

#include "ui/custom/BaseWin.h"

namespace kesra {
class Button;
class StateImage;
class TextField;
}  // namespace kesra

namespace kesra::passingthrough {

struct PassingThroughVO;
class PassingThroughWndInitExecutor;
class PassingThroughWndPageEffectExecutor;
class PassingThroughWndParntnerExecutor;
class PassingThroughWndTipsExecutor;
class PassingThroughWndUpdateStageInfoExecutor;
class PassingThroughWndUpdateStageListExecutor;

/// The page of one chapter: its five stages and its drops, and the selected stage's opponents, records and buttons.
/// It only holds the widgets: its executors draw, and the module decides what a click does.
class PassingThroughWnd : public BaseWin {
 public:
  struct StageSlot {
    rt::Ref<Graph> cell;
    rt::Ref<StateImage> diJiGuanTxt;  ///< The ordinal.
    rt::Ref<StateImage> guanKaImage;  ///< The frame.
    rt::Ref<Graph> headIconBg;        ///< The stage's picture.
    rt::Ref<Graph> iconHead;          ///< The opponent's portrait.
    rt::Ref<rt::Node> imageKO;
  };

  /// The plate of the first or the best clear.
  struct ClearPlate {
    rt::Ref<Graph> group;
    rt::Ref<TextField> nameText, lookFight;
    rt::Ref<Button> baoXiang;         ///< The chest, whose tip is the reward.
    rt::Ref<rt::Node> jiPo, beiJing;  ///< The caption and the backing.
  };

  void init() override;
  /// Runs when the widgets are disposed already.
  void terminate(const rt::Ref<BasicVO>&) override;

  /// The slots, drops and background. Also stores the slots' rows in the state.
  void updateCurrChapterStageList(PassingThroughVO& state);
  /// The selected stage's buttons, records, names and tips. Also works out the two reset costs.
  void updateStageInfo(const PassingThroughVO& state);
  /// Has the selected stage's opponents walk in.
  void setCurrStagePartner(const PassingThroughVO& state);
  /// All three.
  void redraw(PassingThroughVO& state);
  /// Call it before the slots are redrawn: it is their present look that slides away.
  void playPageEffect(bool upward);
  /// Selects the furthest open stage that the character may enter. Draws nothing.
  void selectBestStage(PassingThroughVO& state);

  /// In gold; 0 when there is nothing that can be reset.
  int getCurrResetCost() const;
  int getCurrResetAllCost() const;

  rt::Ref<Graph> m_neiRong, m_neiRong_background;
  std::vector<StageSlot> m_neiRong_tiaozhan;
  rt::Ref<Button> m_neiRong_shangYiZhangBtn, m_neiRong_xiaYiZhangBtn;
  std::vector<rt::Ref<Graph>> m_neiRong_itemIcon, m_neiRong_nameTxtImage;
  std::vector<rt::Ref<rt::Node>> m_neiRong_textBgIcon;
  rt::Ref<Button> m_neiRong_tiaoZhanBtn, m_neiRong_resetBtn, m_neiRong_allReset;
  ClearPlate m_neiRong_firstKill, m_neiRong_bestKill;
  rt::Ref<Graph> m_neiRong_weaponTiaoZhuan;
  rt::Ref<TextField> m_neiRong_lookWeapon;
  rt::Ref<rt::Node> m_neiRong_cqDiTiao, m_neiRong_diaoLuoBox;
  rt::Ref<Graph> m_neiRong_aniGraphRole;  ///< Nothing draws into it; its scale is the stage figures'.
  rt::Ref<Button> m_close;

 protected:
  void onMade() override;

 private:
  rt::Ref<PassingThroughWndInitExecutor> init_;
  rt::Ref<PassingThroughWndUpdateStageListExecutor> stageList_;
  rt::Ref<PassingThroughWndParntnerExecutor> figures_;
  rt::Ref<PassingThroughWndUpdateStageInfoExecutor> stageInfo_;
  rt::Ref<PassingThroughWndTipsExecutor> tips_;
  rt::Ref<PassingThroughWndPageEffectExecutor> pageEffect_;
};

}  // namespace kesra::passingthrough
