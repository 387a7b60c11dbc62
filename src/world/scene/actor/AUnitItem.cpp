/*
 * Refuses by exact type, so subclasses pass on to Graph::onMade().
 */
#include "world/scene/actor/AUnitItem.h"

#include <typeinfo>

#include "runtime/core/Error.h"

namespace kesra {

void AUnitItem::onMade() {
  if (typeid(*this) == typeid(AUnitItem)) throw rt::TypeError("抽象类不能实例化");
  Graph::onMade();
}

}  // namespace kesra
