#include "data/model/role/RoleIdentityManager.h"

#include "data/model/ModelLocator.h"
#include "data/model/role/GetIdentityVO.h"
#include "runtime/core/App.h"

namespace kesra {

rt::Ref<RoleIdentityManager> RoleIdentityManager::getInstance() { return &rt::instance<RoleIdentityManager>(); }

void RoleIdentityManager::setRoleIdentityManager(const rt::Ref<GetIdentityVO>& fresh) {
  const auto stored = ModelLocator::getInstance()->getVO(ModelKey::ROLE_IDENTITY).cast<GetIdentityVO>();
  // Every field of the body, zeros too: a new day sets the counts back to 0, and the press and extraction counts
  // price the next of each. Only an identity of 0 says nothing, as no reply carries it.
  if (fresh->identity() != 0) stored->identity = fresh->identity();
  stored->exp = fresh->exp();
  stored->arrestCount = fresh->arrestCount();
  stored->rescueCount = fresh->rescueCount();
  stored->resistanceCount = fresh->resistanceCount();
  stored->helpCount = fresh->helpCount();
  stored->interactionCount = fresh->interactionCount();
  stored->arrestRefreshCount = fresh->arrestRefreshCount();
  stored->ransomCount = fresh->ransomCount();
  stored->expirationTime = fresh->expirationTime();
  stored->captureCount = fresh->captureCount();
  stored->pressCount = fresh->pressCount;
  stored->smokedryCount = fresh->smokedryCount;
}

}  // namespace kesra
