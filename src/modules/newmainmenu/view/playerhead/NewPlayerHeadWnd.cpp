/*
 * Assembles the head window from executors that each handle one side of its behaviour, and
 * forwards the window's public calls to them. The executors are created in onMade(), so the
 * forwarding methods must not be called before it has run. Widgets are addressed by dotted keys,
 * which layoutKey() redirects for the currencies, because their place depends on the build.
 */
#include "modules/newmainmenu/view/playerhead/NewPlayerHeadWnd.h"

#include <algorithm>

#include "data/model/ClientConfigVO.h"
#include "modules/newmainmenu/view/playerhead/Currencies.h"
#include "modules/newmainmenu/view/playerhead/NewPlayerHeadWndFightPowerNumExecutor.h"
#include "modules/newmainmenu/view/playerhead/NewPlayerHeadWndFlagControlExecutor.h"
#include "modules/newmainmenu/view/playerhead/NewPlayerHeadWndInitExecutor.h"
#include "modules/newmainmenu/view/playerhead/NewPlayerHeadWndOtherPlayerDisplayExecutor.h"
#include "modules/newmainmenu/view/playerhead/NewPlayerHeadWndTipsExecutor.h"
#include "modules/newmainmenu/view/playerhead/NewPlayerHeadWndUpdateExecutor.h"
#include "res/icon/IconHelper.h"
#include "runtime/core/App.h"
#include "runtime/core/Log.h"
#include "ui/FeatureHooks.h"
#include "ui/utils/ScreenClass.h"

namespace kesra::newmainmenu {
namespace {

// Weak, so that this shared record does not keep a closed window alive. A window made later takes
// the place of the earlier one.
struct LatestHead {
  rt::Weak<NewPlayerHeadWnd> window;
};

}  // namespace

// The executors whose result is not stored are never called by the window; they work from the
// events they subscribe to in their constructors.
void NewPlayerHeadWnd::onMade() {
  MenuWindow::onMade();
  rt::instance<LatestHead>().window = this;
  // Lets code that knows only the hooks ask about the head without including this module.
  featureHooks().isPlayerHeadVisible = &NewPlayerHeadWnd::isVisible;
  addExecutor<NewPlayerHeadWndInitExecutor>(this);
  update_ = addExecutor<NewPlayerHeadWndUpdateExecutor>(this);
  otherPlayer_ = addExecutor<NewPlayerHeadWndOtherPlayerDisplayExecutor>(this);
  flagControl_ = addExecutor<NewPlayerHeadWndFlagControlExecutor>(this);
  tips_ = addExecutor<NewPlayerHeadWndTipsExecutor>(this);
  addExecutor<NewPlayerHeadWndFightPowerNumExecutor>(this);
}

bool NewPlayerHeadWnd::isVisible() {
  const auto head = rt::instance<LatestHead>().window.lock();
  return head && head->visible();
}

void NewPlayerHeadWnd::updateCurrFlagDisplay(const rt::Ref<SceneButtonVO>& scene, int flag) {
  flagControl_->updateCurrFlagDisplay(scene, flag);
}

void NewPlayerHeadWnd::updateAll() {
  // This runs inside changes of the character record, which an error must not leave half done.
  rt::guarded(winName(), [this] {
    // Both calls share one guard, so an error in update() also skips the rewriting of the tips.
    update_->update();
    tips_->update();
  });
}

void NewPlayerHeadWnd::displayOtherPlayer(const rt::Ref<CMD_MSG_RESTPLAYER_COORD>& player) {
  otherPlayer_->displayOtherPlayer(player);
}

std::string NewPlayerHeadWnd::getVigorTxt() const { return NewPlayerHeadWndTipsExecutor::vigorTxt(); }

// A key that the layout lacks is passed over, and nothing is loaded for it.
void NewPlayerHeadWnd::showIcon(std::string_view key, std::string_view url) const {
  if (const auto group = part(key)) IconHelper::setIcon(url, group, {}, isLargeScreen() ? 2 : 1, /*bAddToComp=*/true);
}

void NewPlayerHeadWnd::setVisible(bool visible) {
  // The base call comes first, so that the clips are flushed against the window's new visibility.
  MenuWindow::setVisible(visible);
  flushAllMovieClipVisible();
}

// Outside the web build "playerHead.cashText" becomes "playerHead.ziJinBtn.cashText", while a key
// that is not in kCurrencies comes back unchanged.
std::string NewPlayerHeadWnd::layoutKey(std::string_view key) const {
  const auto isOf = [key](const Currency& currency) { return key == currency.figure || key == currency.icon; };
  if (isWebBuild() || std::ranges::none_of(kCurrencies, isOf)) return std::string(key);
  // The part kept begins with the dot. Currency keys must therefore contain one, since substr()
  // throws when find() reports no match.
  return kWallet + std::string(key.substr(key.find('.')));
}

}  // namespace kesra::newmainmenu
