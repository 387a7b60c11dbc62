#pragma once

#include <string_view>

#include "runtime/mvc/Command.h"

namespace kesra {

/// Starts the loading of icons and of the clip players' files. Running it again changes nothing.
class QelModuleInitCommand : public rt::Command {
 public:
  static constexpr std::string_view NAME = "QelModuleInitCommand";

  void execute(const rt::Notification& notification) override;
};

}  // namespace kesra
