#pragma once

#include <map>

#include "data/model/partner/ItemBaseVO.h"

namespace kesra {

class CompanionVO;

/// A partner's detail, as the server sends it or as the client's own stat record gives it.
struct MsgCOMMONPARTNER : rt::Object {
  /// Reads one detail at the stream's position, then gives its quality to the character's partner lists.
  static rt::Ref<MsgCOMMONPARTNER> fromStream(DataStream& stream);

  int m_ID = 0;         ///< The record.
  int m_PartnerID = 0;  ///< The template.
  int m_Level = 0;
  double m_Exp = 0;  ///< The total.
  int m_Quality = 0;
  int m_BattleEffectiveness = 0;  ///< The combat power.
  int m_SelectSkillID = 0;
  int m_Position = LineupSlot::kNone;
  int m_CharID = 0;  ///< The owner.
  int m_Power = 0;   ///< Strength.
  int m_Agile = 0, m_Technique = 0, m_HP = 0;
  std::map<int, int> m_SecondAttribute;  ///< Attribute type to value.
  std::map<int, int> m_ItemMap;          ///< Equipment record to item.
  int m_bInherit = 0;
  std::map<int, int> m_Property;  ///< Set property to value.
  int m_ImageID = 0;              ///< 0 stands for the template's look.
  /// The stat record this detail was made from; none when it came from the wire.
  rt::Ref<CompanionVO> m_CompanionVO;

  /// The wire form alone. A reply that holds a detail reads itself whole before it calls `shareQuality`.
  void fields(auto& io) {
    io(m_ID, m_PartnerID, m_Level, wire::i64(m_Exp), m_Quality, m_BattleEffectiveness, m_SelectSkillID, m_Position);
    io(m_CharID, m_Power, m_Agile, m_Technique, m_HP, wire::map(m_SecondAttribute), wire::map(m_ItemMap));
    io(m_bInherit, wire::map(m_Property), m_ImageID);
  }

  /// The character record's partner lists take this partner's quality.
  void shareQuality() const;
  /// The owner is the player.
  void readFromCompanionVO(const rt::Ref<CompanionVO>& stats);
};

}  // namespace kesra
