/*
 * Fetches the player's role and identity objects from the shared data, and reads the id and VIP
 * level with 0 as the answer while there is no role.
 */
#include "data/model/role/CMD_MSG_ROLE_DATA.h"
#include "data/model/role/GetIdentityVO.h"
#include "data/utils/XMLHelper.h"

namespace kesra::XMLHelper {

rt::Ref<CMD_MSG_ROLE_DATA> getRoleData() { return getData("ROLE_DATA").as<CMD_MSG_ROLE_DATA>(); }

int getRoleID() {
  const auto character = getRoleData();
  return character ? character->roleID() : 0;
}

// Callers cannot tell a missing role from a real VIP level 0.
int getRoleVIPlevel() {
  const auto character = getRoleData();
  return character ? character->VIPlevel() : 0;
}

rt::Ref<GetIdentityVO> getRoleIdentity() { return getData("ROLE_IDENTITY").as<GetIdentityVO>(); }

}  // namespace kesra::XMLHelper
