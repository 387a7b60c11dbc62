#pragma once

#include "runtime/mvc/Proxy.h"

namespace kesra::inherit {

/// The inheritance module's proxy: the partner requests and the store belong to the partner management module.
class PartneInheritProxy : public rt::Proxy {
 public:
  static constexpr char NAME[] = "PartnerExtendsProxy";

  PartneInheritProxy() : Proxy(NAME) {}
};

}  // namespace kesra::inherit
