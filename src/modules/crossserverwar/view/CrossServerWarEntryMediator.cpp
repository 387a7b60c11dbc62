/*
 * Follows the tournament's stages for the whole session and turns them into announcements and
 * window changes. State replies store the stage in the shared proxy and start a countdown; its
 * ticks announce the sign-up marks and ask for the state again at zero. Stage pushes announce the
 * new round, hide the windows at the end and move an open entry window along. A request to show
 * the entry first fetches the state, then opens either that window or the bracket.
 */
#include "modules/crossserverwar/view/CrossServerWarEntryMediator.h"

#include <cmath>

#include "data/model/MainType.h"
#include "data/model/war/CrossServerWarMessages.h"
#include "data/utils/XMLHelper.h"
#include "engine/utils/StringUtils.h"
#include "mdata/Core.h"
#include "modules/crossserverwar/model/CrossServerProxy.h"
#include "modules/crossserverwar/model/CrossServerStages.h"
#include "modules/crossserverwar/model/CrossServerText.h"
#include "modules/crossserverwar/view/CrossServerWarEntryWin.h"
#include "ui/utils/InfoText.h"
#include "ui/utils/QTimer.h"

namespace kesra::crossserverwar {
namespace {

constexpr double kHour = 3600, kMinute = 60;
// All marks are in seconds left. Two hours stands among the minute marks, so that moment is
// announced with the minutes text.
constexpr double kHourMarks[] = {26 * kHour, 24 * kHour, 22 * kHour, 20 * kHour, 18 * kHour, 16 * kHour, 14 * kHour};
constexpr double kMinuteMarks[] = {2 * kHour, kHour, 30 * kMinute, 20 * kMinute, 10 * kMinute};
constexpr double kSecondMark = 2;
constexpr char kBonusSheet[] = "ServersBattle_ServersBattleBonus";

/// The windows that the war's end hides, in this order. The lobby stays.
constexpr const char* kHiddenAtTheEnd[] = {
    MainType::CROSS_SERVER_WAR_BATTLE_RANK, MainType::CROSS_SERVER_WAR_BATTLE_RECRUIT,
    MainType::CROSS_SERVER_WAR_RANK,        MainType::CROSS_SERVER_WAR_ENTRY,
    MainType::CROSS_SERVER_WAR_INFO,        MainType::CROSS_SERVER_WAR_MY_MASS_ELECTION,
    MainType::CROSS_SERVER_WAR_MY_STAKE,    MainType::CROSS_SERVER_WAR_STAKE,
    MainType::CROSS_SERVER_WAR_TOAST,       MainType::CROSS_SERVER_WAR_ZHAN_BAO};

// The search resumes behind the inserted text, so a replacement that contains `what` is not
// replaced again. `what` must not be empty, as an empty text is found at every position and the
// loop would not end.
std::string replaceAll(std::string text, std::string_view what, std::string_view with) {
  for (auto at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size())) {
    text.replace(at, what.size(), with);
  }
  return text;
}

}  // namespace

CrossServerWarEntryMediator::CrossServerWarEntryMediator(const rt::Ref<CrossServerWarEntryWin>& window)
    : CrossServerMediator(NAME, MainType::CROSS_SERVER_WAR_ENTRY, window, Front::No),
      entry_(window),
      countdown_(QTimer::Create({this, &CrossServerWarEntryMediator::tick})) {}

void CrossServerWarEntryMediator::onRegister() {
  Core::msg().addListener(M20322::kId, {this, &CrossServerWarEntryMediator::onUpload});
  Core::msg().addListener(M20318::kId, {this, &CrossServerWarEntryMediator::onState});
  Core::msg().addListener(M30257::kId, {this, &CrossServerWarEntryMediator::onAnnouncement});
  Core::msg().addListener(M30256::kId, {this, &CrossServerWarEntryMediator::onStage});
  // The listeners are registered first, so the answer to this first request already reaches
  // onState and starts the countdown.
  Core::msg().send(M10318::create());
}

void CrossServerWarEntryMediator::onUpload(const rt::Ref<MessageVO>& received) {
  const M20322 reply = wire::reply<M20322>(received);
  // A result without a text shows nothing.
  if (const std::string text = crossServerText(M20322::msg, reply.result); !text.empty()) {
    DisplayHelper::showInfoTxt(text);
  }
}

