/*
 * Acts as the front of the secondary button bar: it builds the executors that do the work and
 * passes calls on to them. Flags and scrolling, folding menus, activity states, the online reward
 * and the quiz each have their own executor, while the window itself holds the state they share,
 * such as the last scene row and the menus.
 */
#include "modules/newmainmenu/view/secondarybutton/NewSecondaryButtonWnd.h"

#include <algorithm>

#include "data/model/ClientConfigVO.h"
#include "data/model/role/CMD_MSG_ROLE_DATA.h"
#include "modules/newmainmenu/view/secondarybutton/NewSecondaryButtonWndFlagControlExecutor.h"
#include "modules/newmainmenu/view/secondarybutton/NewSecondaryButtonWndInitExecutor.h"
#include "modules/newmainmenu/view/secondarybutton/NewSecondaryButtonWndMenuControlExecutor.h"
#include "modules/newmainmenu/view/secondarybutton/NewSecondaryButtonWndOnlineBonusExecutor.h"
#include "modules/newmainmenu/view/secondarybutton/NewSecondaryButtonWndOnlineQuestionExecutor.h"
#include "modules/newmainmenu/view/secondarybutton/NewSecondaryButtonWndStateExecutor.h"

namespace kesra::newmainmenu {

void NewSecondaryButtonWnd::onMade() {
  ButtonBar::onMade();
  // The handle is not kept, as no method here calls this executor. The handles below are
  // dereferenced unchecked by the forwarding methods, so those may be called only after `onMade`.
  addExecutor<NewSecondaryButtonWndInitExecutor>(this);
  flagControl_ = addExecutor<NewSecondaryButtonWndFlagControlExecutor>(this);
  menuControl_ = addExecutor<NewSecondaryButtonWndMenuControlExecutor>(this);
  state_ = addExecutor<NewSecondaryButtonWndStateExecutor>(this);
  onlineBonus_ = addExecutor<NewSecondaryButtonWndOnlineBonusExecutor>(this);
  quiz_ = addExecutor<NewSecondaryButtonWndOnlineQuestionExecutor>(this);
}

void NewSecondaryButtonWnd::updateCurrFlagDisplay(const rt::Ref<SceneButtonVO>& scene, int flag) {
  // Stored before the call, so that code run by the refresh already finds the new scene row in the
  // window.
  m_LastSceneVO = scene;
  flagControl_->updateCurrFlagDisplay(scene, flag);
}

bool NewSecondaryButtonWnd::bMove() const { return flagControl_->isMoving(); }

void NewSecondaryButtonWnd::clearScrollMove() { flagControl_->clearScrollMove(); }

void NewSecondaryButtonWnd::openMenu(FoldingMenuId id) { menuControl_->open(menu(id)); }

void NewSecondaryButtonWnd::miniAllMenu() { menuControl_->miniAllMenu(); }

void NewSecondaryButtonWnd::update_concealBtn() { state_->update_concealBtn(); }

void NewSecondaryButtonWnd::updateBlessing() {
  showPart("serviveEnterSp.treasuresMC", role()->blessNum() < 1);
  flushAllMovieClipVisible();
}

void NewSecondaryButtonWnd::update_ActivityStatus(const rt::Ref<MessageVO20150>& activities) {
  state_->update_ActivityStatus(activities);
}

void NewSecondaryButtonWnd::update_SpreeStatus(const rt::Ref<MessageVO20157>& giftPacks) {
  state_->update_SpreeStatus(giftPacks);
}

void NewSecondaryButtonWnd::onRecieveOnlineReward() { onlineBonus_->rewardCallBack(); }

void NewSecondaryButtonWnd::updateCurrTime(double lastTime, int done, int result) {
  quiz_->updateCurrTime(lastTime, done, result);
}

// Maps a part's key to its path in the layout. Where event buttons fold, a member of a folding
// menu lies inside that menu's view, so the view's name goes in front: with view `v` and member
// `a`, the key `a.b` becomes `v.a.b`. Other keys come back unchanged.
std::string NewSecondaryButtonWnd::layoutKey(std::string_view key) const {
  if (!foldsEventButtons()) return std::string(key);
  // Only the part before the first dot names the slot. A key without a dot is taken whole, since
  // `substr` accepts `npos` as a length.
  const std::string_view slot = key.substr(0, key.find('.'));
  for (const FoldingMenuKeys& keys : foldingMenuKeys()) {
    if (std::ranges::count(keys.members, slot, &MenuMember::key) > 0) {
      return std::string(keys.view) + "." + std::string(key);
    }
  }
  return std::string(key);
}

}  // namespace kesra::newmainmenu
