/*
 * Packs the arguments of one call into an `IconRequest` and hands it to a shared slot, so callers
 * need not know the mediator whose constructor fills these slots. The same request object later
 * goes to either callback.
 */
#include "res/icon/IconHelper.h"

#include "runtime/core/App.h"

namespace kesra {

void IconHelper::setIcon(std::string_view url, const rt::Ref<rt::Node>& comp, IconRequest::Placed callBack,
                         double scale, bool bAddToComp, bool loadingDisplay, IconRequest::Placed onFailed) {
  const auto request = rt::make<IconRequest>();
  request->url = url;
  request->comp = comp;
  request->callBack = std::move(callBack);
  request->onFailed = std::move(onFailed);
  request->scale = scale;
  request->bAddToComp = bAddToComp;
  request->loadingDisplay = loadingDisplay;
  slots().m_SetIcon(request);
}

void IconHelper::clearAllBuffer() { slots().clearAllBuffer(); }

IconHelper::Slots& IconHelper::slots() { return rt::instance<Slots>(); }

}  // namespace kesra
