/*
 * Puts the head's widgets into their first state once the window has loaded, and polls two
 * activities until release(). The polls share one icon: each answer is noted in its own entry of
 * polls_, and the icon follows all entries together. An answer also schedules the next question
 * for that activity, so a poll has either a question or a pause pending.
 */
#include "modules/newmainmenu/view/playerhead/NewPlayerHeadWndInitExecutor.h"

#include <algorithm>

#include "data/model/ClientConfigVO.h"
#include "engine/FZObj.h"
#include "engine/display/MovieClip.h"
#include "modules/newmainmenu/model/ActivityTimeQuery.h"
#include "modules/newmainmenu/view/playerhead/Buffs.h"
#include "modules/newmainmenu/view/playerhead/Currencies.h"
#include "modules/newmainmenu/view/playerhead/NewPlayerHeadWnd.h"
#include "ui/custom/AutoAddListener.h"

namespace kesra::newmainmenu {
namespace {

// Counted from an answer, not from the question, so slow answers do not let questions pile up.
constexpr rt::Millis kPollPause = 1s;

}  // namespace

NewPlayerHeadWndInitExecutor::NewPlayerHeadWndInitExecutor(const rt::Ref<NewPlayerHeadWnd>& window) : Executor(window) {
  window->on(NewMainMenuEvent::EVENT_WNDLOAD_OK, {this, &NewPlayerHeadWndInitExecutor::onLoadWndOK});
}

void NewPlayerHeadWndInitExecutor::onLoadWndOK() {
  // Hidden before the polls start, because from then on their answers decide it; hiding it later
  // could undo an answer that had already come.
  window_->showPart(kExperienceBuff, false);
  startPoll(kExtraExperienceActivity);
  startPoll(kDoubleExperienceActivity);
  setStartState();
  // Last, so that whoever reacts to the announcement finds the widgets in their first state.
  window_->announceInitialised();
}

void NewPlayerHeadWndInitExecutor::setStartState() {
  for (const char* key : {"otherPL", "teamFighting.sWordTxtMc", NewPlayerHeadWnd::kWallet})
    window_->showPart(key, false);
  window_->showPart("teamFighting", true);
  // A layout that serves both builds carries the money widgets of each.
  window_->showPart("playerHead.qianBaoBtn", isTouchBuild());
  for (const Currency& currency : kCurrencies) {
    for (const auto key : {currency.figure, currency.icon}) window_->showPart(key, true);
  }

  // These lie on the portrait and the level badge, and are made deaf to the mouse so that they do
  // not take clicks meant for the groups that hold them.
  for (const char* key : {"playerHead.playerVIP.vipLevel", "playerHead.plHead.culeMC", "playerHead.plHead.plhead"}) {
    if (const auto widget = window_->part(key)) AutoAddListener::setMouseEnabled(widget, false);
  }
  // The clip is required, so a layout without it fails here, while the optional widgets below are
  // skipped. NewPlayerHeadWndFightPowerNumExecutor::release() takes the clip off the juggler
  // again, and the two must stay paired.
  FZObj::getInstance()->mJuggler->add(window_->requiredPart<MovieClip>("teamFighting.sWordTxtMc"));
  if (const auto hint = window_->part<MovieClip>("playerHead.plHead.culeMC")) window_->m_MovieList.push_back(hint);
  if (const auto frame = window_->part<Graph>("playerHead.plHead")) frame->setButtonMode(true);
  window_->setGuideAnchor("1500", "playerHead.plHead.plhead");
}

void NewPlayerHeadWndInitExecutor::startPoll(int activityID) {
  const ActivityTimeQuery::Answer answer{this,
                                         [this, activityID](bool running) { onPollAnswered(activityID, running); }};
  // The entry is stored before ask(), since onPollAnswered() looks it up with at(), which throws
  // for an unknown activity.
  polls_[activityID].query = rt::make<ActivityTimeQuery>(activityID, answer);
  polls_[activityID].query->ask();
}

void NewPlayerHeadWndInitExecutor::onPollAnswered(int activityID, bool running) {
  Poll& poll = polls_.at(activityID);
  poll.running = running;
  // One running activity is enough: when 218 ends while 237 still runs, the icon stays.
  window_->showPart(kExperienceBuff, std::ranges::any_of(polls_, [](const auto& each) { return each.second.running; }));
  poll.nextCycle = rt::after(kPollPause, {poll.query.get(), &ActivityTimeQuery::ask});
}

void NewPlayerHeadWndInitExecutor::release() {
  Executor::release();
  // The map is emptied first, then both the question and the timer of each entry are cancelled, as
  // either may be pending. An answer arriving after this would find no entry, and at() would
  // throw.
  for (const auto& [activityID, poll] : std::exchange(polls_, {})) {
    poll.query->cancel();
    rt::cancel(poll.nextCycle);
  }
}

}  // namespace kesra::newmainmenu
