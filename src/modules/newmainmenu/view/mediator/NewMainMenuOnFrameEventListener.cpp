/*
 * Runs on every frame but does its work only while the secondary bar is visible. Each such frame
 * compares the movement of the two bars with the last known state, then checks two due times, one
 * for the general refresh and one for the ranking warning. The due times use the device's clock,
 * whereas the rankings are judged by the server's. The shared flag isSendChat ends the ranking
 * checks once the warning is out.
 */
#include "modules/newmainmenu/view/mediator/NewMainMenuOnFrameEventListener.h"

#include <algorithm>

#include "data/model/ServerClock.h"
#include "data/model/activity/ActivityMessages.h"
#include "data/model/role/CMD_MSG_ROLE_DATA.h"
#include "modules/newmainmenu/model/Announcements.h"
#include "modules/newmainmenu/model/NewMainMenuProxy.h"
#include "modules/newmainmenu/view/NewMainMenuPanel.h"
#include "modules/newmainmenu/view/mainbutton/NewMainButtonWnd.h"
#include "modules/newmainmenu/view/secondarybutton/NewSecondaryButtonWnd.h"
#include "runtime/core/Clock.h"
#include "ui/story/PlotHelper.h"
#include "world/screen/SceneEventType.h"

namespace kesra::newmainmenu {
namespace {

constexpr double kRefreshIntervalMs = 10'000, kRankingCheckIntervalMs = 1000;

/// Only the first ranking that is running counts.
void warnOfClosingRanking() {
  const double now = serverNow();
  // The start counts as running and the end does not: when one ranking ends at the very moment
  // another starts, only the later one matches.
  const auto running = std::ranges::find_if(kConsumeRankings, [now](int id) {
    return role()->activityStartTime(id) <= now && now < role()->activityEndTime(id);
  });
  // The test for end() has to come first, as there is no id to read when nothing is running.
  if (running == kConsumeRankings.end() || role()->activityEndTime(*running) - now > kRankingWarningMs) return;
  // Stops further checks in handle; without it the warning would be repeated every second until
  // the ranking ends.
  NewMainMenuProxy::state().isSendChat = true;
  broadcast(
      "<font color='#fff799'>离消费排行榜发放奖励还有5分钟！"
      "远海域伙伴马上就可以加入队伍了！注意关注噢！真的只有5分钟了！</font>");
}

}  // namespace

NewMainMenuOnFrameEventListener::NewMainMenuOnFrameEventListener(const rt::Ref<NewMainMenuPanel>& panel)
    : BasicEventListener(panel, rt::EnterFrame), panel_(panel) {}

void NewMainMenuOnFrameEventListener::handle(rt::Event&) {
  // Due times are not moved on while the bar is hidden, so a bar that returns after more than ten
  // seconds is refreshed on its first frame.
  if (!panel_->secondaryButtonWnd() || !panel_->secondaryButtonWnd()->visible()) return;
  followMovement();
  const double now = rt::now().ms;
  if (now > m_NextTime) {
    m_NextTime = now + kRefreshIntervalMs;
    refresh();
  }
  if (now > m_NextOneTime && !NewMainMenuProxy::state().isSendChat) {
    m_NextOneTime = now + kRankingCheckIntervalMs;
    warnOfClosingRanking();
  }
}

void NewMainMenuOnFrameEventListener::followMovement() {
  const bool mainMoves = panel_->mainButtonWnd()->bMove(), secondaryMoves = panel_->secondaryButtonWnd()->bMove();
  // With both bars at rest, the initial m_bMove of true differs from mainMoves, so the first pass
  // shows the guide and stores false; later passes return here. While the secondary bar moves, the
  // guide is hidden anew each frame. Once it stops, true differs from false again and the guide
  // comes back.
  if (mainMoves == m_bMove && !secondaryMoves) return;
  m_bMove = mainMoves || secondaryMoves;
  PlotHelper::getInstance()->hideOrShowGuide(!m_bMove);
}

void NewMainMenuOnFrameEventListener::refresh() {
  rt::sendNotification(SceneEventType::REFRESH_SELF_IDENTITY);
  NewMainMenuProxy::state().calculateActivity();
  panel_->secondaryButtonWnd()->updateBlessing();
  rt::sendNotification(MenuNote::UPDATE_VIP_AWARD);
  rt::sendNotification(ACTIVITY_SEND_MESSAGE, rt::make<MessageVO10157>());
}

}  // namespace kesra::newmainmenu
