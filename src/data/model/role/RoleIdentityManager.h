#pragma once

#include "runtime/core/Object.h"

namespace kesra {

struct GetIdentityVO;

/// Keeps the stored identity record up to date without replacing it, so that views stay bound to it.
class RoleIdentityManager : public rt::Object {
 public:
  static rt::Ref<RoleIdentityManager> getInstance();

  /// Takes over every announced field that is not 0. A record must have been stored before.
  void setRoleIdentityManager(const rt::Ref<GetIdentityVO>& fresh);
};

}  // namespace kesra
