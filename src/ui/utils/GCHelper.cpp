#include "ui/utils/GCHelper.h"

#include "runtime/core/App.h"
#include "ui/mhelper/LayoutDic.h"
#include "ui/utils/Disposal.h"

namespace kesra {

rt::Ref<GCHelper> GCHelper::getInstance() { return &rt::instance<GCHelper>(); }

void GCHelper::dispose(const rt::Value& value) {
  disposeTree(value.as<rt::Node>(), DisposalStyle::Detaching);
  if (const auto dic = value.as<LayoutDic>()) dic->clear();
  disposeByArray(takeContents(value));
}

void GCHelper::disposeByArray(const rt::ValueList& values) {
  for (const rt::Value& value : values) dispose(value);
}

void GCHelper::gc() {
  // Every turn ends by freeing what was dropped, so asking for a turn is all that there is to do.
  rt::post([] {});
}

}  // namespace kesra
