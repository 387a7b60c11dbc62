/*
 * Prepares what the tip windows share once BaseWin::init() has run: pointer input is switched off,
 * and the background and text sheet are fetched from the layout's named widgets.
 */
#include "ui/tips/TipWindow.h"

#include "engine/display/ScaleBitmap.h"
#include "ui/tips/TipSheet.h"

namespace kesra {

void TipWindow::init() {
  BaseWin::init();
  // The window, its panel and the tip layer.
  rt::Ref<rt::Container> holder = this;
  // The walk ends early at a missing parent, so init() also works before the window is attached
  // that deep.
  for (int level = 0; level < 3 && holder; ++level, holder = holder->parent()) {
    holder->setMouseEnabled(false);
    holder->setMouseChildren(false);
  }
  setVisible(false);

  tipGraph = widget<ScaleBitmap>("backGroundTip");
  sheet_ =
      rt::make<TipSheet>(this, Widgets{widget("tipline1"), widget("tipline2"), widget("tipline3"), widget("tipline4")});
}

double TipWindow::tipWidth() const { return tipGraph ? tipGraph->width() : 0; }

void TipWindow::resizeBackground(rt::Size size) {
  tipGraph->setVisible(size.width > 0);
  tipGraph->setSize(size.width, size.height);
}

}  // namespace kesra
