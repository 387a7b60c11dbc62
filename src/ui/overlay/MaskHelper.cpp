#include "ui/overlay/MaskHelper.h"

#include "runtime/core/App.h"
#include "runtime/display/Container.h"

namespace kesra {
namespace {

constexpr rt::Rect kGuideCover{0, 0, 1250, 650};

/// By how much the hole lies inside each edge of the widget: up to 5 pixels, but it stays 25 across.
double holeInset(double length) {
  if (length > 35) return 5;
  return length > 25 ? (length - 25) / 2 : 0;
}

}  // namespace

rt::Ref<MaskHelper> MaskHelper::instance() { return &rt::instance<MaskHelper>(); }

void MaskHelper::maskComp(const rt::Ref<rt::Node>& comp) {
  if (!m_Mask || !comp) return;
  compSP_ = comp;
  if (!allowMask) return;

  const rt::Rect widget = comp->getBounds(m_Mask.lock());
  const rt::Rect hole = widget.inflated(-holeInset(widget.width), -holeInset(widget.height)).intersection(kGuideCover);
  rt::Graphics& pen = m_Mask->graphics();
  pen.clear();
  pen.beginFill(0x000000, 0);
  for (const rt::Rect& outline : {kGuideCover, hole}) pen.drawRect(outline.x, outline.y, outline.width, outline.height);
  pen.endFill();
}

void MaskHelper::maskRectangleRemove() {
  // A cover given back later round a target that the guide has left would take every press but those on that target.
  compSP_.reset();
  maskRectangleLift();
}

void MaskHelper::maskRectangleLift() {
  if (m_Mask) m_Mask->graphics().clear();
}

void MaskHelper::maskRectangleAddCurrent() { maskComp(compSP_.lock()); }

}  // namespace kesra
