/*
 * Handles the clicks that reach the panel by comparing the target with the window's widgets.
 * Choosing a tab or turning a page changes m_CurrActivityPage and redraws from the list kept in
 * the proxy, with no new request. A claim is sent to the server side through a notification, and
 * its reply is handled elsewhere.
 */
#include "modules/qelactivity/view/mediators/eventlistener/OnMouseClickQelActivityWndEventListener.h"

#include "data/model/activity/ActivityMessages.h"
#include "engine/display/Button.h"
#include "modules/activitymod/model/ActivityClaims.h"
#include "modules/qelactivity/model/business/QelActivityProxy.h"
#include "modules/qelactivity/model/vo/QelActivityVO.h"
#include "modules/qelactivity/view/component/QelActivityPanel.h"
#include "modules/qelactivity/view/component/QelActivityWnd.h"
#include "modules/qelactivity/view/mediators/notifications/QelActivityNotifications.h"
#include "runtime/display/InputEvents.h"
#include "runtime/mvc/Facade.h"

namespace kesra::qelactivity {
namespace {

rt::Ref<QelActivityVO> record() { return rt::facade().retrieveProxy<QelActivityProxy>()->m_Data; }

}  // namespace

using Clicks = OnMouseClickQelActivityWndEventListener;

Clicks::OnMouseClickQelActivityWndEventListener(const rt::Ref<QelActivityPanel>& panel)
    : BasicEventListener(panel, rt::Click), panel_(panel) {}

void Clicks::handle(rt::Event& event) {
  const auto window = panel_->builtWnd();
  if (!window) return;
  QelActivityWnd& wnd = *window;
  const auto clicked = event.target();
  // A click that ended a drag of the tabs skips only this test and goes on to the ones below.
  if (!wnd.bLeftLabelMovieListClick() && chooseTab(wnd, clicked)) return;
  if (!wnd.bConTextMovieListClick() && claim(wnd, clicked)) return;
  // A drag does not hold these back.
  if (clicked == wnd.m_conText_pageBox_leftarrow) return turnPage(wnd, -1);
  if (clicked == wnd.m_conText_pageBox_rightarrow) return turnPage(wnd, +1);
  if (clicked == wnd.m_close) closeOrBack(wnd);
}

/// Only a shown title can be clicked, so a row without one cannot be chosen.
bool Clicks::chooseTab(QelActivityWnd& wnd, const rt::Ref<rt::EventTarget>& clicked) {
  for (int row = 0; row < std::ssize(wnd.m_leftLabel_everyLabel); ++row) {
    for (const auto& titles : wnd.m_leftLabel_everyLabel_wonderfulable) {
      if (row >= std::ssize(titles) || clicked != titles[row]) continue;
      wnd.m_conText->setVisible(true);
      wnd.m_leftLabel->setVisible(false);
      // Set the page before the redraw, which reads it; the scroll position goes back to the top
      // last, so the new page does not open part-way down.
      wnd.m_CurrActivityPage = row;
      rerender(wnd);
      wnd.resetConTextScrollBar();
      return true;
    }
  }
  return false;
}

/// Nothing changes on screen until the reply.
bool Clicks::claim(QelActivityWnd& wnd, const rt::Ref<rt::EventTarget>& clicked) {
  for (int row = 0; row < std::ssize(wnd.m_conText_everyLabel2_Charge); ++row) {
    if (clicked != wnd.m_conText_everyLabel2_Charge[row]) continue;
    // The button has no activity behind it: the click counts as handled, but nothing is sent.
    if (row >= std::ssize(wnd.m_CurrActivityList)) return true;
    const auto request = rt::make<MessageVO10151>();
    request->activityId = wnd.m_CurrActivityList[row]->activityId;
    // The activity module applies every claim of the mobile gift itself, whoever sends it.
    if (request->activityId != ActivityDataVO::kMobileGift) {
      // Recorded before the request goes out, so that the reply can be matched to this module when
      // it is settled.
      activitymod::ActivityClaims::getInstance()->sent(request->activityId, activitymod::ClaimOwner::kActivityList);
    }
    rt::sendNotification(ACTIVITY_SEND_MESSAGE, request);
    return true;
  }
  return false;
}

void Clicks::turnPage(QelActivityWnd& wnd, int by) {
  const int page = wnd.m_CurrActivityPage + by;
  // With three tabs, page 2 plus 1 gives 3, which is above 2 and is ignored. The signed size makes
  // the limit -1 for an empty list, so no page passes.
  if (page < 0 || page > std::ssize(wnd.m_ActTypeList) - 1) return;
  wnd.m_CurrActivityPage = page;
  rerender(wnd);
  wnd.resetConTextScrollBar();
}

void Clicks::closeOrBack(QelActivityWnd& wnd) {
  // One button serves two purposes: with a page open it returns to the tabs, and from the tabs it
  // closes the window.
  if (!wnd.m_conText->visible()) return rt::sendNotification(CloseQelActivityWndNotification::NAME);
  wnd.m_conText->setVisible(false);
  wnd.m_leftLabel->setVisible(true);
}

void Clicks::rerender(QelActivityWnd& wnd) {
  // Until a first list has arrived there is nothing to draw from.
  if (const auto list = record()->m_Msg20150) wnd.updateActivityList(list);
}

}  // namespace kesra::qelactivity
