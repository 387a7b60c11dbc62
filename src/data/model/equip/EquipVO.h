#pragma once

#include <string>
#include <vector>

#include "data/model/BaseVO.h"
#include "data/model/SharedList.h"
#include "mdata/Wire.h"

namespace rt {
class Bitmap;
}

namespace kesra {

struct ExtPropertyTempVO;

/// The values of `Equipment_Type`.
namespace EquipType {
enum : int { kWeapon = 1, kHead = 2, kBody = 3, kLegs = 4, kShoes = 5, kAccessory = 6 };
}

/// What is set into one socket of a piece.
struct EquipInlay : rt::Object {
  struct Attribute {
    int attributeId = 0, attributeValue = 0;
    void fields(auto& io) { io(attributeId, attributeValue); }
  };

  int equipId = 0;
  int cardNotch = 0;  ///< The socket's number.
  int hasStone = 0;
  int subtype = 0, level = 0;
  int itemdId = -1;  ///< The stone's item id; -1 for none.
  int propNum = 0;
  std::vector<Attribute> propArr;

  std::string itemName, itemIcon;
  rt::Ref<rt::Bitmap> iconBd;

  void fields(auto& io) {
    io(equipId, cardNotch, hasStone, subtype, level, itemdId, propNum, wire::repeat(propArr, propNum));
    if (io.reading) lookUpStone();
  }

 private:
  void lookUpStone();
};

/// One socket of a piece.
struct EquipSocket {
  int cardNotch = 0;
  rt::Ref<EquipInlay> equipInlay;
  int hasStone = 0;

  void fields(auto& io) {
    io(cardNotch, equipInlay);
    if (io.reading) hasStone = equipInlay->hasStone;
  }
};

/// One piece of equipment. After reading it, add the table's fields with XMLHelper::mergetOneEquipServerAndLocal.
struct EquipVO : BaseVO {
  // From the server.
  int equipId = 0;      ///< This piece.
  int equipItemId = 0;  ///< Its row of the equipment table.
  int partnerId = 0;    ///< Its wearer's record; 0 for the filler of an empty slot.
  int part = 0;
  int quality = 0;
  int level = 0;  ///< Strengthening.
  std::vector<rt::Ref<ExtPropertyTempVO>> attrList;
  std::vector<EquipSocket> stoneList;
  int skillID = 0;
  double startTime = 0, totalTime = 0;  ///< The strengthening cool-down of the reply that carried the piece.

  // From the equipment table.
  std::string iconPath;
  const std::string& equipName() const { return equipName_; }
  const std::string& Item_Name() const { return equipName_; }
  void setEquipName(std::string name) { equipName_ = std::move(name); }
  int Equipment_Type = 0;
  int Phy_Atc = 0, PhyAtc_Increase = 0, Phy_Def = 0, PhyDef_Increase = 0;
  int Dex_Atc = 0, DexAtc_Increase = 0, Dex_Def = 0, DexDef_Increase = 0;
  int HP = 0, HP_Increase = 0, Speed = 0, Speed_Increase = 0;
  int Slot_Count = 0, Property_Count = 0;

  // From EquipData.
  int monsterId = 0;                  ///< The wearer's template; -1 when the wearer is unknown.
  std::vector<int> equipQualityList;  ///< Of all the wearer's pieces.

  // The windows' own.
  double needMoney = 0;
  int needMoneyType = -1;
  rt::Ref<rt::Bitmap> iconBd;
  int currentPersonLv = 0;
  int x = 0, y = 0, type = 0;

  void fields(wire::Reader& io);
  void fields(wire::Writer& io);

  /// The wire form of one entry of `attrList`, for `wire::list(properties, EquipVO::refinedProperty)`.
  struct RefinedProperty {
    rt::Ref<ExtPropertyTempVO>& property;
    void fields(wire::Reader& io);
    void fields(wire::Writer& io);
  };
  static RefinedProperty refinedProperty(rt::Ref<ExtPropertyTempVO>& property) { return {property}; }

 private:
  void transfer(auto& io);

  std::string equipName_;
};

/// A partner's pieces. Whoever holds a stored list sees its pieces being replaced.
using EquipList = SharedList<rt::Ref<EquipVO>>;

}  // namespace kesra
