/*
 * Keeps opening a window apart from building its layout, so that openComplete runs only once the
 * widgets have been wired.
 */
#include "modules/crossserverwar/view/CrossServerWin.h"

#include "ui/win/Win.h"

namespace kesra::crossserverwar {

CrossServerWin::CrossServerWin(std::string_view layout, Look look) : layout_(layout), look_(look) {}

void CrossServerWin::onMade() {
  BaseWin::onMade();
  win_ = Core::win().get(layout_, {this, &CrossServerWin::layoutBuilt});
  addChild(win_);
  if (look_.modal) win_->setMode(true);
  if (look_.startsHidden) BaseWin::setVisible(false);
}

void CrossServerWin::setVisible(bool visible) {
  // Worked out before the base call, which changes what visible() returns; showing a window that
  // is already up and built opens nothing again.
  const bool opens = visible && (!this->visible() || !parent() || !built_);
  BaseWin::setVisible(visible);
  if (opens) win_->open({this, &CrossServerWin::opened});
}

void CrossServerWin::showWith(const rt::Value&) { setVisible(true); }

void CrossServerWin::toFront() {
  if (const auto container = parent()) container->setChildIndex(this, container->numChildren() - 1);
}

void CrossServerWin::layoutBuilt() {
  win_->setLayout();
  build();
  // Set after build, so built() is still false while build runs.
  built_ = true;
}

void CrossServerWin::opened() {
  if (built_) openComplete();
}

}  // namespace kesra::crossserverwar
