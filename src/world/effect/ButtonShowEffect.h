#pragma once

#include <map>
#include <string>
#include <vector>

#include "world/effect/RootedEffect.h"

namespace kesra {

/// Rows of buttons that make room for a new one, which then appears in a flash.
class ButtonShowEffect : public RootedEffect {
 public:
  /// Which buttons move: those before the new one, all (by a quarter of the distance), or those after it.
  static constexpr std::string_view MOVE_TYPE_LEFT = "left", MOVE_TYPE_CENTER = "center", MOVE_TYPE_RIGHT = "right";
  static constexpr int kAtEnd = -1;

  /// Does nothing when the name is taken.
  void registerGroup(const std::string& name, const std::vector<rt::Ref<rt::Node>>& buttons);
  bool has(const std::string& name) const { return groups_.contains(name); }
  /// Throws when the button is not on the stage.
  void insert(const std::string& name, const rt::Ref<rt::Node>& button, int moveValue, int insertIndex = kAtEnd,
              std::string_view move_type = MOVE_TYPE_LEFT);

 private:
  void reveal(const rt::Ref<rt::Node>& button);

  std::map<std::string, std::vector<rt::Weak<rt::Node>>> groups_;
};

}  // namespace kesra
