#pragma once

#include "engine/display/Graph.h"

namespace kesra::createrole {

class CreateRoleWin;

/// Holds the creation window of this build.
class CreateRolePanel : public Graph {
 public:
  /// Made and added on first use.
  const rt::Ref<CreateRoleWin>& window();
  /// Tears the window down and takes the panel off its container.
  void clear();

 private:
  rt::Ref<CreateRoleWin> window_;
};

}  // namespace kesra::createrole
