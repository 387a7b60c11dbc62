/*
 * Creates the roster window and its popups on demand and takes them off the display together.
 */
#include "modules/companion/view/CompanionPanel.h"

#include "modules/companion/view/ComPopInfoWin.h"
#include "modules/companion/view/ComPopWin.h"
#include "modules/companion/view/ComUsePopWin.h"
#include "modules/companion/view/CompanionWin.h"
#include "ui/custom/WinSlots.h"

namespace kesra::companion {
namespace {

/// Each window is given an empty callback.
template <class Window>
rt::Ref<Window> made(rt::Ref<Window>& window, Graph& panel) {
  // The field is passed by reference, so that the window made for it is kept there for later
  // calls.
  return madeOnce(window, panel, [](Window& each) { each.setCallBack({}); });
}

}  // namespace

rt::Ref<CompanionWin> CompanionPanel::companionWin() { return made(companionWin_, *this); }
rt::Ref<ComPopWin> CompanionPanel::popWin() { return made(popWin_, *this); }
rt::Ref<ComUsePopWin> CompanionPanel::usePopWin() { return made(usePopWin_, *this); }
rt::Ref<ComPopInfoWin> CompanionPanel::popInfoWin() { return made(popInfoWin_, *this); }

void CompanionPanel::clear() {
  // The fields are read directly, since the getters would make a window that has not been used
  // yet. Such a field is null and is skipped, as is a window without a parent.
  for (const rt::Ref<rt::Node>& window : {rt::Ref<rt::Node>(companionWin_), rt::Ref<rt::Node>(popWin_),
                                          rt::Ref<rt::Node>(usePopWin_), rt::Ref<rt::Node>(popInfoWin_)}) {
    if (window && window->parent()) window->parent()->removeChild(window);
  }
  if (parent()) parent()->removeChild(rt::Ref<rt::Node>(this));
}

}  // namespace kesra::companion
