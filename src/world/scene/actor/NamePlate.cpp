/*
 * Applies the boxed NameStyle from ModelLocator to a text field; a stored value of another type is
 * ignored like a missing one.
 */
#include "world/scene/actor/NamePlate.h"

#include "data/model/ModelLocator.h"
#include "runtime/text/TextBox.h"

namespace kesra {

void NameStyle::applyStored(rt::TextBox& field) {
  const rt::Value stored = ModelLocator::getInstance()->getVO(ModelKey::NAME_STYLE);
  if (!stored.holds<NameStyle>()) return;
  field.setDefaultTextFormat(stored.unbox<NameStyle>().textFormat);
  field.setFilters(stored.unbox<NameStyle>().filters);
}

}  // namespace kesra
