/*
 * Connects the guild battle window to the executors that do its work. Making the window builds
 * them and the duel player before any layout exists, and events then carry the set-up from the
 * layout request to the bound widgets. Afterwards updateMsg passes turn and report records to the
 * executors concerned. Closing releases the executors first and destroys the duel player and the
 * layout last, because the releases still look up widgets in the layout.
 */
#include "modules/unionbattle/view/wnd/UnionBattleWnd.h"

#include "modules/unionbattle/model/QelUnionBattleVO.h"
#include "modules/unionbattle/view/UnionBattleEvent.h"
#include "modules/unionbattle/view/player/UnionBattlePlayer.h"
#include "modules/unionbattle/view/wnd/UnionBattleWndExecutors.h"
#include "ui/custom/AutoAddListener.h"

namespace kesra::unionbattle {

void UnionBattleWnd::onMade() {
  BaseWin::onMade();
  m_BattleUpdateExecutor = rt::make<UnionBattleWndBattleUpdateExecutor>(this);
  m_PlayerUpdateExecutor = rt::make<UnionBattleWndPlayerInfoUpdateExecutor>(this);
  m_ControlEventExecutor = rt::make<UnionBattleWndControlEventExecutor>(this);
  m_TimeCountExecutor = rt::make<UnionBattleWndTimeCountExecutor>(this);
  m_WndInitExecutor = rt::make<UnionBattleWndInitExecutor>(this);
  m_EffectExecutor = rt::make<UnionBattleWndEffectExecutor>(this);
  m_UnionBattlePlayer = rt::make<UnionBattlePlayer>();
  // Index 0 puts the duel lanes behind whatever the layout adds later.
  addChildAt(m_UnionBattlePlayer, 0);
}

void UnionBattleWnd::initialize(const rt::Ref<BasicVO>&) {
  emit(UnionBattleEvent::EVENT_LOAD_AND_INIT_WND, /*bubbles=*/true);
}

void UnionBattleWnd::init() {
  BaseWin::init();
  // The init executor answers this by binding the widgets, and then tells the other executors that
  // they may use them.
  emit(UnionBattleEvent::EVENT_WNDLOAD_OK, /*bubbles=*/true);
}

void UnionBattleWnd::updateMsg(const rt::Ref<BasicVO>& record, QelUnionBattleVO& state) {
  // The flow may close this window from inside the duel player's end event.
  const rt::Ref<UnionBattleWnd> self = this;
  if (const auto turn = record.as<UnionBattleResultMessegeVo>()) {
    m_CurrResultVO = turn;
    if (!turn->m_bPlayEnd && m_UnionBattlePlayer) {
      // A turn already played to its end is not replayed. The end event is sent directly, so
      // listeners are told just as after a playback.
      if (state.m_CurrPlayEndTurn != turn->currTurn) {
        m_UnionBattlePlayer->update(turn, state);
      } else {
        m_UnionBattlePlayer->emit(UnionBattleEvent::EVENT_ONMOVEPLAYEND, /*bubbles=*/true);
      }
    }
    // The fields are tested again because a listener of the event above may have closed the window
    // and cleared them.
    if (m_BattleUpdateExecutor) m_BattleUpdateExecutor->update(turn);
    if (m_TimeCountExecutor) m_TimeCountExecutor->update(turn);
  } else if (const auto report = record.as<UnionBattleCharInfoResultMessageVo>()) {
    m_CurrCharInfoVO = report;
    if (m_PlayerUpdateExecutor) m_PlayerUpdateExecutor->update(report);
  }
}

void UnionBattleWnd::playFail(rt::Callback<> then) {
  if (m_guildLost) m_guildLost->setVisible(true);
  if (m_EffectExecutor) m_EffectExecutor->playRotation(m_guildLost, std::move(then));
}

void UnionBattleWnd::terminate(const rt::Ref<BasicVO>&) {
  // The first executor doubles as the mark of an open window, so a second call does nothing. Each
  // field is emptied before its release, so code called from there finds it null.
  if (!m_BattleUpdateExecutor) return;
  std::exchange(m_BattleUpdateExecutor, nullptr)->release();
  std::exchange(m_PlayerUpdateExecutor, nullptr)->release();
  std::exchange(m_ControlEventExecutor, nullptr)->release();
  std::exchange(m_TimeCountExecutor, nullptr)->release();
  std::exchange(m_WndInitExecutor, nullptr)->release();
  std::exchange(m_EffectExecutor, nullptr)->release();
  if (const auto player = std::exchange(m_UnionBattlePlayer, nullptr)) AutoAddListener::destoryObj(rt::Value(player));
  if (const auto widgets = std::exchange(dic, nullptr)) AutoAddListener::destoryObj(rt::Value(widgets));
}

}  // namespace kesra::unionbattle
