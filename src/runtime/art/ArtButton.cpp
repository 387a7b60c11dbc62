/*
 * Makes a clip act as a button by tying each pointer event to a frame to rest on.
 */
#include "runtime/art/ArtButton.h"

namespace rt {
namespace {

enum ButtonFrame { kUpFrame = 1, kOverFrame, kPressedFrame };

// A release shows the over frame, as the pointer is still on the button.
constexpr std::pair<EventType<PointerEvent>, ButtonFrame> kButtonFrameOfEvent[] = {
    {RollOver, kOverFrame}, {RollOut, kUpFrame}, {Press, kPressedFrame}, {Release, kOverFrame}};

}  // namespace

void ArtButton::onMade() {
  ArtClip::onMade();
  setButtonMode(true);
  setMouseChildren(false);
  for (const auto& [event, frame] : kButtonFrameOfEvent)
    on(event, {this, [this, frame = frame] { gotoAndStop(frame); }});
}

}  // namespace rt
