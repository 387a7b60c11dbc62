#pragma once

#include <string_view>
#include <vector>

#include "runtime/core/Callback.h"

namespace kesra {

class TextureAtlas;

/// `Core::res()`: resources for the windows that work without a mediator.
class Res : public rt::Object {
 public:
  using AtlasCallback = rt::Callback<void(const rt::Ref<TextureAtlas>&)>;

  /// Loads the animation bundle at the path without its extension. The atlas is empty when the bundle failed.
  void loadTextureAtlas(std::string_view path, const AtlasCallback& callback);
  /// No type of resource is served this way.
  void loadRes(int /*type*/, const rt::Callback<>&, const std::vector<int>& /*ids*/) {}
};

}  // namespace kesra
