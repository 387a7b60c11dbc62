#pragma once

#include "mdata/MessageVO.h"
#include "runtime/core/Value.h"
#include "ui/basic/BasicProxy.h"

namespace kesra::equip {

/// The workshop's way out: its requests and its file loads. It keeps nothing.
class EquipProxy : public BasicProxy {
 public:
  static constexpr char NAME[] = "EquipProxy";

  EquipProxy() : BasicProxy(NAME) {}

  /// A list of ResVO.
  void loadRes(const rt::Value& requests) const;
  void transSocket(const rt::Ref<MessageVO>& message) const;
};

}  // namespace kesra::equip
