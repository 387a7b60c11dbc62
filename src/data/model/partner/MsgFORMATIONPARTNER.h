#pragma once

#include <string>

#include "data/model/SharedList.h"
#include "data/model/partner/ExItemBaseVO.h"
#include "runtime/core/Value.h"

namespace kesra {

struct MsgCOMMONPARTNER;

/// One partner of the list that the partner management and inheritance windows show. Read from the wire, it takes a
/// whole entry of the partner list, both counted lists included, and keeps only what these windows use.
struct MsgFORMATIONPARTNER : rt::Object {
  int m_ID = 0;         ///< The record.
  int m_PartnerID = 0;  ///< The template.
  int m_Level = 0;
  int m_Quality = 0;
  int m_SelectSkillID = 0;
  int m_Position = LineupSlot::kNone;
  int m_CharID = 0;  ///< The owner.
  double m_Exp = 0;  ///< The total.
  int m_bInherit = 0;
  int m_Power = 0;

  // The management window's, filled each time it works out the selected partner's next rank.
  bool m_bCanLevelUp = false;
  int m_LevelUpLevel = -1;  ///< -1 without a growth row.
  std::string m_LevelUpMoney;
  int m_LevelUpMoneyNum = 0;
  rt::Value m_NextGrowthXML;  ///< None at the top rank.

  void fields(auto& io) {
    int location = 0, teamID = 0, teamSlotID = 0, imageID = 0;
    std::vector<TreasureEntry> treasures;
    std::vector<GangjinEntry> gangjin;
    io(location, m_ID, m_PartnerID, m_Level, m_Quality, m_SelectSkillID, m_Position, m_CharID, wire::i64(m_Exp));
    io(m_bInherit, m_Power, teamID, teamSlotID, wire::list(treasures), imageID, wire::list(gangjin));
  }

  void readByExVO(const ExItemBaseVO& partner);
  /// Everything but the inheritance flag and the window's members; the power is the detail's combat power.
  void updateFromCommon(const MsgCOMMONPARTNER& detail);
};

using FormationPartnerList = SharedList<rt::Ref<MsgFORMATIONPARTNER>>;

}  // namespace kesra
