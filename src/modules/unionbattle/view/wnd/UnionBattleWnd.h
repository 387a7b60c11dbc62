/*
 * Declares the guild battle window as a shared board for its executors. The public widget fields
 * are filled once the layout is loaded, and the executors then read and change the widgets through
 * them. The latest turn and report records are kept here too, so that one executor can use what
 * another was given. The executors live from onMade to terminate.
 */
#pragma once

#include <vector>

#include "runtime/core/Callback.h"
#include "ui/custom/BaseWin.h"

namespace kesra {
class Button;
class StateImage;
class TextField;
}  // namespace kesra

namespace kesra::unionbattle {

struct QelUnionBattleVO;
struct UnionBattleResultMessegeVo;
struct UnionBattleCharInfoResultMessageVo;
class UnionBattlePlayer;
class UnionBattleWndBattleUpdateExecutor;
class UnionBattleWndPlayerInfoUpdateExecutor;
class UnionBattleWndControlEventExecutor;
class UnionBattleWndTimeCountExecutor;
class UnionBattleWndInitExecutor;
class UnionBattleWndEffectExecutor;

/// The guild battle's one window, made anew at every opening: the duel lanes below, the layout's parts above.
class UnionBattleWnd : public BaseWin {
 public:
  static constexpr char NAME[] = "UnionBattleWnd";
  static constexpr char LAYOUT[] = "com.quorin.swc.Scramble";

  UnionBattleWnd() : BaseWin(NAME) {}

  /// Asks for the layout.
  void initialize(const rt::Ref<BasicVO>& record) override;
  // Runs the base set-up, then announces that the layout is there, which starts the binding of the
  // widget fields.
  void init() override;
  /// A turn or report record, with the module's state.
  void updateMsg(const rt::Ref<BasicVO>& record, QelUnionBattleVO& state);
  /// The guild-lost image with its spin; `then` runs when the spin ends.
  void playFail(rt::Callback<> then = {});
  // Releases the executors and destroys the duel player and the layout; a repeated call does
  // nothing.
  void terminate(const rt::Ref<BasicVO>& record) override;

  // The widget fields are null until the layout is bound, and users test them first. Names follow
  // the layout keys with underscores for dots: m_zhanbao_pageBox_spotpage holds
  // "zhanbao.pageBox.spotpage".
  rt::Ref<Graph> m_zhanbao;
  rt::Ref<Button> m_zhanbao_close_zhanbao;
  // The number of rows is also the number of turns on a report page.
  std::vector<rt::Ref<Graph>> m_zhanbao_inforeport;
  rt::Ref<TextField> m_zhanbao_pageBox_spotpage;
  rt::Ref<Button> m_zhanbao_pageBox_nextPage, m_zhanbao_pageBox_backPage;
  rt::Ref<Graph> m_bossWin, m_bossWin_collTime;
  rt::Ref<Button> m_bossWin_collTime_getOut;
  rt::Ref<rt::Node> m_bossWin_collTime_activity;
  rt::Ref<TextField> m_bossWin_collTime_definiteTime, m_bossWin_collTime_mapName;
  rt::Ref<Graph> m_fightTitle;
  std::vector<rt::Ref<StateImage>> m_fightTitle_timeNumber;
  rt::Ref<TextField> m_fightTitle_numberFight;
  rt::Ref<Graph> m_ourTeamFighter, m_ourTeamFighter_minView;
  rt::Ref<TextField> m_ourTeamFighter_minView_fightNumber;
  rt::Ref<Button> m_ourTeamFighter_minView_maxButton;
  rt::Ref<Graph> m_ourTeamFighter_maxView;
  rt::Ref<TextField> m_ourTeamFighter_maxView_fightNumber;
  rt::Ref<Button> m_ourTeamFighter_maxView_lookscro, m_ourTeamFighter_maxView_maxButton;
  std::vector<rt::Ref<Graph>> m_ourTeamFighter_maxView_infoCanChoice;
  rt::Ref<Button> m_ourTeamFighter_maxView_scrollBar_downarrow, m_ourTeamFighter_maxView_scrollBar_uparrow;
  rt::Ref<Graph> m_point;
  // Where the ships of the lanes stand; handed to the duel player during set-up.
  std::vector<rt::Ref<rt::Node>> m_point_rightPoint, m_point_leftPoint, m_point_centrePoint;
  rt::Ref<rt::Node> m_guildLost, m_waitNext;

  rt::Ref<UnionBattlePlayer> m_UnionBattlePlayer;
  // The report reads the turn number from here, as the running turn can be later than the last
  // duel reported.
  rt::Ref<UnionBattleResultMessegeVo> m_CurrResultVO;
  rt::Ref<UnionBattleCharInfoResultMessageVo> m_CurrCharInfoVO;

 protected:
  void onMade() override;

 private:
  // Null again after terminate, which callers use as the sign of a closed window.
  rt::Ref<UnionBattleWndBattleUpdateExecutor> m_BattleUpdateExecutor;
  rt::Ref<UnionBattleWndPlayerInfoUpdateExecutor> m_PlayerUpdateExecutor;
  rt::Ref<UnionBattleWndControlEventExecutor> m_ControlEventExecutor;
  rt::Ref<UnionBattleWndTimeCountExecutor> m_TimeCountExecutor;
  rt::Ref<UnionBattleWndInitExecutor> m_WndInitExecutor;
  rt::Ref<UnionBattleWndEffectExecutor> m_EffectExecutor;
};

}  // namespace kesra::unionbattle
