#pragma once

#include <string_view>

#include "runtime/mvc/Mediator.h"

namespace kesra {

struct ActionVO;
class ResPanel;

/// Drives the loading panel: for the request queue, for the notifications below, and as the client's status line.
class ResMediator : public rt::Mediator {
 public:
  static constexpr std::string_view NAME = "ResMediator";

  /// With an `ActionVO`.
  static constexpr std::string_view TOGGLE_LOADING = "TOGGLE_LOADING";
  static constexpr std::string_view GET_LOADING_BG = "GET_LOADING_BG";
  /// With 1 to show the background, anything else to hide it.
  static constexpr std::string_view HIDDEN_BIG_BG = "HIDDEN_BIG_BG";
  /// Dims and blocks the game, and frees it again.
  static constexpr std::string_view LOCK_LOADING_BG = "LOCK_LOADING_BG";
  static constexpr std::string_view UNLOCK_LOADING_BG = "UNLOCK_LOADING_BG";
  static constexpr std::string_view SHOW_LOADING_ICO = "SHOW_LOADING_ICO";
  static constexpr std::string_view HIDE_LOADING_ICO = "HIDE_LOADING_ICO";
  static constexpr std::string_view SHOW_LOADING_REPEAT_BUTTON = "SHOW_LOADING_REPEAT_BUTTON";
  static constexpr std::string_view HIDE_LOADING_REPEAT_BUTTON = "HIDE_LOADING_REPEAT_BUTTON";
  static constexpr std::string_view SHOW_LOADING_TIPS = "SHOW_LOADING_TIPS";
  static constexpr std::string_view HIDE_LOADING_TIPS = "HIDE_LOADING_TIPS";
  /// Sent with every `ActionVO` that the panel has taken, for the fight's own loading screen.
  static constexpr std::string_view UPDATE_LOADING_INFO = "updateLoadingInfoupdateLoadingInfo";

  explicit ResMediator(const rt::Ref<ResPanel>& panel);

  void onRegister() override;
  void updateLoadingInfo(const rt::Ref<ActionVO>& action);

 private:
  void listenToSwitch(std::string_view on, std::string_view off, void (ResPanel::*set)(bool));

  rt::Ref<ResPanel> panel_;
};

}  // namespace kesra
