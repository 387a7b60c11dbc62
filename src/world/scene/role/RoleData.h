#pragma once

#include "world/scene/role/BaseObject.h"
#include "world/scene/role/DicArray.h"

namespace kesra {

/// The scene objects of one kind, searched by a field of their records. The text "5" equals the number 5.
class RoleData : public DicArray<BaseObject> {
 public:
  using Objects = std::vector<rt::Ref<BaseObject>>;

  /// As both field and value, it selects every entry that has a record.
  static constexpr std::string_view kAny = "*";

  /// The first match. Here `kAny` is no wildcard.
  rt::Ref<BaseObject> searchObject(std::string_view field, const rt::Value& value) const;
  Objects searchAllObject(std::string_view field, const rt::Value& value) const;
  Objects removeObject(std::string_view field, const rt::Value& value);
  /// `setObject("Npc_ID", 7, &rt::Node::setVisible, false)`
  template <class Setter, class Setting>
  void setObject(std::string_view field, const rt::Value& value, Setter setter, const Setting& setting) const {
    for (const auto& object : searchAllObject(field, value)) ((*object).*setter)(setting);
  }

  /// Every live entry, with a record or without.
  Objects all() const;
};

}  // namespace kesra
