#pragma once

#include "runtime/mvc/Command.h"

namespace kesra {
class Sprite;
}

namespace kesra::scene {

/// Builds the game screen, and with it every feature module.
class SceneCommand : public rt::Command {
 public:
  /// Body: the container of the game screen. The character record must be stored by then.
  static constexpr char SCENE_INIT_CMD[] = "scene_init_cmd";
  /// Does nothing: the scene lasts as long as the app.
  static constexpr char SCENE_DEL_CMD[] = "scene_del_cmd";
  /// Body: a list of load requests.
  static constexpr char SCENE_LOAD_FILES_CMD[] = "scene_load_files";

  void execute(const rt::Notification& notification) override;

 private:
  static void start(const rt::Ref<Sprite>& container);
};

}  // namespace kesra::scene
