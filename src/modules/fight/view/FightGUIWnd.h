#pragma once

#include "modules/fight/view/RewardRow.h"
#include "modules/fight/view/RewardSlots.h"
#include "runtime/core/Timer.h"
#include "ui/custom/BaseWin.h"
#include "ui/custom/BindingTable.h"

namespace kesra {
class MovieClip;
class StateImage;
}  // namespace kesra

namespace kesra::fight {

struct FightStart;

/// The window over the battlefield: both teams' power and the skip button during playback, then the result panel. It
/// acts only through its hooks.
class FightGUIWnd : public BaseWin, public IAutoBound {
 public:
  rt::Ref<FightStart> battleData;
  bool m_bPVP = false;
  /// Ends the fight; also run by a click anywhere on the result.
  rt::Callback<> onClick_allButton_rec_pressGoOn;
  rt::Callback<> onClick_allButton_rec_gotoReturn, onClick_allButton_rec_returnPlay, onClick_jumpFight;
  /// Runs on every frame once the window is built.
  rt::Callback<> onFrame;

  // Empty until the window is built.
  rt::Ref<rt::Node> m_jumpFight, m_leftFighting, m_rightFighting;
  rt::Ref<rt::Node> m_blackFillHalf, m_blackFillHalf2, m_redFillHalf;
  rt::Ref<StateImage> m_winOrLost;

  void init() override;
  void describe(BindingTable& table) override;
  /// May come before the window is built.
  void updateGameResult(const rt::Ref<MsgGameData>& record);
  /// Shows or hides the result panel, and refreshes the power digits.
  void setUIVisible(bool shown);
  /// Copies the address of the fight's replay page.
  void onClick_copyWeb();
  /// Unbinds the layout.
  void hide();
  void dispose() override;

 private:
  using Digits = std::vector<rt::Ref<StateImage>>;

  void addLimitWarning();
  void setUpButtons();
  void setFightPowerNum(const Digits& digits, int power) const;
  void showBackground(bool shown);
  void showButtons(bool shown);
  int battleSceneType() const;
  bool isWon() const;

  void runFrameHook() { onFrame(); }
  void onGoOn() { onClick_allButton_rec_pressGoOn(); }
  void onReturn() { onClick_allButton_rec_gotoReturn(); }
  void onReplay() { onClick_allButton_rec_returnPlay(); }
  void onSkip() { onClick_jumpFight(); }
  void onClick_allButton_rec_copyURL(rt::PointerEvent& event);
  void onDefaultMouseClick(rt::PointerEvent& event);
  void listenForClose();
  void stopListeningForClose();
  void onClickAnywhere();

  rt::Ref<MsgGameData> m_Msg;
  bool panelShown_ = false;
  rt::TimerId closeDelay_;

  Digits leftDigits_, rightDigits_;
  /// The x of the first and the last digit, as the layout has them.
  double digitsLeft_ = 0, digitsRight_ = 0;
  rt::Ref<MovieClip> leftSword_, rightSword_;
  rt::Ref<Graph> m_allButton, returnPlay_, copyURL_;
  rt::Ref<rt::Node> m_allButton_recpressGoOn, gotoReturn_, goon_, rtnTown_, m_textip;
  rt::Ref<TextField> m_txtSilver, limitWarning_;
  RewardRow rewardRow_;
  RewardSlots rewardSlots_;
};

}  // namespace kesra::fight
