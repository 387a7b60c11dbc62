#pragma once

#include "runtime/tween/Tween.h"
#include "world/effect/SceneEffect.h"

namespace kesra {

/// The way of an object that flies across the root.
struct Flight {
  /// None at all counts as 0.1 s.
  rt::Seconds time{1};
  /// Each is the object's own position unless given.
  std::optional<rt::Point> startPoint, endPoint;
  double scale = 1, alpha = 1;
  /// On arrival the object fades out, leaves the root and gets its opacity and scale back.
  bool autoRemove = false;
  /// Runs on arrival, as that fade begins.
  rt::Callback<void(const rt::Ref<rt::Node>&)> moveComplete;
  rt::Ease easing = rt::ease::quadOut;
};

/// A glow that blinks or pulses.
struct GlowBlink {
  static constexpr int kBlink = 0, kPulse = 1;

  /// The time between two steps.
  rt::Seconds speed{0.1};
  rt::Seconds time{1};
  std::uint32_t color = 0xFFFFFF;
  int size = 8;
  int type = kBlink;
  /// A pulse runs between this and `size`.
  int blur = 0;
};

/// Effects on one icon or clip.
class IcoEffect : public RootedEffect {
 public:
  /// Takes the object into the root, keeping its coordinates as they are.
  void MoveToPoint(const rt::Ref<rt::Node>& object, const Flight& flight = {});
  void MoveUrlImageToPoint(std::string_view picturePath, const Flight& flight = {});
  /// The sprite stands in the root at once; its tween begins when the picture is there.
  rt::Ref<Sprite> playUrlImage(std::string_view picturePath, rt::Seconds time, const rt::TweenGoal& goal);
  /// These two fly the effect of an EffectId.
  void CASMoveToPointByXML(int id, const Flight& flight, const PlayerCallback& onReady = {});
  void MCMoveToPointByXML(int id, const Flight& flight, bool loop = false, const ClipCallback& onStart = {});

  /// The object keeps whatever filters the last step left it.
  void setFlash(const rt::Ref<rt::Node>& object, const GlowBlink& blink = {});
  void gray(const rt::Ref<rt::Node>& object, bool grey);

 private:
  void fadeAway(const rt::Ref<rt::Node>& object);
  /// A picture that failed leaves the sprite empty.
  void loadPictureInto(const rt::Ref<Sprite>& sprite, std::string_view path, const rt::Callback<>& then);
};

}  // namespace kesra
