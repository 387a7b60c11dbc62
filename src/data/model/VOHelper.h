#pragma once

#include <vector>

#include "data/model/equip/EquipVO.h"
#include "data/model/partner/ExItemBaseVO.h"
#include "data/model/social/ChatVO.h"

/// Readers that several replies share. Each reads at the stream's position and leaves it behind what it read.
namespace kesra::VOHelper {

/// Every piece is given the strengthening cool-down of the reply.
EquipList readEquipList(DataStream& stream, double startTime = 0, double totalTime = 0);
rt::Ref<EquipVO> readPartnerEquipVO(DataStream& stream);
std::vector<rt::Ref<ExtPropertyTempVO>> readProperList(DataStream& stream);
std::vector<EquipSocket> readEmbedStones(DataStream& stream);
rt::Ref<EquipInlay> readEquipInlay(DataStream& stream);

/// Every record is given `roleID` as its owner.
PartnerList readExItemBaseVOList(DataStream& stream, int roleID);

/// The serial number in front of the line has been read.
rt::Ref<ChatVO> readChatBack(DataStream& stream);
rt::Ref<PriChatInfoVO> readPriChatInfo(DataStream& stream);

struct DelInfo {
  int palyerSerialNum = 0, personId = 0;
  int result = 0;
  double haogan = 0;  ///< Favour.
};
/// Reads the reply to a dismissal; on success (result 0) the partner also leaves the registry.
DelInfo readDelInfo(DataStream& stream);

}  // namespace kesra::VOHelper
