#include "mdata/SwapMediator.h"

#include <fmt/core.h>

#include "mdata/SwapNoteStr.h"
#include "mdata/SwapProxy.h"
#include "runtime/core/Log.h"
#include "runtime/mvc/Facade.h"

namespace kesra {

SwapMediator::SwapMediator(const rt::Ref<SwapConnectionPanel>& panel) : Mediator(NAME, panel) {
  listen(SwapNoteStr::GET_CONFIG_XML_BACK, {this, &SwapMediator::open});
}

void SwapMediator::onRemove() { rt::facade().removeProxy(SwapProxy::NAME); }

void SwapMediator::open() {
  const SwapSettings settings = swapHooks().settings();
  rt::instance<ServerInfo>() = {settings.server, settings.port};
  rt::log(fmt::format("{},{}", settings.server, settings.port));
  rt::Ref<SwapProxy> proxy;
  if (!rt::guarded("connection", [&] { proxy = rt::make<SwapProxy>(); })) return swapHooks().showLoadingFailure();
  rt::facade().registerProxy(proxy);
}

}  // namespace kesra
