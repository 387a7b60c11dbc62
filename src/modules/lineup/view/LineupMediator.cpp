/*
 * Turns notifications and window events into opening, closing and saving the formation. The first
 * "show" for this module requests the layout; the window's built event then sends the "show"
 * again, which opens the window, and a further one closes it. The close button takes that route
 * too, while a hide by the window stack leads straight to close(). Closing sends the formation to
 * the server, whose reply updates the character record.
 */
#include "modules/lineup/view/LineupMediator.h"

#include "data/model/ClientConfigVO.h"
#include "data/model/MainType.h"
#include "data/model/partner/CompanionData.h"
#include "data/model/role/CMD_MSG_ROLE_DATA.h"
#include "mdata/SwapNoteStr.h"
#include "modules/lineup/model/LineupMessages.h"
#include "modules/lineup/model/LineupNote.h"
#include "modules/lineup/view/LineupEvent.h"
#include "modules/lineup/view/LineupPanel.h"
#include "modules/lineup/view/LineupWin.h"
#include "ui/utils/InfoText.h"

namespace kesra::lineup {
namespace {

constexpr char kLayout[] = "com.quorin.swc.Lineup";
constexpr char kFolder[] = "lineup";

void changeChat(const char* size) { rt::sendNotification(LineupNote::CHAT_CHANGE_WIN, {}, size); }

}  // namespace

LineupMediator::LineupMediator(std::string_view name, const rt::Ref<LineupPanel>& panel) : ViewMediator(name, panel) {
  listen(MainType::SHOW, {this, &LineupMediator::onShow});
  listen(SwapNoteStr::forMessage(kSetFormationResult),
         {this, [](const rt::Notification& note) { readLineupInfo(note); }});
  listen(LineupNote::SEND_LINEUPDATA, {this, [] { sendLineup(); }});
  listen(LineupNote::CLOSE_LINEUP, {this, [this] { onCloseLineup(); }});
}

void LineupMediator::onRegister() {
  view()->lineupWin()->on(LineupEvent::LINEUP_ACTION_EVENT, {this, &LineupMediator::skillsetHandler});
}

void LineupMediator::onRemove() {
  // lineupWin() would make a window if none existed, so hasWin() is asked first.
  if (view()->hasWin())
    view()->lineupWin()->off(LineupEvent::LINEUP_ACTION_EVENT, {this, &LineupMediator::skillsetHandler});
}

void LineupMediator::onShow(const rt::Notification& note) {
  if (note.type != MainType::LINEUP) return;
  // Kept for the built event, which repeats the request with this id once the layout is there.
  currentPersonNum_ = rt::toInt(note.body["id"]);
  const auto window = view()->lineupWin();
  if (!std::exchange(layoutRequested_, true)) return window->requestLayout(kLayout, kFolder);
  if (!window->dic) return;  // the build opens it
  if (window->visible()) return close();
  // While the window waits for its first portraits the flag is set, and another "show" changes nothing.
  if (std::exchange(isLinup_, true)) return;
  changeChat("min");
  window->showThisFromZero();
  window->initialization();
}

void LineupMediator::close() {
  // Cleared first, so that a hidden-by-stack event raised while the window goes away cannot start
  // a second close.
  isLinup_ = false;
  rt::sendNotification(LineupNote::SEND_LINEUPDATA);
  const auto window = view()->lineupWin();
  window->closeLineup();
  window->hideLineup();
  if (isTouchBuild()) {
    window->off(LineupEvent::LINEUP_ACTION_EVENT, {this, &LineupMediator::skillsetHandler});
    window->dispose();
    requestReset();
  }
  changeChat("max");
}

void LineupMediator::onCloseLineup() {
  const auto window = view()->lineupWin();
  // Unlike a "show", this request cannot open the window: it does nothing unless the window is
  // built and visible.
  if (window->dic && window->visible()) close();
}

void LineupMediator::skillsetHandler(LineupEvent& event) {
  switch (event.actionType) {
    case LineupEvent::kBuilt:
      if (currentPersonNum_ != 0) {
        return rt::sendNotification(MainType::SHOW, rt::ValueMap{{"id", currentPersonNum_}}, MainType::LINEUP);
      }
      return rt::sendNotification(MainType::SHOW, {}, MainType::LINEUP);
    case LineupEvent::kCloseOld:
    case LineupEvent::kClose:
      // onShow() finds the window visible and treats this further "show" as a close.
      return rt::sendNotification(MainType::SHOW, {}, MainType::LINEUP);
    case LineupEvent::kHiddenByStack:
      if (isLinup_) close();
      return;
    default:
      return;
  }
}

void LineupMediator::sendLineup() {
  const PartnerList partners = CompanionData::exItemBaseVOList();
  wire::send(setFormationRequest(role()->roleID(), partners));
}

void LineupMediator::readLineupInfo(const rt::Notification& note) {
  const auto reply = wire::reply<SetFormationResult>(note);
  if (reply.result != 0) {
    // A refusal leaves the record as it was; a code without a text is passed over silently.
    const std::string_view text = refusalText(reply.result);
    if (!text.empty()) DisplayHelper::showInfoTxt(text);
    return;
  }
  const auto character = role();
  // Stays 0 when the reply has no entry for the aid slot, so an earlier reinforcement is cleared.
  int aid = 0;
  for (const FormationEntry& entry : reply.entries) {
    // A negative skill id is stored as 0.
    if (entry.id == character->generalID()) character->skillID = std::max(entry.skillID, 0);
    if (entry.slot == LineupSlot::kAid) aid = entry.id;
  }
  character->reinForcement = aid;
  CompanionData::showGeneralPower(1);
}

}  // namespace kesra::lineup
