#pragma once

#include <cstdint>
#include <string>

#include "runtime/core/App.h"
#include "runtime/core/Callback.h"

namespace kesra {

/// What the model asks of the layers above it. Each hook is installed by its owner; one that is not does nothing.
struct ModelHooks {
  /// A floating text on the stage.
  struct InfoText {
    std::string markup;
    int size = 18;
    std::uint32_t color = 0xFFD700;
    /// Exempt from the limit on waiting texts.
    bool unlimited = false;
    /// How many texts may wait; -1 for the usual number.
    int limit = -1;
  };

  struct NewPartner {
    std::string caption, icon64, name;
    int quality = 0;
  };

  // The window framework.
  rt::Callback<void(const InfoText&)> showInfoTxt;
  /// Drops the floating texts that wait to be shown.
  rt::Callback<> clearInfoTxt;
  /// Plays the rise of the line-up's power, and stores it as `fightTotal` at the end.
  rt::Callback<void(int power)> showPowerRise;
  rt::Callback<void(const NewPartner&)> presentNewPartner;

  // The scene.
  rt::Callback<void(int gangjinType)> setRoleEffect;
  rt::Callback<> createNpc;

  // The world map.
  rt::Callback<void(int stageID)> addStage;

  // The tutorial.
  rt::Callback<> showGuide;
};

inline ModelHooks& modelHooks() { return rt::instance<ModelHooks>(); }

}  // namespace kesra
