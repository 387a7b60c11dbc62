#pragma once

#include <vector>

#include "data/model/goods/GoodDataVO.h"
#include "mdata/WireMessage.h"

namespace kesra::ship {

/// Reforms of the ship: `type` 1 pays with silver, 2 with gold.
struct ShipUpgradeMessageVo : wire::MessageRecord<ShipUpgradeMessageVo, 10251> {
  static constexpr int MSG_C2F2DB_PET_SPECIAL_UPGRADE = kId;
  int type = -1, times = 1;
  void fields(auto& io) { io(0, 0, type, times); }
};

/// The ship after its reforms. Reading it also takes the stacks at 0 out of the bag and, when the reforms were done,
/// writes the gift gold into the character.
class ShipUpgradeResultMessageVo : public wire::MessageRecord<ShipUpgradeResultMessageVo, 20251> {
 public:
  static constexpr int MSG_DB2F2C_PET_SPECIAL_UPGRADE_RESULT = kId;
  enum Result : int {
    PET_SPECIAL_UPGRADE_OK = 0,
    PET_SPECIAL_UPGRADE_NO_CHAR = 1,
    PET_SPECIAL_UPGRADE_NO_COIN = 2,
    PET_SPECIAL_UPGRADE_ERROR = 3,
    PET_SPECIAL_UPGRADE_4 = 4,  ///< Done; the ship may need a transformation to go on.
    PET_SPECIAL_UPGRADE_5 = 5,  ///< Not done; the ship may need a transformation.
  };

  int connectSerial = -1, characterId = -1, result = 0;
  double coin = -1, gold = -1, petExp = -1;
  int petLv = -1;
  /// The experience of each reform; 0 or less for one that raised a whole star.
  std::vector<int> roll;
  std::vector<rt::Ref<GoodDataVO>> goodsList;
  double giftGold = 0;

  bool isOK() const { return result == PET_SPECIAL_UPGRADE_OK; }
  bool isNoCoin() const { return result == PET_SPECIAL_UPGRADE_NO_COIN; }
  bool isOtherError() const { return result == PET_SPECIAL_UPGRADE_ERROR; }
  bool isUnLockable_notError() const { return result == PET_SPECIAL_UPGRADE_4; }
  bool isUnLockable() const { return result == PET_SPECIAL_UPGRADE_5; }
  /// The results after which the reply is stored.
  bool isDone() const { return isOK() || isUnLockable_notError(); }

  void fields(auto& io) {
    io(connectSerial, characterId, result, wire::i64(coin), wire::i64(gold), wire::i64(petExp), petLv, wire::list(roll),
       wire::list(goodsList));
    if (isDone()) io(wire::i64(giftGold));
  }
  void parse(DataStream& stream) override;
};

/// The look chosen, a row of the ship image table.
struct ShipSelectMessageVo : wire::MessageRecord<ShipSelectMessageVo, 10252> {
  static constexpr int MSG_C2F2DB_PET_TYPE_CHOOSE = kId;
  int shipId = -1;
  void fields(auto& io) { io(0, 0, shipId); }
};

struct ShipSelectResultMessageVo : wire::MessageRecord<ShipSelectResultMessageVo, 20252> {
  static constexpr int MSG_DB2F2C_PET_TYPE_CHOOSE_RESULT = kId;
  enum Result : int { PET_CHOOSE_OK = 0, PET_CHOOSE_NO_CHAR = 1, PET_CHOOSE_NO_LEVEL = 2, PET_CHOOSE_ERROR = 3 };
  int connectSerial = -1, characterId = -1, result = 0, shipId = -1;
  bool isOK() const { return result == PET_CHOOSE_OK; }
  void fields(auto& io) { io(connectSerial, characterId, result, shipId); }
};

/// Transforms the ship into its next stage.
struct Msg10287 : wire::MessageRecord<Msg10287, 10287> {
  static constexpr int MSGID = kId;
  void fields(auto& io) { io(0u, 0u); }
};

struct Msg20287 : wire::MessageRecord<Msg20287, 20287> {
  static constexpr int MSGID = kId;
  enum Result : unsigned { RESULT0 = 0, RESULT1 = 1, RESULT2 = 2, RESULT3 = 3 };
  unsigned sn = 0, roleID = 0, result = 0;
  double pirateShipExp = 0;
  unsigned pirateShipLv = 0, currentPirateShipUnlockLv = 0;
  bool isOK() const { return result == RESULT0; }
  bool isnoRole() const { return result == RESULT1; }
  bool islowLv() const { return result == RESULT2; }
  bool isTopLevel() const { return result == RESULT3; }
  void fields(auto& io) { io(sn, roleID, result, wire::i64(pirateShipExp), pirateShipLv, currentPirateShipUnlockLv); }
};

}  // namespace kesra::ship
