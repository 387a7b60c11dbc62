/*
 * Reads a partner's details from a reply in one pass, with fields() as the single description of
 * the wire layout. The nested records describe their own pairs the same way.
 */
#pragma once

#include <vector>

#include "data/model/partner/ExItemBaseVO.h"
#include "data/model/partner/SkillVO.h"

namespace kesra {

/// A partner's details as the server computes them.
struct CommonPartner : rt::Object {
  struct Attribute {
    int type = 0, value = 0;
    void fields(auto& io) { io(type, value); }
  };
  struct Equipment {
    int equipmentID = 0, itemID = 0;
    void fields(auto& io) { io(equipmentID, itemID); }
  };
  struct SuitProperty {
    int propertyId = 0, propertyValue = 0;
    void fields(auto& io) { io(propertyId, propertyValue); }
  };

  CommonPartner() = default;
  // Fills the record through fields(); the members that are not on the wire stay empty until
  // somebody else sets them.
  explicit CommonPartner(DataStream& stream) { wire::read(stream, *this); }

  int personID = 0;
  int monsterID = 0;  ///< The template.
  int level = 0;
  double experience = 0;
  int quality = 0, power = 0, skillID = 0, lineupLocation = 0;
  int roleID_two = 0;  ///< The owner.
  int str = 0, agi = 0, tec = 0, hp = 0;
  int attributeArrNum = 0;
  std::vector<Attribute> attributeArr;
  int equipmentArrNum = 0;
  std::vector<Equipment> equipmentArr;
  int inherit = 0;
  int suitArrNum = 0;
  std::vector<SuitProperty> suitArr;
  int imageID = 0;  ///< 0 stands for the template's look.

  // Not on the wire.
  std::vector<rt::Ref<SkillVO>> allSkill;
  std::vector<TreasureEntry> treasureArr;

  // The order of the arguments is the wire order, so moving one shifts everything read after it.
  void fields(auto& io) {
    io(personID, monsterID, level, wire::i64(experience), quality, power, skillID, lineupLocation, roleID_two);
    io(str, agi, tec, hp);
    // Each count stands just before its list and says how many entries belong to it: with
    // attributeArrNum at 2, two pairs of type and value come before equipmentArrNum.
    io(attributeArrNum, wire::repeat(attributeArr, attributeArrNum));
    io(equipmentArrNum, wire::repeat(equipmentArr, equipmentArrNum), inherit);
    io(suitArrNum, wire::repeat(suitArr, suitArrNum), imageID);
  }
};

}  // namespace kesra
