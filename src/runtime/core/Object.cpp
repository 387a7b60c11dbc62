/*
 * Ties an object's lifetime to its separate `Life` record. The constructor creates the record with
 * one strong count, which `adopt` gives back once `make` holds a Ref, or the destructor does if
 * that never happened. Errors and type names for the handles are built here too.
 */
#include "runtime/core/Object.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <unordered_map>

#include "runtime/core/App.h"
#include "runtime/core/Heap.h"

namespace rt {
namespace {

struct KeptObjects {
  std::unordered_map<const Object*, Ref<Object>> objects;
};

}  // namespace

Object::Object() : life_(new detail::Life{.object = this}) {
  if (App* app = App::find()) app->heap().enter(*life_);
}

Object::~Object() {
  life_->object = nullptr;
  if (life_->heap) life_->heap->leave(*life_);
  // An object that `make` never adopted still holds the count that it was born with.
  if (!life_->made && --life_->strong == 0) detail::lastRefGone(life_);
}

void detail::Access::adopt(Object& object) {
  object.life_->made = true;
  // The Ref in `make` already counts, so this cannot reach zero, and `onMade` may take and drop
  // handles to its own object.
  --object.life_->strong;
  object.onMade();
}

void detail::throwNull(const std::type_info& handle) { throw NullError("empty " + typeName(handle)); }

void detail::throwBadCast(const Object* object, const std::type_info& wanted) {
  if (!object) throw NullError("nothing where a " + typeName(wanted) + " is needed");
  throw TypeError("a " + typeName(*object) + " where a " + typeName(wanted) + " is needed");
}

std::string typeName(const std::type_info& type) {
  const std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                    std::free);
  // The demangler returns null on failure; the raw name serves then.
  return name ? name.get() : type.name();
}

std::string typeName(const Object& object) { return typeName(typeid(object)); }

void keep(const Ref<Object>& object) {
  // Keeping an object twice stores one entry, so one `release` undoes both.
  if (object) instance<KeptObjects>().objects.emplace(object.get(), object);
}

void release(const Ref<Object>& object) { instance<KeptObjects>().objects.erase(object.get()); }

}  // namespace rt
