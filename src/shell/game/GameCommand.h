#pragma once

#include "runtime/mvc/Command.h"

namespace kesra {
class Sprite;
}

namespace kesra::game {

/// Starts the game shell once the channel login has succeeded, and relays its actions.
class GameCommand : public rt::Command {
 public:
  /// Body: the app's root container.
  static constexpr char GAME_INIT_CMD[] = "game_init_cmd";
  /// Body: a map with "actionType" and "data".
  static constexpr char GAME_ACTION_CMD[] = "game_action_cmd";
  static constexpr int kLoadFiles = 0, kSendMessage = 1;

  void execute(const rt::Notification& notification) override;

 private:
  static void start(const rt::Ref<Sprite>& root);
  static void relay(const rt::Value& action);
};

}  // namespace kesra::game
