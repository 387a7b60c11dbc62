#pragma once

#include "runtime/display/Container.h"
#include "runtime/mvc/Mediator.h"

namespace kesra {

/// The connection's place on the display list. It shows nothing.
class SwapConnectionPanel : public rt::Container {};

/// Opens the connection once the configuration is loaded.
class SwapMediator : public rt::Mediator {
 public:
  static constexpr std::string_view NAME = "SwapMediator";

  explicit SwapMediator(const rt::Ref<SwapConnectionPanel>& panel);
  void onRemove() override;

 private:
  void open();
};

}  // namespace kesra
