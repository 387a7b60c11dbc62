#pragma once

#include <string>
#include <vector>

#include "world/effect/ButtonShowEffect.h"
#include "world/effect/IcoEffect.h"
#include "world/effect/SceneEffect.h"
#include "world/effect/SoundEffect.h"
#include "world/effect/TextEffect.h"

namespace kesra {

class ResVO;

/// The door to the short effects that are drawn over the game.
///
///   EffectHelper::sceneEffect()->boxOut(40, 40, 80, {this, &SceneMapWin::onUncovered});
///   EffectHelper::icoEffect()->MoveToPoint(chest, {.time = 0.5s, .endPoint = bag, .autoRemove = true});
///
/// An effect removes what it added when it ends, and keeps the owner of its completion alive until then.
class EffectHelper {
 public:
  struct File {
    int type = 0;  ///< A FileType.
    std::string path;
  };

  /// Comes before any effect that draws.
  static void init(const rt::Ref<rt::Container>& root);

  static rt::Ref<TextEffect> textEffect();
  static rt::Ref<IcoEffect> icoEffect();
  static rt::Ref<SceneEffect> sceneEffect();
  static rt::Ref<SoundEffect> soundEffect();
  static rt::Ref<ButtonShowEffect> buttonShowEffect();

  /// Where the sprite's origin is on the stage; (0, 0) for none and for one that is not on it.
  static rt::Point getGlobalPoint(const rt::Ref<rt::Node>& sprite);
  /// The same for the point a quarter, not a half, of the sprite's size further in.
  static rt::Point getCenterGlobalPoint(const rt::Ref<rt::Node>& sprite);

  /// One request for all files; its `fileList` has them in this order, each under its path.
  static void loadRes(rt::Callback<void(const rt::Ref<ResVO>&)> callback, std::string_view key,
                      const std::vector<File>& files);
  /// Loads the bundle of the path without its last extension. The atlas is empty when the bundle failed.
  static void loadAnimation(std::string_view path, const rt::Callback<void(const rt::Ref<TextureAtlas>&)>& onComplete);
};

}  // namespace kesra
