#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "world/effect/RootedEffect.h"

namespace rt {
class Bitmap;
}

namespace kesra {

class ControlledAnimationSprite;
class MovieClip;
class RectMask;
class Sprite;
class TextureAtlas;

/// Rows of the sheet SceneSystem_AnimationResources.
namespace EffectId {
enum : int { kButtonFlash = 1, kTrainingBall = 7, kTrainingGlow = 8 };
}

using ClipCallback = rt::Callback<void(const rt::Ref<MovieClip>&)>;
using PlayerCallback = rt::Callback<void(const rt::Ref<ControlledAnimationSprite>&)>;

/// How a colour layer comes and goes.
struct ColorFade {
  /// Of the fill and of the layer, so the colour shows at its square.
  double alpha = 1;
  rt::Seconds inTime{1};
  /// Without one the layer stays until the caller removes it, and never completes.
  std::optional<rt::Seconds> waitTime;
  rt::Seconds outTime{1};
  /// The root unless given.
  rt::Ref<rt::Container> holder;
  rt::Callback<> onComplete;
};

/// The zig-zag along which the picture is torn.
struct SplitLine {
  static constexpr int kVertical = 0;

  /// Only the vertical split exists; any other type completes at once.
  int type = kVertical;
  /// The share of the width that lies left of the line.
  double f = 0.5;
  /// Each tooth reaches this far sideways and down, and up to the `Rand` values further.
  double xPeak = 10, yPeak = 10, xRand = 0, yRand = 0;
};

/// Where and how a clip is played.
struct ClipPlay {
  std::optional<rt::Point> point;
  /// A looping clip stays until the caller removes it.
  bool loop = false;
  /// `onStart` is for the players that load: it runs once the clip stands in the root.
  ClipCallback onStart, onEnd;
};

/// Transitions and other effects on the whole screen, and the players of effect clips. A transition works on a
/// snapshot of the root, so the next scene is built under it right after the call.
class SceneEffect : public RootedEffect {
 public:
  static constexpr int kClipRate = 12;

  // Transitions

  /// The old scene closes inside a hat, and the live one opens inside it.
  void hatScene(const rt::Callback<>& onComplete = {});
  /// The layer takes the pointer for as long as it stands, even when it cannot be seen.
  rt::Ref<Sprite> colorScene(std::uint32_t color, const ColorFade& fade = {});
  /// The old scene vanishes, `speed` random cells every 50 ms.
  void boxOut(double cellWidth, double cellHeight, int speed = 5, const rt::Callback<>& onComplete = {});
  /// The old scene is torn in two, and the halves slide apart.
  void splitOpen(const SplitLine& line = {}, const rt::Callback<>& onComplete = {});

  // The whole screen

  rt::Ref<RectMask> rectMask();
  void grayScene(bool grey);
  /// Freezes the picture; the game goes on under it.
  void staticScene(rt::Seconds time);
  /// Shakes a frozen picture, for 0.2 s at least.
  void shake(rt::Seconds time);

  // Clips. One that has no frames, as when its bundle failed, ends at once.

  /// Centred on the screen unless a point is given. The bundle carries its own XML.
  void playAnimation(std::string_view picturePath, std::string_view xmlPath, const ClipPlay& play = {});
  /// Without a point, a quarter of the free space lies left of the clip and above it.
  void playAnimationByTextureAtlas(const rt::Ref<TextureAtlas>& atlas, const ClipPlay& play = {});
  /// Neither adds the clip to anything nor removes it.
  void playMC(const rt::Ref<MovieClip>& clip, const ClipPlay& play = {});
  void playControlledAnimation(std::string_view picturePath, std::string_view xmlPath,
                               std::optional<rt::Point> point = {}, const PlayerCallback& onReady = {});
  /// These two take an EffectId, and do nothing without its row.
  void playXmlEffect(int id, const ClipPlay& play = {});
  void playXmlControlledEffect(int id, std::optional<rt::Point> point = {}, const PlayerCallback& onReady = {});
  /// Effects cannot be cut short.
  void kill(int /*id*/) {}

 private:
  rt::Ref<rt::Bitmap> snapshotOfRoot() const;
  void openHat(const rt::Ref<rt::Node>& hat, const rt::Callback<>& onComplete);
  void playLoaded(const rt::Ref<TextureAtlas>& atlas, const ClipPlay& play);
  void startInRoot(const rt::Ref<MovieClip>& clip, const ClipPlay& play);
  void releaseWhenDropped(const rt::Ref<MovieClip>& clip);

  rt::Ref<RectMask> rectMask_;
};

}  // namespace kesra
