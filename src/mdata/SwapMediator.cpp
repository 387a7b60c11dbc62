/*
 * Opens the connection when the configuration is in: it stores the server address, builds a
 * SwapProxy and registers it, which starts the connect.
 */
#include "mdata/SwapMediator.h"

#include <fmt/core.h>

#include "mdata/SwapNoteStr.h"
#include "mdata/SwapProxy.h"
#include "runtime/core/Log.h"
#include "runtime/io/File.h"
#include "runtime/mvc/Facade.h"

namespace kesra {

SwapMediator::SwapMediator(const rt::Ref<SwapConnectionPanel>& panel) : Mediator(NAME, panel) {
  listen(SwapNoteStr::GET_CONFIG_XML_BACK, {this, &SwapMediator::open});
}

void SwapMediator::onRemove() { rt::facade().removeProxy(SwapProxy::NAME); }

void SwapMediator::open() {
  const SwapSettings settings = swapHooks().settings();
  // Must come before registerProxy, whose connect reads this address.
  rt::instance<ServerInfo>() = {settings.server, settings.port};
  rt::log(fmt::format("{},{}", settings.server, settings.port));
  rt::Ref<SwapProxy> proxy;
  std::string damage;
  const bool made = rt::guarded("connection", [&] {
    try {
      proxy = rt::make<SwapProxy>();
    } catch (const rt::IoError& error) {
      // Keeps the text for the hook; the rethrow makes rt::guarded return false. The earlier proxy
      // is then still registered, as it is removed only after a new one was made.
      damage = error.what();
      throw;
    }
  });
  if (!made) return swapHooks().showLoadingFailure(damage);
  // A connection after a refused login replaces the one that was hung up.
  rt::facade().removeProxy(SwapProxy::NAME);
  rt::facade().registerProxy(proxy);
}

}  // namespace kesra
