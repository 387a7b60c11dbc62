/*
 * Turns notifications from the hunt's windows into server requests, and server messages into
 * changes of ExploreData and the role's money. The request handlers leave that state alone; it
 * changes when an answer comes in, and the windows then redraw from it. Windows are opened here
 * too: one without a layout has it built first, and building_ keeps the same layout from being
 * requested twice. Opening the map also shrinks the chat box, and a deferred check grows it back
 * once none of the windows shows.
 */
#include "modules/explore/view/ExploreMediator.h"

#include "data/model/connect/HeartMessageVO.h"
#include "data/model/partner/CompanionData.h"
#include "data/model/role/CMD_MSG_ROLE_DATA.h"
#include "data/utils/XMLHelper.h"
#include "mdata/SwapNoteStr.h"
#include "modules/explore/model/ExploreData.h"
#include "modules/explore/view/ExploreBuffWin.h"
#include "modules/explore/view/ExploreMapWin.h"
#include "modules/explore/view/ExplorePanel.h"
#include "modules/explore/view/ExploreTeamWin.h"
#include "runtime/core/Timer.h"
#include "runtime/mvc/Notification.h"
#include "ui/utils/ConstString.h"
#include "ui/utils/InfoText.h"

namespace kesra::explore {
namespace {

template <class Request>
void sendRequest(rt::Ref<Request> request) {
  request->toDataStream();
  wire::send(request);
}

// Its callers run this before their success check, so failures can be explained too; a result
// without text shows nothing.
void showResult(int replyId, int result) {
  const std::string_view text = resultText(replyId, result);
  if (!text.empty()) DisplayHelper::showInfoTxt(text);
}

// The amounts replace the role's money; they are balances from a reply, not differences to add.
void setMoney(double silver, double gold, double giftGold) {
  const auto character = role();
  character->silver = silver;
  character->gold = gold;
  character->giftGold = giftGold;
}

constexpr int kSuccess = 0;
constexpr char kChatChangeWin[] = "ChatChangeWin";

}  // namespace

// Notifications named by ExploreNote lead to requests or windows; those named by forMessage carry
// server messages. A new reply type needs an entry here, or its handler is never called.
ExploreMediator::ExploreMediator(const rt::Ref<ExplorePanel>& panel) : BasicMediator(NAME, panel), panel_(panel) {
  using Self = ExploreMediator;
  registerNotification(ExploreNote::SHOW_EXPLORE_MAP, {this, &Self::showMap});
  registerNotification(ExploreNote::SHOW_EXPLORE_TEAM, {this, &Self::showTeam});
  registerNotification(ExploreNote::SHOW_EXPLORE_BUFF, {this, &Self::showBuff});
  registerNotification(ExploreNote::BUY_EXPLORE_SLOT, {this, &Self::buySlot});
  registerNotification(ExploreNote::SAVE_EXPLORE_TEAM, {this, &Self::saveTeam});
  registerNotification(ExploreNote::START_EXPLORE, {this, &Self::startHunt});
  registerNotification(ExploreNote::END_EXPLORE, {this, &Self::endHunt});
  registerNotification(ExploreNote::BUY_EXPLORE_TIMES, {this, &Self::buyTimes});
  registerNotification(SwapNoteStr::forMessage(HeartMessageVO::kId), {this, &Self::onPoll});
  registerNotification(SwapNoteStr::forMessage(MSG_DB2F2C_HUNT_TEAMS_INFO_RESULT_20312::kId), {this, &Self::onTeams});
  registerNotification(SwapNoteStr::forMessage(MSG_DB2F2C_HUNT_SLOT_BUY_RESULT_20313::kId),
                       {this, &Self::onSlotBought});
  registerNotification(SwapNoteStr::forMessage(MSG_DB2F2C_HUNT_TEAM_BUILD_RESULT_20314::kId),
                       {this, &Self::onTeamSaved});
  registerNotification(SwapNoteStr::forMessage(MSG_DB2F2C_HUNT_START_RESULT_20315::kId), {this, &Self::onHuntStarted});
  registerNotification(SwapNoteStr::forMessage(MSG_DB2F2C_HUNT_REWARD_RESULT_20316::kId), {this, &Self::onRewards});
  registerNotification(SwapNoteStr::forMessage(MSG_DB2F2C_HUNT_TIMES_BUY_RESULT_20317::kId),
                       {this, &Self::onTimesBought});
}

void ExploreMediator::requestTeams() { sendRequest(rt::make<MSG_C2F2DB_HUNT_TEAMS_INFO_10312>()); }

void ExploreMediator::showMap() {
  sendRequest(rt::make<HeartMessageSendVO>(HeartType::kExplorationsLeft));
  sendRequest(rt::make<HeartMessageSendVO>(HeartType::kExplorationsBought));
  const int vip = XMLHelper::getRoleVIPlevel();
  // The counters are asked for at each opening, the team list only when the VIP level, which
  // unlocks teams, has changed. currentVip starts at -1, so a first opening at VIP 3 asks, a
  // second at 3 does not, and one at 4 asks again.
  if (vip != currentVip) {
    currentVip = vip;
    requestTeams();
  }
  rt::sendNotification(kChatChangeWin, {}, "min");
  chatShrunk_ = true;
  open(panel_->mapWin(), ExploreNote::MAP_LAYOUT);
}

void ExploreMediator::onWindowShownOrHidden() {
  // Going back from the team window hides it before the map is asked for, so for a moment nothing
  // is visible. The zero delay runs the check after both steps, and the chat box stays small.
  if (chatShrunk_) rt::after(rt::Millis{0}, {this, &ExploreMediator::restoreChatOnceLeft});
}

void ExploreMediator::restoreChatOnceLeft() {
  // One hand-over can queue several checks. The first that finds every window hidden clears the
  // flag, and later ones stop here.
  if (!chatShrunk_ || panel_->anyShown()) return;
  chatShrunk_ = false;
  rt::sendNotification(kChatChangeWin, {}, "max");
}

void ExploreMediator::open(const rt::Ref<BaseWin>& window, const std::string& layout, std::string_view sharedArt) {
  window->on(Graph::SHOW_ACTION, {this, &ExploreMediator::onWindowShownOrHidden});
  if (window->dic) {
    if (const auto map = window.as<ExploreMapWin>()) return map->show();
    if (const auto team = window.as<ExploreTeamWin>()) return team->show();
    if (const auto buffs = window.as<ExploreBuffWin>()) return buffs->show();
    return;
  }
  // A show while the layout is on its way waits for it: the window shows itself when it is built.
  if (!building_.insert(layout).second) return;
  // The entries are positional, so an empty value holds the third place when no art is shared. The
  // callback keeps its own copy of the layout name because the parameter is only a reference;
  // erasing the name lets a later open ask again.
  rt::ValueList request{layout, ExploreNote::FOLDER, sharedArt.empty() ? rt::Value() : rt::Value(sharedArt), window};
  request.push_back(rt::Value::of(rt::Callback<>{this, [this, layout] { building_.erase(layout); }}));
  rt::sendNotification(ConstString::ANALYSIS_XML, std::move(request));
}

void ExploreMediator::showTeam() { open(panel_->teamWin(), ExploreNote::TEAM_LAYOUT, ExploreNote::MAP_LAYOUT); }

void ExploreMediator::showBuff() { open(panel_->buffWin(), ExploreNote::BUFF_LAYOUT, ExploreNote::MAP_LAYOUT); }

void ExploreMediator::buySlot(const rt::Notification& note) {
  const auto slot = note.body.as<ExploreSlotVO>();
  if (!slot) return;
  auto request = rt::make<MSG_C2F2DB_HUNT_SLOT_BUY_10313>();
  request->teamID = slot->teamID;
  request->slotID = slot->slotID;
  sendRequest(request);
}

void ExploreMediator::saveTeam(const rt::Notification& note) {
  const auto team = note.body.as<ExploreTeamInfo>();
  if (!team) return;
  auto request = rt::make<MSG_C2F2DB_HUNT_TEAM_BUILD_10314>();
  request->teamID = team->teamID;
  request->listLen = team->slotCount;
  request->list = team->slotList;
  sendRequest(request);
}

void ExploreMediator::startHunt() {
  // Uses the window only if it exists already, since a new one would have no map chosen; without a
  // chosen map nothing is sent.
  const auto window = panel_->existingMapWin();
  if (!window || !window->currentMapInfo) return;
  auto request = rt::make<MSG_C2F2DB_HUNT_START_10315>();
  request->teamID = window->currentTeamID;
  request->exploreMapID = window->currentMapInfo->mapType;
  sendRequest(request);
}

void ExploreMediator::endHunt(const rt::Notification& note) {
  const auto team = note.body.as<ExploreTeamInfo>();
  if (!team) return;
  auto request = rt::make<MSG_C2F2DB_HUNT_REWARD_10316>();
  request->teamID = team->teamID;
  sendRequest(request);
}

void ExploreMediator::buyTimes() { sendRequest(rt::make<MSG_C2F2DB_HUNT_TIME_BUY_10317>()); }

void ExploreMediator::redrawMap() {
  const auto window = panel_->existingMapWin();
  // The window can exist without its layout, because onTeams makes it through mapWin(), so dic is
  // checked too.
  if (window && window->dic) window->updataWin();
}

void ExploreMediator::onPoll(const rt::Notification& note) {
  // Other modules read the same message: it is read from its start and left there, also when it is cut short.
  DataStream& body = wire::body(note);
  // A destructor does the rewind so that the early return below and an exception from the read go
  // through it as well.
  struct Rewind {
    DataStream& stream;
    ~Rewind() { stream.setPosition(0); }
  } rewind{body};
  HeartMessageVO counter;
  wire::read(body, counter);
  // For both heart types isInActive carries a number: the explorations left or those bought.
  if (counter.heartType == HeartType::kExplorationsLeft) {
    ExploreData::setExploreTimes(counter.isInActive);
  } else if (counter.heartType == HeartType::kExplorationsBought) {
    ExploreData::setExploreHasBuy(counter.isInActive);
  } else {
    return;
  }
  const auto window = panel_->existingMapWin();
  if (window && window->dic) window->updataCounter();
}

void ExploreMediator::onTeams(const rt::Notification& note) {
  const auto reply = wire::reply<MSG_DB2F2C_HUNT_TEAMS_INFO_RESULT_20312>(note);
  // The state is stored before the windows are told to update. Windows not yet made are created
  // hidden here, and updataTeam returns at once while the team window has no list.
  ExploreData::setEtiList(reply.teamList);
  panel_->mapWin()->updataEtiList();
  panel_->teamWin()->updataTeam();
}

void ExploreMediator::onSlotBought(const rt::Notification& note) {
  const auto reply = wire::reply<MSG_DB2F2C_HUNT_SLOT_BUY_RESULT_20313>(note);
  showResult(reply.kId, reply.result);
  if (reply.result != kSuccess) return;
  // kOpenSlot takes the place of the locked mark, so the redraw drops the slot's buy button.
  ExploreData::setPartnerToSlot(reply.teamID, reply.slotID, ExploreTeamInfo::kOpenSlot);
  setMoney(reply.silver, reply.gold, reply.giftGold);
  panel_->teamWin()->updataTeam();
}

void ExploreMediator::onTeamSaved(const rt::Notification& note) {
  const auto reply = wire::reply<MSG_DB2F2C_HUNT_TEAM_BUILD_RESULT_20314>(note);
  if (reply.result != kSuccess) {
    // The line-up on screen was edited before the save; the server's is asked for again.
    return requestTeams();
  }
  // Members of the saved line-up get the team's ID and those taken out get 0; removals run last,
  // so a value in both lists ends at 0.
  for (const int value : reply.slotList) CompanionData::upDataTeamID(value, reply.teamID);
  for (const int value : reply.removeList) CompanionData::upDataTeamID(value, 0);
  // The team window shares the team objects of ExploreData, so changing one in place is enough for
  // its redraw.
  if (const auto team = ExploreData::getEtiByTeamID(reply.teamID)) {
    team->slotList = reply.slotList;
    team->slotCount = reply.slotCount;
  }
  panel_->teamWin()->updataTeam();
}

void ExploreMediator::onHuntStarted(const rt::Notification& note) {
  const auto reply = wire::reply<MSG_DB2F2C_HUNT_START_RESULT_20315>(note);
  showResult(reply.kId, reply.result);
  if (reply.result != kSuccess) return;
  if (const auto team = ExploreData::getEtiByTeamID(reply.teamID)) {
    team->exploreMapID = reply.exploreMapID;
    team->startTime = reply.startTime;
    team->buffList = reply.buffList;
    team->buffCount = reply.buffCount;
  }
  // The count is lowered locally, from 3 to 2 for example, until the next poll overwrites it.
  ExploreData::setExploreTimes(ExploreData::exploreTimes() - 1);
  redrawMap();
}

void ExploreMediator::onRewards(const rt::Notification& note) {
  const auto reply = wire::reply<MSG_DB2F2C_HUNT_REWARD_RESULT_20316>(note);
  reply.applyRewards();
  showResult(reply.kId, reply.result);
  if (reply.result != kSuccess) return;
  if (const auto team = ExploreData::getEtiByTeamID(reply.teamID)) team->exploreMapID = reply.exploreMapID;
  redrawMap();
}

void ExploreMediator::onTimesBought(const rt::Notification& note) {
  const auto reply = wire::reply<MSG_DB2F2C_HUNT_TIMES_BUY_RESULT_20317>(note);
  showResult(reply.kId, reply.result);
  if (reply.result != kSuccess) return;
  // The times left come as a total from the reply, while the number bought is counted up locally,
  // from 2 to 3 for example.
  ExploreData::setExploreTimes(reply.exploreTimes);
  ExploreData::setExploreHasBuy(ExploreData::exploreHasBuy() + 1);
  setMoney(reply.silver, reply.gold, reply.giftGold);
  redrawMap();
}

}  // namespace kesra::explore
