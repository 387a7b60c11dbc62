/*
 * Builds the unlock request for the player's role and decodes the reply in the order its fields
 * stand in the body.
 */
#include "modules/experience/model/ExperienceMessages.h"

#include <algorithm>

#include "data/utils/XMLHelper.h"

namespace kesra::experience {

rt::Ref<MessageVO> Msg10242::createMsg(int pointID) {
  return wire::message(kUnlockRequest, 0, XMLHelper::getRoleID(), pointID);
}

ExperienceVO Msg20242::readMsg20242(DataStream& body) {
  ExperienceVO reply;
  std::uint32_t low = 0;
  std::int32_t high = 0;
  wire::read(body, reply.palyerSerialNum, reply.roleId, reply.result, low, high, reply.experienceNum);
  // High 1 and low 5 give 4294967301; a negative high half ends as 0.
  reply.experience = std::max(0.0, static_cast<double>(high) * 4294967296.0 + low);
  wire::read(body, wire::repeat(reply.experienceArr, reply.experienceNum));
  reply.roleInfo = CommonPartner(body);
  wire::read(body, reply.rolePower, reply.generalPower);
  return reply;
}

}  // namespace kesra::experience
