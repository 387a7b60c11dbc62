/*
 * Carries out the module's four notifications. Opening only asks for the layout; the list is
 * requested once the window is ready. The replies are stored in the proxy's record whether or not
 * a window is built, and then drawn if one is. A successful claim is marked in the stored list
 * itself, so the redraw shows it without a new request.
 */
#include "modules/qelactivity/view/mediators/notifications/QelActivityNotifications.h"

#include "data/model/activity/ActivityMessages.h"
#include "modules/activitymod/model/ActivityClaims.h"
#include "modules/qelactivity/model/business/QelActivityProxy.h"
#include "modules/qelactivity/model/vo/QelActivityVO.h"
#include "modules/qelactivity/view/component/QelActivityPanel.h"
#include "modules/qelactivity/view/component/QelActivityWnd.h"
#include "runtime/core/Log.h"
#include "runtime/mvc/Facade.h"
#include "ui/utils/InfoText.h"

namespace kesra::qelactivity {
namespace {

rt::Ref<QelActivityVO> record() { return rt::facade().retrieveProxy<QelActivityProxy>()->m_Data; }

}  // namespace

void OpenQelActivityWndNotification::execute2(const rt::Value&, const std::string&) {
  const auto root = panel<QelActivityPanel>();
  root->showOn();
  root->liftGuideMask();
  root->wnd()->requestLayout(QelActivityWnd::kLayout, QelActivityWnd::kFolder);
}

void CloseQelActivityWndNotification::execute2(const rt::Value&, const std::string&) {
  const auto root = panel<QelActivityPanel>();
  root->showOff();
  root->restoreGuideMask();
  // Sent last, when the panel has been switched off and the guide mask restored.
  rt::sendNotification(ActivityNote::CLOSED);
}

OnRecieveMsg20150QelActivityNotification::OnRecieveMsg20150QelActivityNotification()
    : BasicNotification(MessageVO20150::NOTE) {}

void OnRecieveMsg20150QelActivityNotification::execute2(const rt::Value& body, const std::string&) {
  const auto list = body.as<MessageVO20150>();
  if (!list) return rt::log("msg20150 without its record");
  // Stored before the window is looked for, since the click handler redraws from this record.
  record()->m_Msg20150 = list;
  activitymod::ActivityClaims::getInstance()->forgetSettled(*list);
  if (const auto window = panel<QelActivityPanel>()->builtWnd()) window->updateActivityList(list);
}

OnRecieveMsg20151QelActivityNotification::OnRecieveMsg20151QelActivityNotification()
    : BasicNotification(MessageVO20151::NOTE) {}

void OnRecieveMsg20151QelActivityNotification::execute2(const rt::Value& body, const std::string&) {
  const auto claim = body.as<MessageVO20151>();
  if (!claim) return rt::log("msg20151 without its record");
  const auto state = record();
  state->m_Msg20151 = claim;
  const bool succeeded = claim->result == 0;
  // Both ids are compared as unsigned 32-bit numbers: a reply id of -1 becomes 4294967295.
  const auto claimed = static_cast<std::uint32_t>(claim->activityId);
  // Settled before the window is looked at, so a reply that comes after closing still settles its
  // claim.
  const bool ours =
      activitymod::ActivityClaims::getInstance()->settle(*claim) == activitymod::ClaimOwner::kActivityList;
  const auto window = panel<QelActivityPanel>()->builtWnd();

  // The result doubles as an index into the texts; a negative one, or one past the end, shows no
  // text.
  if (window && claim->result >= 0 && claim->result < std::ssize(MessageVO20151::resultList)) {
    DisplayHelper::showInfoTxt(MessageVO20151::resultList[claim->result]);
  }
  if (window && succeeded && state->m_Msg20150 && state->m_Msg20150->activityGroupVO) {
    for (const auto& activity : state->m_Msg20150->activityGroupVO->activityDataList) {
      if (lowBits(activity->activityId) != claimed) continue;
      // Changes the shared activity object, so the redraw below sees it. Without a window the list
      // stays as it was, and a new window requests its own.
      activity->activityType = ClaimState::kClaimed;
      break;
    }
  }
  // Only this module's claims: another module's claim, even of the same activity, is that module's to apply.
  if (ours) BonusResult::showBonusRtips(claim->bonusResultList);
  // Before the first list there is nothing to draw again.
  if (window && state->m_Msg20150) window->updateActivityList(state->m_Msg20150);
}

}  // namespace kesra::qelactivity
