/*
 * Turns stretches of a reply into records through the shared wire readers, then fills in what the
 * caller supplies, such as a cool-down or an owner. Each reader consumes the stream as it goes, so
 * calls must follow the order of the message.
 */
#include "data/model/VOHelper.h"

#include "data/model/partner/CompanionData.h"

namespace kesra::VOHelper {
namespace {

template <class T>
std::vector<T> readListOf(DataStream& stream) {
  std::vector<T> list;
  wire::read(stream, wire::list(list));
  return list;
}

}  // namespace

EquipList readEquipList(DataStream& stream, double startTime, double totalTime) {
  const EquipList pieces = readListOf<rt::Ref<EquipVO>>(stream);
  // The entries are shared references, so the times set here show in the list that is returned.
  for (const auto& piece : pieces) {
    piece->startTime = startTime;
    piece->totalTime = totalTime;
  }
  return pieces;
}

rt::Ref<EquipVO> readPartnerEquipVO(DataStream& stream) { return wire::read<rt::Ref<EquipVO>>(stream); }

std::vector<rt::Ref<ExtPropertyTempVO>> readProperList(DataStream& stream) {
  std::vector<rt::Ref<ExtPropertyTempVO>> properties;
  wire::read(stream, wire::list(properties, EquipVO::refinedProperty));
  return properties;
}

std::vector<EquipSocket> readEmbedStones(DataStream& stream) { return readListOf<EquipSocket>(stream); }

rt::Ref<EquipInlay> readEquipInlay(DataStream& stream) { return wire::read<rt::Ref<EquipInlay>>(stream); }

PartnerList readExItemBaseVOList(DataStream& stream, int roleID) {
  PartnerList partners = readListOf<rt::Ref<ExItemBaseVO>>(stream);
  for (const auto& partner : partners) partner->roleID = roleID;
  return partners;
}

rt::Ref<ChatVO> readChatBack(DataStream& stream) { return wire::read<rt::Ref<ChatVO>>(stream); }

rt::Ref<PriChatInfoVO> readPriChatInfo(DataStream& stream) { return wire::read<rt::Ref<PriChatInfoVO>>(stream); }

DelInfo readDelInfo(DataStream& stream) {
  DelInfo info;
  wire::read(stream, info.palyerSerialNum, info.personId, info.result);
  // A refusal ends the read here: `haogan` stays 0 and the registry is untouched.
  if (info.result != 0) return info;
  // The id removed comes from the stream, not from `personId`, and must be read before the favour
  // that follows it.
  CompanionData::removeExItemBaseVO(stream.readInt());
  info.haogan = stream.getLong();
  return info;
}

}  // namespace kesra::VOHelper
