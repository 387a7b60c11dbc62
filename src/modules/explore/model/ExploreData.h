#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/model/BaseVO.h"
#include "mdata/BasicVO.h"
#include "modules/explore/model/ExploreMessages.h"
#include "runtime/core/Callback.h"

namespace rt {
class Node;
}

namespace kesra {
class Graph;
}

namespace kesra::explore {

/// A group buff, from its row of `PirateHunt_BuffTemp`.
struct ExploreBuffVO : BaseVO {
  /// The kind that shortens a hunt by `buffValue1` milliseconds.
  static constexpr int kShortensHunt = 2;

  int id = 0;
  std::string buffName, buffDesc, buffIcon;
  int buffType = 0;
  double buffValue1 = 0, buffValue2 = 0;
};

/// A hunt place, from the rows of `PirateHunt_HuntPlaceConfig` with one `MapType`.
struct ExploreMapInfo : BaseVO {
  int mapType = 0;
  std::string mapName, iconPath;
  int lvLimit = 0;
  double huntTime = 0;  ///< ms
  std::vector<std::string> dropArr;

  /// The place's record; one without rows has only its number.
  static rt::Ref<ExploreMapInfo> read(int mapType);
};

/// The answer of a confirm box: 1 with its object on OK, 0 otherwise.
using ExploreAnswer = rt::Callback<void(int answer, const rt::Value& obj)>;

/// The client's one copy of the treasure hunt: the teams, the hunt chances held and those bought today, and the rules
/// the client computes itself. The module fills it, the windows read it and edit the teams in place.
class ExploreData {
 public:
  /// The two confirm boxes, each also its own day key.
  static constexpr char BUY_EXPLORE_TIMES[] = "BUY_EXPLORE_TIMES";
  static constexpr char BUY_EXPLORE_TEAM_SLOT[] = "BUY_EXPLORE_TEAM_SLOT";

  static int exploreTimes();
  static void setExploreTimes(int times);
  static int exploreHasBuy();
  /// A negative count is stored as 0.
  static void setExploreHasBuy(int bought);
  /// Empty until the first team list.
  static const std::optional<TeamList>& etiList();
  static void setEtiList(TeamList teams);

  static rt::Ref<ExploreTeamInfo> getEtiByTeamID(int teamID);
  static TeamList getEtiByMapID(int mapID);
  static rt::Ref<ExploreTeamInfo> getEtiByPartnerID(int partnerID);
  static void setPartnerToSlot(int teamID, int slotID, int value);
  static void removePartnerBySlot(int teamID, int slotID);
  static void removePartnerFromTeam(int partnerID);

  /// The buffs that the team's line-up earns, in the order of the combinations.
  static std::vector<int> checkBuff(int teamID);
  static rt::Ref<ExploreBuffVO> getBuffVOByID(int buffID);
  /// How long a hunt of the team lasts at a place of that duration, its buffs of kind 2 taken off.
  static double huntLength(const ExploreTeamInfo& team, double huntTime);
  /// What is left of the team's hunt now, never below 0.
  static double timeLeft(const ExploreTeamInfo& team, double huntTime);

  static void addTip(const rt::Ref<Graph>& widget, std::vector<std::string> lines);
  static void delTip(const rt::Ref<rt::Node>& widget);
  /// Opens the box of a chance or slot purchase; a slot whose previous one is locked opens none.
  static void showALert(std::string_view kind, ExploreAnswer callback, const rt::Value& data = {});

  /// The lowest VIP level that opens so many teams; 999 when none does.
  static int vipForTeams(int teams);
  static std::string getBuyTimeStr();
  static std::string getBuySlotDesc(int teamID, int slotID);
  static int lastExploreBuy();
  static int getHuntChanceRenewInterval();
  /// HH:MM:SS, the hours not wrapped.
  static std::string timeFormat(double ms);
  /// "沙银" for cash type 1, "金币" for any other.
  static std::string_view cashName(int cashType);
};

/// The body of "BUY_EXPLORE_SLOT", the record of a slot's buy button and the data of a slot's drop area.
struct ExploreSlotVO : BasicVO {
  ExploreSlotVO(int team = 0, int slot = 0) : teamID(team), slotID(slot) {}
  int teamID = 0, slotID = 0;  ///< Both from 1.
};

}  // namespace kesra::explore
