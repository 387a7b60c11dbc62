/*
 * Carries one dragged object in a holder on the stage and, when the pointer is released, calls
 * back the registered areas under it. setDragArea puts the object into the holder and listens for
 * the release; onRelease finds the drop target, runs the matching callbacks and leaves the
 * clean-up to endDrag. Areas are held weakly, so a registration does not keep its area alive, and
 * one that is gone is passed over.
 */
#include "modules/explore/utils/DragHelper.h"

#include <algorithm>

#include "engine/FZObj.h"
#include "engine/display/Graph.h"
#include "engine/utils/ValtekDebug.h"
#include "runtime/core/App.h"
#include "runtime/display/InputEvents.h"
#include "runtime/display/Stage.h"

namespace kesra::explore {
namespace {

// A null on either side is a miss, which covers both a vanished area and a drop on nothing.
bool holds(const rt::Ref<rt::Container>& area, const rt::Ref<rt::Node>& object) {
  return area && object && (object == area || area->contains(object));
}

rt::Ref<rt::Stage> nativeStage() {
  const auto stage = FZObj::getInstance()->nativeStage;
  return stage ? stage : rt::stage();
}

}  // namespace

rt::Ref<DragHelper> DragHelper::getInstance() { return &rt::instance<DragHelper>(); }

DragHelper::DragHelper() : holder_(rt::make<Graph>()) {
  holder_->setMouseEnabled(false);
  holder_->setMouseChildren(false);
}

bool DragHelper::registerArea(const rt::Ref<rt::Container>& area, DropCallback callback, rt::Value data) {
  // An area registered again moves to the end of the order in which areas are searched and called.
  unRegisterArea(area);
  areas_.push_back({area, std::move(callback), std::move(data)});
  return true;
}

bool DragHelper::unRegisterArea(const rt::Ref<rt::Container>& area) {
  const auto found = std::ranges::find_if(areas_, [&](const Registration& entry) { return entry.area.lock() == area; });
  if (found == areas_.end()) return false;
  areas_.erase(found);
  return true;
}

// The result points into areas_, so it holds only until the next registration or removal.
const DragHelper::Registration* DragHelper::judgeRegistArea(const rt::Ref<rt::Node>& object) const {
  for (const auto& entry : areas_) {
    if (holds(entry.area.lock(), object)) return &entry;
  }
  return nullptr;
}

void DragHelper::setDragArea(const rt::Ref<rt::Node>& object) {
  if (!object) return endDrag();
  holder_->removeChildren();
  // An object set during a running drag replaces the first one without adding a second listener.
  if (!listening_) nativeStage()->on(rt::Release, {this, &DragHelper::onRelease});
  listening_ = true;
  dragArea_ = object;
  holder_->addChild(object);
  nativeStage()->addChild(holder_);
  holder_->startDrag(true);
}

void DragHelper::onRelease() {
  nativeStage()->off(rt::Release, {this, &DragHelper::onRelease});
  listening_ = false;
  holder_->stopDrag();
  const rt::Ref<rt::Node> target = holder_->dropTarget();
  // Taken before endDrag empties the holder, since the callbacks receive it.
  const rt::Ref<rt::Node> content = holder_->numChildren() > 0 ? holder_->getChildAt(0) : nullptr;
  // The callbacks may register areas anew.
  const std::vector<Registration> areas = areas_;
  for (std::size_t i = 0; i < areas.size(); ++i) {
    const auto area = areas[i].area.lock();
    if (!holds(area, target)) continue;
    ValtekDebug::log("areaArr_______________________" + std::to_string(i));
    areas[i].callback({areas[i].data, content, area});
  }
  endDrag();
}

// Also works when no drag is under way; coming from onRelease, the listener is already off.
void DragHelper::endDrag() {
  if (listening_) nativeStage()->off(rt::Release, {this, &DragHelper::onRelease});
  listening_ = false;
  holder_->setData({});
  holder_->removeChildren();
  if (holder_->parent()) holder_->parent()->removeChild(holder_);
  dragArea_ = nullptr;
}

}  // namespace kesra::explore
