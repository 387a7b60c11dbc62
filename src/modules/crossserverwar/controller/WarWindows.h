#pragma once

#include <span>
#include <string_view>

#include "runtime/display/Container.h"
#include "runtime/mvc/Facade.h"

namespace kesra::crossserverwar {

/// Makes a window of a war, adds it to the war's container, and registers its mediator over it.
template <class Window, class ForMediator>
void addWarWindow(const rt::Ref<rt::Container>& container) {
  const auto window = rt::make<Window>();
  container->addChild(window);
  rt::facade().registerMediator(rt::make<ForMediator>(window));
}

/// Removes the mediators that are there, in this order, and both registrations of the war's command.
inline void removeWar(std::span<const std::string_view> mediators, std::string_view initCommand,
                      std::string_view deleteCommand) {
  for (const std::string_view name : mediators) {
    if (rt::facade().hasMediator(name)) rt::facade().removeMediator(name);
  }
  rt::facade().removeCommand(deleteCommand);
  rt::facade().removeCommand(initCommand);
}

}  // namespace kesra::crossserverwar
