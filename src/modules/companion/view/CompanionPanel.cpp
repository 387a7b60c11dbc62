#include "modules/companion/view/CompanionPanel.h"

#include "modules/companion/view/ComPopInfoWin.h"
#include "modules/companion/view/ComPopWin.h"
#include "modules/companion/view/ComUsePopWin.h"
#include "modules/companion/view/CompanionWin.h"

namespace kesra::companion {
namespace {

template <class Window>
rt::Ref<Window> madeOnce(rt::Ref<Window>& window, Graph& panel) {
  if (!window) {
    window = rt::make<Window>();
    window->setCallBack({});
    panel.addChild(window);
  }
  return window;
}

}  // namespace

rt::Ref<CompanionWin> CompanionPanel::companionWin() { return madeOnce(companionWin_, *this); }
rt::Ref<ComPopWin> CompanionPanel::popWin() { return madeOnce(popWin_, *this); }
rt::Ref<ComUsePopWin> CompanionPanel::usePopWin() { return madeOnce(usePopWin_, *this); }
rt::Ref<ComPopInfoWin> CompanionPanel::popInfoWin() { return madeOnce(popInfoWin_, *this); }

void CompanionPanel::clear() {
  for (const rt::Ref<rt::Node>& window : {rt::Ref<rt::Node>(companionWin_), rt::Ref<rt::Node>(popWin_),
                                          rt::Ref<rt::Node>(usePopWin_), rt::Ref<rt::Node>(popInfoWin_)}) {
    if (window && window->parent()) window->parent()->removeChild(window);
  }
  if (parent()) parent()->removeChild(rt::Ref<rt::Node>(this));
}

}  // namespace kesra::companion
