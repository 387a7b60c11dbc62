#pragma once

#include <optional>
#include <string_view>

#include "runtime/core/Object.h"

namespace rt {
class Node;
}

namespace kesra {
class MainMenuManage;
struct SceneButtonVO;
}  // namespace kesra

namespace kesra::newmainmenu {

/// All that must hold for an element of the menu to show.
struct ButtonGate {
  /// Its switch in the scene's row.
  int SceneButtonVO::*column = nullptr;
  /// Its row of the menu table, whose feature must be unlocked and offered in this build. Empty for none.
  std::string_view menuName = {};
  /// Hides it while set.
  bool MainMenuManage::*hideFlag = nullptr;
  bool webOnly = false;

  /// Shows or hides the element. Gives the feature flag of its menu row, which it also leaves in the element's `obj`.
  std::optional<int> apply(const rt::Ref<rt::Node>& element, const rt::Ref<SceneButtonVO>& scene) const;
};

}  // namespace kesra::newmainmenu
