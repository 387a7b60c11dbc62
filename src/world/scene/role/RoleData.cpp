/*
 * Searches a list whose entries may be null by comparing one field of each live object with a
 * value. Removal first gathers its matches through that same search, then drops them one by one.
 */
#include "world/scene/role/RoleData.h"

namespace kesra {
namespace {

// A field that is missing matches nothing, not even an empty value.
bool hasField(const BaseObject& object, std::string_view field, const rt::Value& value) {
  const rt::Value held = object.field(field);
  return !held.isNone() && (held == value || rt::toText(held) == rt::toText(value));
}

}  // namespace

RoleData::Objects RoleData::all() const {
  Objects live = array();
  std::erase_if(live, [](const auto& object) { return !object; });
  return live;
}

rt::Ref<BaseObject> RoleData::searchObject(std::string_view field, const rt::Value& value) const {
  for (const auto& object : array()) {
    if (object && hasField(*object, field, value)) return object;
  }
  return nullptr;
}

RoleData::Objects RoleData::searchAllObject(std::string_view field, const rt::Value& value) const {
  const bool any = field == kAny && value == rt::Value(kAny);
  Objects found = all();
  // With the wildcard no field is read; an entry stays when it has a record.
  std::erase_if(found, [&](const auto& object) { return any ? !object->getdata() : !hasField(*object, field, value); });
  return found;
}

RoleData::Objects RoleData::removeObject(std::string_view field, const rt::Value& value) {
  // A list of its own, so removing entries cannot disturb the loop.
  const Objects found = searchAllObject(field, value);
  for (const auto& object : found) remove(object);
  return found;
}

}  // namespace kesra
