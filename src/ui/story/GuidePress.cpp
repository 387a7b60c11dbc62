#include "ui/story/GuidePress.h"

#include <memory>
#include <optional>
#include <utility>

#include "engine/display/Button.h"
#include "engine/display/StateImage.h"
#include "engine/display/ToggleButton.h"
#include "runtime/display/Container.h"
#include "runtime/display/InputEvents.h"
#include "runtime/display/Picker.h"
#include "runtime/display/Stage.h"
#include "ui/overlay/MaskHelper.h"

namespace kesra {
namespace {

/// Whether a press could reach the node: it and all that holds it show, and none of them turns presses away.
bool takesPresses(const rt::Ref<rt::Node>& node) {
  if (!node || !node->isOnStage() || !node->mouseEnabled()) return false;
  for (rt::Ref<rt::Node> part = node; part; part = part->parent()) {
    if (!part->visible() || part->alpha() == 0) return false;
    const auto holder = part->parent();
    if (holder && !holder->mouseChildren()) return false;
  }
  return true;
}

void press(const rt::Ref<rt::Node>& control) {
  const rt::Rect box = control->globalBounds();
  const rt::Point middle{box.x + box.width / 2, box.y + box.height / 2};
  const rt::Point local = control->globalToLocal(middle);
  for (const auto type : {rt::Press, rt::Release, rt::Click}) {
    rt::PointerEvent event(type.name);
    event.stageX = middle.x;
    event.stageY = middle.y;
    event.localX = local.x;
    event.localY = local.y;
    event.buttonDown = type.name == rt::Press.name;
    control->dispatch(event);
    // The control's window may close on the press, and take the control with it.
    if (!control->isOnStage()) return;
  }
}

/// What a press at the control's middle reaches within it, as a button's face reaches the button that holds it; the
/// control itself where it holds nothing that takes presses there.
void handOn(const rt::Ref<rt::Node>& control) {
  if (!takesPresses(control)) return;
  const rt::Rect box = control->globalBounds();
  const auto inner = rt::Picker({box.x + box.width / 2, box.y + box.height / 2}).target(*control);
  press(inner ? inner : control);
}

/// Whether a press at that point of the screen, the arrow aside, reaches the node: the guide's cover over it holds it
/// back.
bool reaches(rt::Node& arrow, rt::Point global, const rt::Ref<rt::Node>& node) {
  const auto stage = rt::stage();
  const auto found = stage ? pressedInside(*stage, global, arrow) : nullptr;
  return found && (found == node || found->isWithin(*node));
}

}  // namespace

void passPressesOn(rt::Node& arrow, rt::Callback<rt::Ref<rt::Node>()> pointedAt, Beneath beneath) {
  arrow.setMouseEnabled(true);
  if (const auto group = dynamic_cast<rt::Container*>(&arrow)) group->setMouseChildren(false);
  // A press begun on the arrow counts when it is released where the arrow stood: in between the arrow may have hidden
  // while the bars glide their buttons, or swayed, and the release found something else under the finger, which makes
  // no click of it.
  const auto pressedOver = std::make_shared<std::optional<rt::Rect>>();
  arrow.on(rt::Press, {&arrow, [&arrow, pressedOver](rt::PointerEvent&) { *pressedOver = arrow.globalBounds(); }});
  if (const auto stage = rt::stage()) {
    stage->on(rt::Release, {&arrow, [arrow = &arrow, pressedOver, pointedAt, beneath](rt::PointerEvent& event) {
                              const auto over = std::exchange(*pressedOver, std::nullopt);
                              const rt::Point at{event.stageX, event.stageY};
                              if (!over || !over->contains(at)) return;
                              const auto pointed = pointedAt();
                              // A neighbour that shows through the arrow is pressed as the player sees it; where
                              // the guide's cover holds it back, as it holds back every press beside the control,
                              // the press meant for it does nothing.
                              if (beneath == Beneath::kShowsThrough) {
                                if (const auto neighbour = neighbourUnder(*arrow, at, pointed)) {
                                  if (reaches(*arrow, at, neighbour)) handOn(neighbour);
                                  return;
                                }
                              }
                              handOn(pointed);
                            }});
  }
  // Nothing beneath the arrow hears of the click: the arrow is its target.
  arrow.on(rt::Click, {&arrow, [](rt::PointerEvent& event) { event.stopPropagation(); }});
}

rt::Ref<rt::Node> pressedInside(rt::Node& control, rt::Point global, rt::Node& arrow) {
  const bool took = arrow.mouseEnabled();
  arrow.setMouseEnabled(false);
  const auto found = rt::Picker(global).target(control);
  arrow.setMouseEnabled(took);
  return found;
}

rt::Ref<rt::Node> neighbourUnder(rt::Node& arrow, rt::Point global, const rt::Ref<rt::Node>& pointed) {
  const auto stage = rt::stage();
  if (!stage) return nullptr;
  // The guide's cover draws nothing: what lies beneath it shows as if it were not there.
  const auto cover = MaskHelper::instance()->m_Mask.lock();
  const bool covers = cover && cover->mouseEnabled();
  if (covers) cover->setMouseEnabled(false);
  const auto shown = pressedInside(*stage, global, arrow);
  if (covers) cover->setMouseEnabled(true);
  for (auto node = shown; node && node != stage; node = node->parent()) {
    if (pointed && (node == pointed || node->isWithin(*pointed) || pointed->isWithin(*node))) return nullptr;
    if (node.is<Button>() || node.is<ToggleButton>() || node.is<StateImage>())
      return takesPresses(node) ? node : nullptr;
  }
  return nullptr;
}

}  // namespace kesra
