#pragma once

#include <string>

#include "runtime/core/Callback.h"

namespace kesra {

class Graph;
struct StatusVO;
class TextureAtlas;

/// Where the resource pipeline and the window framework above it meet. A slot that nobody filled does nothing.
struct UiServices {
  // Filled by the window framework.
  rt::Callback<void(const std::string& text)> showInfoTxt;
  /// The waiting sign over the window that holds the container.
  rt::Callback<void(const rt::Ref<Graph>&container)> showWait, removeWait;
  /// Hands the public atlas to the digit images.
  rt::Callback<void(const rt::Ref<TextureAtlas>&)> initTextureAtlas;

  // Filled by the resource module: the status line of the loading screen.
  rt::Callback<void(bool isShow, const std::string& text)> showStatusInfoFunc;
  rt::Callback<void(const StatusVO&)> showStatusFunc;
};

UiServices& uiServices();

}  // namespace kesra
