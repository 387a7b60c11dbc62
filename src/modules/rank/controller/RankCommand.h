#pragma once

#include "runtime/mvc/Command.h"

namespace kesra::rank {

/// Starts the ranking window's module. Body: the pop-up container.
class RankCommand : public rt::Command {
 public:
  static constexpr char NAME[] = "rank_init_cmd";

  void execute(const rt::Notification& note) override;
};

}  // namespace kesra::rank
