#include "data/model/role/RoleIdentityManager.h"

#include "data/model/ModelLocator.h"
#include "data/model/role/GetIdentityVO.h"
#include "runtime/core/App.h"

namespace kesra {

rt::Ref<RoleIdentityManager> RoleIdentityManager::getInstance() { return &rt::instance<RoleIdentityManager>(); }

void RoleIdentityManager::setRoleIdentityManager(const rt::Ref<GetIdentityVO>& fresh) {
  using Identity = GetIdentityVO;
  const auto stored = ModelLocator::getInstance()->getVO(ModelKey::ROLE_IDENTITY).cast<Identity>();
  const auto mergeOne = [](auto& kept, const auto& sent) {
    if (sent() != 0) kept = sent();
  };
  const auto merge = [&](auto... field) { (mergeOne((*stored).*field, (*fresh).*field), ...); };
  merge(&Identity::arrestCount, &Identity::arrestRefreshCount, &Identity::captureCount, &Identity::exp,
        &Identity::expirationTime, &Identity::helpCount, &Identity::identity, &Identity::interactionCount,
        &Identity::playerID, &Identity::playerSerialNum, &Identity::ransomCount, &Identity::rescueCount,
        &Identity::resistanceCount);
}

}  // namespace kesra
