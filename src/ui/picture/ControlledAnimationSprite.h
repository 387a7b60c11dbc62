#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/display/Sprite.h"

namespace kesra {

class AnimationFileVO;
class Juggler;
class MovieClip;
class TextureAtlas;

/// Plays one animation of an atlas at a time, chosen by key, even before the atlas has arrived. A second after it was
/// taken off the screen it frees the atlas, unless it was put back.
class ControlledAnimationSprite : public Sprite {
 public:
  using Ready = rt::Callback<void(const rt::Ref<ControlledAnimationSprite>&)>;

  /// Loads the bundle of the picture's name, which carries its own XML. `complete` may run before this returns, and
  /// does not run when the bundle fails.
  static rt::Ref<ControlledAnimationSprite> paseUrlData(std::string_view img, std::string_view xml = {},
                                                        Ready complete = {});
  static rt::Ref<ControlledAnimationSprite> paseResVO(const rt::Ref<AnimationFileVO>& resvo);

  ~ControlledAnimationSprite() override;

  /// A key that the atlas lacks plays all its frames.
  void goTo(std::string_view key);
  void stop();
  void play();
  /// Holds from the next switch on.
  void setLoop(bool loop) { loop_ = loop; }

 protected:
  void onMade() override;

 private:
  void takeAtlas(const rt::Ref<AnimationFileVO>& resvo);
  void pointClipAt(std::string_view key);
  void freeAtlasIfDetached();

  rt::Ref<TextureAtlas> atlas_;
  rt::Ref<MovieClip> mc_;
  rt::Weak<Juggler> clock_;
  std::optional<std::string> goto_;
  bool playing_ = true;
  bool loop_ = true;
};

}  // namespace kesra
