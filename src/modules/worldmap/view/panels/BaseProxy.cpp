#include "modules/worldmap/view/panels/BaseProxy.h"

#include "runtime/display/Node.h"
#include "ui/utils/GCHelper.h"

namespace kesra::worldmap {

void BaseProxy::setVisible(bool visible) {
  visible_ = visible;
  for (const auto& widget : group_) widget->setVisible(visible);
}

void BaseProxy::dispose() {
  GCHelper::getInstance()->dispose(group_);
  removeAllListeners();
}

}  // namespace kesra::worldmap
