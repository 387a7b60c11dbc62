/*
 * Passes calls on to the app's one ChannelStandIn, which sends its answers back to the connected
 * contexts as StatusEvents.
 */
#include "runtime/host/NativeExtension.h"

#include <fmt/format.h>

#include "runtime/core/App.h"
#include "runtime/host/ChannelStandIn.h"

namespace rt {

StatusEvent::StatusEvent(std::string code, std::string level)
    : Event(Status), code(std::move(code)), level(std::move(level)) {}

NativeExtension::NativeExtension(std::string_view extensionId, std::string_view contextType) {
  if (extensionId != ChannelStandIn::kExtensionId || contextType != ChannelStandIn::kContextType) {
    throw Error(fmt::format("there is no native extension {} with the context {}", extensionId, contextType));
  }
  // Reached only with a known id and context, so an extension that is refused is never connected.
  instance<ChannelStandIn>().connect(this);
}

Value NativeExtension::call(std::string_view function, const ValueList& arguments) {
  return instance<ChannelStandIn>().call(function, arguments);
}

}  // namespace rt
