/*
 * Registers the mediator that builds layouts; requests sent before this command has run find no
 * listener there.
 */
#pragma once

#include "runtime/mvc/Facade.h"
#include "ui/mhelper/MHelperMediator.h"

namespace kesra {

/// Starts the layout builder.
class MHelperInitCommand : public rt::Command {
 public:
  static constexpr char M_HELPER_INIT_CMD[] = "MHelperInitCommand";

  void execute(const rt::Notification&) override { rt::facade().registerMediator(rt::make<MHelperMediator>()); }
};

}  // namespace kesra
