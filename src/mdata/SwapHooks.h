#pragma once

#include <cstdint>
#include <string>

#include "runtime/core/Callback.h"

namespace kesra {

/// What the connection takes from the client configuration, under the configuration's own keys.
struct SwapSettings {
  std::string server = "127.0.0.1";
  std::uint32_t port = 8080;
  int socketTimeout = 20000;  ///< In milliseconds.
  int loginTryTimes = 5;
  int FEPTryTimes = 5;
  int isNeedPolicy = 0;
  int policyport = 83;
  /// The channel operator's home page, which a hosting page is told of when no connection comes about; may be empty.
  std::string homePage;
};

/// An alert box without its check box.
struct SwapAlert {
  std::string title;
  std::string text;
  std::string uniqueflag;
  /// Gets 1 for OK, 0 for any other button.
  rt::Callback<void(int button)> callback;
  /// Its answer ends the app: no window may cover it, and the back key answers it.
  bool endsApp = false;
};

/// What the connection needs of the layers above it, which fill these in. An empty hook does nothing.
struct SwapHooks {
  rt::Callback<SwapSettings()> settings;
  rt::Callback<void(const std::string& text)> showInfoTxt;
  rt::Callback<void(bool show, const std::string& text)> showStatusInfo;
  rt::Callback<void(const SwapAlert&)> showAlert;
  rt::Callback<> reloadself;
  /// Tells of a file of the package that the connection cannot use, as a file that failed to load, with the error that
  /// names it.
  rt::Callback<void(const std::string& damage)> showLoadingFailure;
};

SwapHooks& swapHooks();

}  // namespace kesra
