#pragma once

#include <array>

#include "ui/custom/BaseWin.h"

namespace kesra {
class Button;
class MovieClip;
class StateImage;
class TextField;
}  // namespace kesra

namespace kesra::turnplate {

struct TurnPlateVO;
class TurnPlateWndInitExecutor;
class TurnPlateWndRunningExecutor;
class TurnPlateWndTimerExecutor;
class TurnPlateWndUpdateExecutor;

/// The prize wheel: twelve prize slots around a wheel, a light that runs through them in a spin, the free spins with
/// the price and their countdown, and the recent winners. It holds the widgets; its executors draw and spin, and the
/// module decides what a click does.
class TurnPlateWnd : public BaseWin {
 public:
  static constexpr int kSlots = 12;
  /// The size the layouts are drawn for.
  static constexpr double kDesignWidth = 752, kDesignHeight = 530;

  /// Dispatches the layout's arrival, then places the window.
  void init() override;
  /// Releases the executors.
  void terminate(const rt::Ref<BasicVO>& = {}) override;

  /// The slots when this opening's list has come, then the winners, the free spins and the countdown.
  void updateAllCurrInfo(TurnPlateVO& data);
  void updateBonusList(const TurnPlateVO& data);
  /// Spins to the slot.
  void startPlay(int slot);
  /// The gold that the next spin costs.
  int getCurrColdCost() const;
  /// From its ready event until it is destroyed.
  bool isReady() const { return isReady_; }

  rt::Ref<Graph> m_luckyWin;
  rt::Ref<TextField> m_luckyWin_costTxt;
  rt::Ref<TextField> m_luckyWin_itemTipTxt;
  rt::Ref<Button> m_luckyWin_close, m_luckyWin_circleStart;
  rt::Ref<MovieClip> m_luckyWin_turnPlateMC;
  rt::Ref<Graph> m_luckyWin_txtBox, m_luckyWin_luckyTurnplate, m_luckyWin_compLine, m_luckyWin_goldFillBox;
  rt::Ref<Graph> m_luckyWin_blueCircle, m_luckyWin_title;
  std::array<rt::Ref<StateImage>, kSlots> m_StateImageList;
  std::array<rt::Ref<Graph>, kSlots> m_IconList;
  /// Keeps every press from the window, close included, while the wheel turns.
  rt::Ref<Graph> m_DisableMask;

 protected:
  void onMade() override;

 private:
  rt::Ref<TurnPlateWndInitExecutor> init_;
  rt::Ref<TurnPlateWndRunningExecutor> running_;
  rt::Ref<TurnPlateWndUpdateExecutor> update_;
  rt::Ref<TurnPlateWndTimerExecutor> timer_;
  bool isReady_ = false;
};

}  // namespace kesra::turnplate
