#include "modules/qelactivity/view/component/QelActivityPanel.h"

#include "modules/qelactivity/view/component/QelActivityWnd.h"
#include "ui/overlay/MaskHelper.h"

namespace kesra::qelactivity {

QelActivityPanel::QelActivityPanel() = default;

void QelActivityPanel::liftGuideMask() {
  if (!liftArmed_) return;
  liftArmed_ = false;
  const auto mask = MaskHelper::instance();
  mask->maskRectangleLift();
  mask->allowMask = false;
}

void QelActivityPanel::restoreGuideMask() {
  if (liftArmed_ || !restoreArmed_) return;
  restoreArmed_ = false;
  const auto mask = MaskHelper::instance();
  mask->allowMask = true;
  mask->maskRectangleAddCurrent();
}

bool QelActivityPanel::isReady(const QelActivityWnd& wnd) const { return wnd.isBuilt(); }

void QelActivityPanel::adopt(QelActivityWnd& wnd) {
  // Only the window takes presses; what lies around it stays usable.
  setMouseEnabled(false);
  if (const auto container = parent()) container->setMouseEnabled(false);
  wnd.m_Root = rt::Ref<QelActivityPanel>(this);
  // Out of the panel until the first list; its ready event goes to the panel all the same.
  wnd.setVisible(false);
}

}  // namespace kesra::qelactivity
