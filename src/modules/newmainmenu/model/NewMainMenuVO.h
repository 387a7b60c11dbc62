#pragma once

#include <array>
#include <map>
#include <optional>
#include <string_view>

#include "mdata/BasicVO.h"

namespace kesra {
struct CMD_MSG_RESTPLAYER_COORD;
struct MessageVO20150;
struct MessageVO20157;
struct Msg20333;
struct SceneButtonVO;
}  // namespace kesra

namespace kesra::newmainmenu {

struct Msg20304ActivityTimeResultMessageVO;

/// The activities whose ids the tables give.
inline constexpr std::string_view kSpringWheel = "春节大转盘", kFavourWheel = "好感大转盘", kJumpGame = "嘟嘟顶顶";
std::optional<int> activityNamed(std::string_view name);

/// The consumption rankings, whose end is announced five minutes ahead.
inline constexpr std::array kConsumeRankings{170, 175, 211, 212, 219};
inline constexpr double kRankingWarningMs = 300'000;

/// What the menu knows. It is kept from the module's start on, whether or not the windows are ready.
class NewMainMenuVO : public BasicVO {
 public:
  /// Whether the guild has news, or a bonus to claim.
  bool bUnionFlash() const;
  /// Hides the buttons and NPCs of the activities that are not open now.
  void calculateActivity() const;

  rt::Ref<SceneButtonVO> m_CurrSceneVO;  ///< Empty in town.
  rt::Ref<CMD_MSG_RESTPLAYER_COORD> m_CurrOtherPlayer;

  // The last of each that arrived.
  rt::Ref<MessageVO20150> m_Msg20150;
  rt::Ref<MessageVO20157> m_Msg20157;
  rt::Ref<Msg20333> m_Msg20333;
  std::map<int, rt::Ref<Msg20304ActivityTimeResultMessageVO>> m_ActivityState;

  // The events that are running.
  bool m_bWorldBoss = false;
  bool m_bSeigeBoss = false;
  bool m_bUnionBattle = false;
  bool m_bIslandBattle = false;
  int m_UnionBossState = 2;  ///< 1 summoned, 0 not; 2 before the first report.

  bool m_bUnionNotice = false;
  /// False while the closing warning of a consumption ranking is still due.
  bool isSendChat = true;

 private:
  bool isOpen(int activityID) const;
  bool isOpen(std::string_view activityName) const;
};

}  // namespace kesra::newmainmenu
