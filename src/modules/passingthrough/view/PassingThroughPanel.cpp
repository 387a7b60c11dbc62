#include "modules/passingthrough/view/PassingThroughPanel.h"

#include "modules/passingthrough/view/PassingThroughWnd.h"
#include "ui/custom/AutoAddListener.h"

namespace kesra::passingthrough {

void PassingThroughPanel::onMade() {
  BasicPanel::onMade();
  initialize({});
}

rt::Ref<PassingThroughWnd> PassingThroughPanel::builtWnd() const { return wnd_ && wnd_->dic ? wnd_ : nullptr; }

void PassingThroughPanel::showOn(const rt::Ref<BasicVO>&) {
  showOff();
  wnd_ = rt::make<PassingThroughWnd>();
  addChild(wnd_);
  wnd_->initialize({});
}

void PassingThroughPanel::showOff(const rt::Ref<BasicVO>&) {
  if (wnd_) AutoAddListener::destoryDisplay(std::exchange(wnd_, nullptr));
}

}  // namespace kesra::passingthrough
