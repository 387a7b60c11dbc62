#pragma once

#include <span>
#include <string_view>

#include "runtime/mvc/Facade.h"

namespace kesra {
class ScenePanel;
}

namespace kesra::scene {

/// The body that a module's init command gets.
enum class Place {
  Nowhere,
  // The ScenePanel's container of that name.
  PopCon,
  BasePopCon,
  MainMenuCon,
  ForcesWarCon,
  TaskTracerLayer,
  NpcCon,
  TipCon,
  /// `chatCon` in the mouse build, else `taskTracerLayer`.
  Chat,
  /// The game scene's fight layer.
  SceneFight,
  /// A new sprite on top of `basePopCon`.
  NewSprite,
  /// A CreatePanelVo whose root is `popCon`.
  Stage,
  /// A CreatePanelVo whose root is a new sprite on top of `basePopCon`.
  BaseStage,
};

enum class Builds { All, TouchOnly };

/// How one feature module is started: by its init command, or else by a function that places it on the screen.
struct ModuleRow {
  /// Registers the command and sends it, unless that has been done before. False when it has.
  bool start(const rt::Value& body) const;
  /// The same, with the body that `place` names.
  void start(ScenePanel& screen) const;

  std::string_view notification;
  rt::Facade::CommandFactory command = nullptr;
  Place place = Place::Nowhere;
  Builds builds = Builds::All;
  void (*placeDirectly)(ScenePanel&) = nullptr;
};

template <class InitCommand>
constexpr ModuleRow row(std::string_view notification, Place place = Place::Nowhere, Builds builds = Builds::All) {
  return {notification, []() -> rt::Ref<rt::Command> { return rt::make<InitCommand>(); }, place, builds};
}

constexpr ModuleRow direct(void (*place)(ScenePanel&)) { return {.placeDirectly = place}; }

/// The modules that the scene starts, in order. The shell, which knows them all, fills in `rt::instance<Modules>()`.
struct Modules {
  std::span<const ModuleRow> withTheScene;
  /// Once the main menu stands and the player enters.
  std::span<const ModuleRow> onEntering;
};

}  // namespace kesra::scene