void CrossServerWarEntryMediator::onState(const rt::Ref<MessageVO>& received) {
  const M20318 reply = wire::reply<M20318>(received);
  if (reply.stateID == Stage::kSignUp && entry_->shown()) entry_->updateSignUp(reply.isSignUp, reply.isSign);
  const auto proxy = crossServerProxy();
  proxy->isSignUp = reply.isSignUp;
  proxy->state = reply.stateID;
  // Any reply makes a waiting retry needless; cancelling it first keeps a single retry pending at
  // most.
  rt::cancel(retry_);
  if (reply.time <= 0) {
    // The server's time is used up already: ask again in a while, not at the next tick.
    countdown_->Stop();
    retry_ = rt::after(kRetry, {this, &CrossServerWarEntryMediator::askState});
    return;
  }
  // Taking the new time as the previous value keeps tick from announcing marks that lie above it:
  // a countdown starting at 5000 seconds does not announce the two hours.
  lastLeft_ = reply.time / 1000;
  countdown_->SetTotal(reply.time)->Start();
}

void CrossServerWarEntryMediator::askState() { Core::msg().send(M10318::create()); }

void CrossServerWarEntryMediator::tick() {
  const double left = std::trunc(countdown_->GetCurrent() / 1000);
  const double before = std::exchange(lastLeft_, left);
  // A mark counts when the time crosses it, not when it equals it, so a skipped second loses
  // nothing: from 7201 to 7199 the mark 7200 is announced once, and at the next tick `before` is
  // already below it.
  const auto passed = [&](double mark) { return before > mark && left <= mark; };
  if (crossServerProxy()->state == Stage::kSignUp) {
    for (const double mark : kHourMarks) {
      if (passed(mark)) announce(broadcastText(Announcement::kSignUpHours));
    }
    for (const double mark : kMinuteMarks) {
      if (passed(mark)) announce(broadcastText(Announcement::kSignUpMinutes));
    }
    if (passed(kSecondMark)) announce(broadcastText(Announcement::kSignUpSeconds));
  }
  // The reply to this request restarts the countdown for the next stage or, if no time is left,
  // schedules the retry.
  if (left <= 0) askState();
}

void CrossServerWarEntryMediator::onStage(const rt::Ref<MessageVO>& received) {
  const M30256 push = wire::reply<M30256>(received);
  const int stage = push.stateID;
  if (stage == Stage::kHeats) announce(broadcastText(Announcement::kHeats));
  if (stage == Stage::kRound32Upload) announce(broadcastText(Announcement::kRound32));
  if (Stage::showsFights(stage)) {
    // The push gives milliseconds, cut to whole minutes: 150000 becomes 2, and "12:00" in the
    // sheet's text turns into " 2 分钟".
    const auto minutes = std::trunc(push.time / 60000);
    announce(replaceAll(broadcastText(Announcement::kFights), "12:00", " " + rt::toText(minutes) + " 分钟"));
  }
  if (stage == Stage::kClosed) {
    for (const char* type : kHiddenAtTheEnd) rt::sendNotification(MainType::HIDE, {}, type);
  }
  const auto proxy = crossServerProxy();
  // Only an open entry window acts on the change. Otherwise the proxy keeps its stage until the
  // next state reply.
  if (entry_->shown() && (proxy->state == Stage::kUnknown || proxy->state != stage)) {
    askState();
    if (stage == Stage::kHeats) {
      entry_->setVisible(false);
      rt::sendNotification(MainType::SHOW, {}, MainType::CROSS_SERVER_WAR_INFO);
    }
    proxy->state = stage;
  }
}

void CrossServerWarEntryMediator::onAnnouncement(const rt::Ref<MessageVO>& received) {
  const M30257 push = wire::reply<M30257>(received);
  if (push.result != M30257::kChampion) return announce(push.getMessage());
  const rt::Value row = XMLHelper::getData(kBonusSheet, 1);
  // A push without BC still announces the champion, with an empty name.
  const std::string champion = push.BC ? nameInQuality(push.BC->quality, push.BC->roleName) : "";
  // One pass, so that a name holding a placeholder stays as it is.
  announce(StringUtils::format(broadcastText(Announcement::kChampion), {champion, rt::toText(row["TitleName"]), ""}));
}

void CrossServerWarEntryMediator::onShow(const rt::Notification& note) {
  if (note.type != MainType::CROSS_SERVER_WAR_ENTRY) return;
  Core::msg().sendAndListener(M10318::create(), M20318::kId, {this, &CrossServerWarEntryMediator::onOpened});
}

// The message itself is not read: the stage comes from the proxy, so onState must have stored this
// reply before. During sign-up and after its close the entry opens, in other stages before the end
// the bracket does, and from the end on nothing opens.
void CrossServerWarEntryMediator::onOpened(const rt::Ref<MessageVO>&) {
  const int stage = crossServerProxy()->state;
  if (stage == Stage::kSignUp || stage == Stage::kSignUpClosed) return entry_->setVisible(true);
  if (stage < Stage::kClosed) rt::sendNotification(MainType::SHOW, {}, MainType::CROSS_SERVER_WAR_INFO);
}

}  // namespace kesra::crossserverwar
