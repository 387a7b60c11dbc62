/*
 * Drives the capture window from server replies and window events. Showing it loads the identity
 * and then the layout; once that is built, the identity decides which lists are asked for. Each
 * reply is stored and drawn as holders, and paging redraws from the stored lists without a new
 * request. The lists share one page number, and drawing a paged list sets the page total that the
 * next paging step checks. Changes of identity and counters arrive through bindings, which closing
 * and removal undo.
 */
#include "modules/rob/view/RobMediator.h"

#include <algorithm>

#include "data/model/ClientConfigVO.h"
#include "data/model/MainType.h"
#include "data/model/ModelLocator.h"
#include "data/model/role/CMD_MSG_ROLE_DATA.h"
#include "data/model/role/GetIdentityVO.h"
#include "data/model/vo/sheetvo/CaptureSheets.h"
#include "data/model/vo/sheetvo/PartnerSheets.h"
#include "data/utils/ConfigVO.h"
#include "data/utils/XMLHelper.h"
#include "engine/display/Graph.h"
#include "mdata/SwapNoteStr.h"
#include "mdata/WireMessage.h"
#include "modules/fight/model/FightNote.h"
#include "modules/rob/model/RobRecordTexts.h"
#include "modules/rob/model/RobRules.h"
#include "modules/rob/view/RobEvents.h"
#include "modules/rob/view/RobWin.h"
#include "res/preload/PreloadVO.h"
#include "runtime/mvc/Facade.h"
#include "ui/utils/CountDown.h"
#include "ui/utils/DisplayHelper.h"
#include "world/scene/GameScene.h"
#include "world/scene/SceneMapWin.h"
#include "world/scene/SceneUtils.h"
#include "world/scene/layer/SceneRole.h"
#include "world/screen/BtnStateVO.h"
#include "world/screen/SceneEventType.h"

namespace kesra::rob {
namespace {

// The page cap limits what can be reached by paging: 4 pages of 3 show 12 entries, and 4 pages of
// 10 show 40 records.
constexpr int kPageSize = 3, kRecordPageSize = 10, kMostPages = 4;
constexpr char kCaptureFightLoaded[] = "7";

// Rounds up, then clamps: 7 entries at 3 a page give 3 pages, 20 give 7 cut to 4, and an empty
// list still counts as 1 page, so the index reads 1/1.
int pagesOf(int count, int size) {
  const int pages = (count + size - 1) / size;
  return std::clamp(pages, 1, kMostPages);
}

}  // namespace

RobMediator::RobMediator(std::string_view name, const rt::Ref<RobWin>& window) : ViewMediator(name, window) {
  listen(MainType::SHOW, {this, [this](const rt::Notification& note) {
                            if (note.type == MainType::ROB) onShow();
                          }});
  const auto reply = [this](int id, void (RobMediator::*handler)(const rt::Notification&)) {
    listen(SwapNoteStr::forMessage(id), {this, handler});
  };
  reply(Reply::kRobList, &RobMediator::onList);
  reply(Reply::kRecord, &RobMediator::onRecords);
  reply(Reply::kAction, &RobMediator::onAction);
  reply(Reply::kArrestRefresh, &RobMediator::onArrestRefresh);
  reply(Reply::kGuildList, &RobMediator::onGuildList);
  reply(Reply::kSeizable, &RobMediator::onSeizable);
  listen(SwapNoteStr::forMessage(Reply::kFreed), {this, [this](const rt::Notification&) {
                                                    // This reply can come before the window was ever
                                                    // shown, when onShow has not yet fetched the
                                                    // identity. Without one there is nothing to update.
                                                    if (!identity_) identity_ = XMLHelper::getRoleIdentity();
                                                    if (!identity_) return;
                                                    identity_->identity = GetIdentityVO::kFree;
                                                    identity_->helpCount = identity_->helpCount() + 1;
                                                  }});
  listen(SwapNoteStr::forMessage(Reply::kIdentityChanged),
         {this, [this](const rt::Notification&) { ask(RobServe::sendIdentity(ownID_)); }});
  const auto over = [this](const char* note, int action) {
    listen(note, {this, [this, action](const rt::Notification& done) { onFightOver(action, done); }});
  };
  over(MainType::RETURN_FIGHT_ROB_OVER, Action::kCapture);
  over(MainType::RETURN_FIGHT_ROBQ_OVER, Action::kSeize);
  over(MainType::RETURN_FIGHT_ROBH_OVER, Action::kRescue);
  over(MainType::RETURN_FIGHT_ROBF_OVER, Action::kResist);
  listen(fight::FightNote::SEND_FIGHT_RESOURCE_LOAD_COMPLETE, {this, [this](const rt::Notification& note) {
                                                                 // The load notice is shared by fights, so the type
                                                                 // is checked before the window is hidden and the
                                                                 // main menu's windows are closed.
                                                                 if (note.type != kCaptureFightLoaded) return;
                                                                 view()->setVisible(false);
                                                                 rt::sendNotification(MainType::CLOSE_MAINMENU_ALL_WIN);
                                                               }});
}

void RobMediator::onRegister() {
  ownID_ = XMLHelper::getRoleID();
  settings_ = XMLHelper::getEnslaveConfigVO();
  const auto window = view();
  window->on(RobEvent::NAME, {this, &RobMediator::onRobEvent});
  window->on(OperationEvent::NAME, {this, &RobMediator::onOperation});
  window->on(PageingEvent::NAME, {this, &RobMediator::onPageing});
}

void RobMediator::onRemove() {
  stopCountdowns();
  unbindAll();
  view()->offAll(this);
}

void RobMediator::ask(const rt::Ref<MessageVO>& request) { wire::send(request); }
void RobMediator::askList(int listType) { ask(RobServe::sendRobList(ownID_, listType)); }

// ---- Showing

void RobMediator::onShow() {
  identity_ = XMLHelper::getRoleIdentity();
  // An empty identity is also put into the model locator, so that code which reads it there shares
  // the object this mediator binds to.
  if (!identity_) {
    identity_ = rt::make<GetIdentityVO>();
    ModelLocator::getInstance()->setVO(ModelKey::ROLE_IDENTITY, identity_);
  }
  // Set before the binding below, because onIdentity compares against it to tell a real change
  // from a repeat.
  currentIdentity_ = identity_->identity();
  const auto window = view();
  window->setIdentity(currentIdentity_);
  identity_->identity.bind({this, &RobMediator::onIdentity});
  expLimit_ = RobRules::experienceLimit(role()->level());
  if (!window->dic) {
    // A second show while the layout is still loading stops here; otherwise the callback and the
    // name listener would be set again and the layout requested twice.
    if (std::exchange(layoutAsked_, true)) return;
    window->setCallBack({this, &RobMediator::onViewBuilt});
    window->on(OperationEvent::LOOK_OTHER_INFO, {this, &RobMediator::onLookOthers});
    window->requestLayout(RobWin::kLayout, RobWin::kFolder);
  } else if (!window->visible()) {
    window->show();
    window->initIdentity();
  }
}

void RobMediator::onViewBuilt(const rt::Value& shown) {
  // The view is built again at every show and identity change; a binding made twice stays one.
  identity_->captureCount.bind({this, &RobMediator::onAttemptCount});
  identity_->arrestCount.bind({this, &RobMediator::onAttemptCount});
  for (auto* count : {&identity_->interactionCount, &identity_->helpCount, &identity_->resistanceCount,
                      &identity_->rescueCount, &identity_->exp}) {
    count->bind({this, &RobMediator::onCount});
  }
  role()->level.bind({this, &RobMediator::onCount});
  // The value is the identity the view was built for. A master needs two lists, the capture
  // targets and the own captives; the other identities start with one.
  switch (rt::toInt(shown)) {
    case GetIdentityVO::kCaptive:
      return askList(ListType::kMaster);
    case GetIdentityVO::kFree:
      return askList(ListType::kCapture);
    case GetIdentityVO::kMaster:
      askList(ListType::kCapture);
      return askList(ListType::kOwnCaptives);
  }
}

void RobMediator::onIdentity(const int& current, const int&) {
  // A repeated value must not rebuild the view, since each rebuild asks the server for its lists
  // again.
  if (current == currentIdentity_) return;
  currentIdentity_ = current;
  const auto window = view();
  window->setIdentity(current);
  // A window that is built and on screen changes in place. Otherwise the player is told of the new
  // identity through a separate notice.
  if (window->dic && window->visible()) return window->initIdentity();
  rt::sendNotification(MainType::SHOW, {}, SceneEventType::HAS_NEW_IDENTITY);
}

void RobMediator::unbindAll() {
  // The identity may not have been fetched yet when the mediator is removed. The level binding
  // belongs to the role, so it is undone outside this check.
  if (identity_) {
    for (auto* count :
         {&identity_->identity, &identity_->captureCount, &identity_->arrestCount, &identity_->interactionCount,
          &identity_->helpCount, &identity_->resistanceCount, &identity_->rescueCount, &identity_->exp}) {
      count->unbindAll(this);
    }
  }
  role()->level.unbindAll(this);
}

void RobMediator::close() {
  const auto window = view();
  // Listeners, countdowns and bindings go before the dispose, so that no late tick or counter
  // change draws into a window already taken down.
  window->offAll(this);
  stopCountdowns();
  unbindAll();
  window->dispose();
  requestReset();
  window->setVisible(false);
  rt::sendNotification(MainType::HIDE, {}, MainType::CONSUME);
}

// ---- The window's events

void RobMediator::onRobEvent(RobEvent& event) {
  switch (event.actionType) {
    case RobEvent::kCapturePage:
      return askList(ListType::kCapture);
    case RobEvent::kRescuePage:
      // Both lists are needed, because the rescue tab merges them. Whichever reply comes first is
      // stored, and the later drawing picks it up.
      askList(ListType::kRescuable);
      return askList(ListType::kCallsForHelp);
    case RobEvent::kRecordPage:
      return ask(RobServe::sendRecord(ownID_));
    case RobEvent::kMasterInteractionPage:
    case RobEvent::kSqueezePage:
      return askList(ListType::kOwnCaptives);
    case RobEvent::kCaptivePage:
      return askList(ListType::kMaster);
    case RobEvent::kHelpPage:
      return ask(RobServe::sendGuildList(ownID_));
    case RobEvent::kClosed:
      return close();
  }
}

void RobMediator::onPageing(PageingEvent& event) {
  // Going to the first page draws nothing. It resets the page number shared by the lists, so that
  // a page reached in one list does not carry over to the next.
  if (event.actionType == PageingEvent::kFirst) {
    nowPage_ = 1;
    return;
  }
  if (event.actionType == PageingEvent::kPrevious && nowPage_ > 1) {
    --nowPage_;
  } else if (event.actionType == PageingEvent::kNext && nowPage_ < sumPage_) {
    ++nowPage_;
  } else {
    // Previous on page 1 and next on the last page end here without a redraw.
    return;
  }
  switch (event.pageType) {
    case PageingEvent::kRecords:
      return drawRecords();
    case PageingEvent::kGuildMembers:
      return drawGuildList();
    case PageingEvent::kRescueList:
      return drawRescueList();
    default:
      return drawCaptureList();
  }
}

void RobMediator::onLookOthers(OperationEvent& event) {
  // A press on the player's own name opens no menu.
  if (event.roleId == ownID_) return;
  rt::ValueMap body;
  body.set("id", event.roleId);
  body.set("name", event.roleName);
  body.set("quality", event.roleQuality);
  body.set("pt", rt::Value::of(event.point));
  body.set("type", 1);
  rt::sendNotification(MainType::SHOW, body, MainType::INTERACITON);
}

// ---- Lists

template <class List>
List RobMediator::pageOf(const List& list, int size) {
  // These totals belong to the list drawn last, and onPageing checks its next step against them.
  sumCount_ = static_cast<int>(list.size());
  sumPage_ = pagesOf(sumCount_, size);
  List slice;
  // Page 2 at size 3 takes indexes 3 to 5. A short last page ends at the list's end, and a page
  // past the end gives an empty slice.
  for (int i = (nowPage_ - 1) * size; i >= 0 && i < (nowPage_ - 1) * size + size && i < sumCount_; ++i) {
    slice.push_back(list[i]);
  }
  return slice;
}

// The entry travels on the holder as its object, so the window can read the data back from the
// node. Without an image row for the partner the holder is still returned, just with no head
// picture.
rt::Ref<Graph> RobMediator::holderOf(const rt::Value& entry, int partnerID) const {
  const auto holder = rt::make<Graph>();
  holder->setObj(entry);
  if (const auto partner = XMLHelper::getRoleImg(partnerID)) {
    DisplayHelper::setPreLoad(
        PreloadVO::createVO(holder, ConfigVO::getPlayerHead_Path() + partner->Partner_Icon64, PreloadVO::kImage));
  }
  return holder;
}

void RobMediator::onList(const rt::Notification& note) {
  const auto list = RobServe::readRobList(note.body.cast<MessageVO>());
  if (!list) return;
  switch (list->typeId) {
    case ListType::kCapture:
      captureList_ = list->robArr;
      return drawCaptureList();
    case ListType::kCallsForHelp:
      helpList_ = list->robArr;
      helpListEmpty_ = helpList_.empty();
      return drawRescueList();
    case ListType::kOwnCaptives:
      captives_ = list->robArr;
      return drawCaptives(captives_);
    case ListType::kMaster:
      return drawMaster(list->robArr);
    case ListType::kRescuable:
      rescueList_ = list->robArr;
      // A non-empty list is not drawn yet: the calls for help are asked for again, and their reply
      // draws both merged. That branch asks for nothing further, so the exchange ends there.
      if (!rescueList_.empty()) return askList(ListType::kCallsForHelp);
      return drawRescueList();
  }
}

void RobMediator::drawCaptureList() {
  const auto window = view();
  if (!window->dic) return;
  // The web build shows one page at a time; elsewhere the window gets the whole list.
  const Entries shown = isWebBuild() ? pageOf(captureList_, kPageSize) : captureList_;
  RobWin::Nodes holders;
  for (const auto& entry : shown) holders.push_back(holderOf(entry, entry->baseCharacter->monsterId));
  window->setCaptureData(holders, ownID_);
  window->setIndexPage(rt::toText(nowPage_) + "/" + rt::toText(sumPage_));
}

void RobMediator::drawRescueList() {
  const auto window = view();
  if (!window->dic) return;
  Entries merged;
  // Calls for help come first with flag 1, then the rescuable captives not among them with flag 0.
  // With A calling and A and B rescuable, the result is A with 1 and B with 0. The flag is written
  // into the stored entries themselves.
  if (!helpListEmpty_) {
    for (const auto& entry : helpList_) {
      entry->flag = 1;
      merged.push_back(entry);
    }
    for (const auto& entry : rescueList_) {
      const bool called = std::ranges::any_of(
          helpList_, [&](const auto& help) { return help->baseCharacter->roleId == entry->baseCharacter->roleId; });
      if (called) continue;
      entry->flag = 0;
      merged.push_back(entry);
    }
  } else {
    merged = rescueList_;
  }
  RobWin::Nodes holders;
  for (const auto& entry : pageOf(merged, kPageSize))
    holders.push_back(holderOf(entry, entry->baseCharacter->monsterId));
  window->setHelpData(holders);
  window->setIndexPage(rt::toText(nowPage_) + "/" + rt::toText(sumPage_));
}

void RobMediator::onGuildList(const rt::Notification& note) {
  const auto list = RobServe::readGuildList(note.body.cast<MessageVO>());
  if (!list) return;
  guildList_ = list->unionMember;
  drawGuildList();
}

void RobMediator::drawGuildList() {
  const auto window = view();
  if (!window->dic) return;
  RobWin::Nodes holders;
  for (const auto& member : pageOf(guildList_, kPageSize)) holders.push_back(holderOf(member, member->monsterId));
  window->setHelpmeData(ownID_, holders);
  window->setIndexPage(rt::toText(nowPage_) + "/" + rt::toText(sumPage_));
}

void RobMediator::onRecords(const rt::Notification& note) {
  const auto records = RobServe::readRecord(note.body.cast<MessageVO>());
  if (!records) return;
  // The texts are made once, when the reply arrives, so paging through records neither formats
  // them again nor asks the server.
  recordTexts_ = recordTexts(records->recordArr, role()->roleName());
  drawRecords();
}

void RobMediator::drawRecords() {
  const auto window = view();
  if (!window->dic) return;
  if (!isWebBuild()) {
    window->msgList = recordTexts_;
    return window->initRecordList();
  }
  window->msgList = pageOf(recordTexts_, kRecordPageSize);
  window->initRecordList();
  window->setIndexPage(rt::toText(nowPage_) + "/" + rt::toText(sumPage_));
}

void RobMediator::drawCaptives(const Entries& captives) {
  const auto window = view();
  if (!window->dic) return;
  // Each captive gets two holders, because the squeeze tab and the interaction tab are filled
  // separately.
  RobWin::Nodes squeeze, interact;
  for (const auto& entry : captives) {
    squeeze.push_back(holderOf(entry, entry->baseCharacter->monsterId));
    interact.push_back(holderOf(entry, entry->baseCharacter->monsterId));
  }
  // The old countdowns stop before the slots are refilled, so none goes on counting for a captive
  // that has left its slot.
  stopCountdowns();
  window->setSqueezeData(squeeze);
  window->setSnatcherInteractData(interact);
  // Slots count from 1, and the three are gone through whatever the number of captives, so
  // startCaptiveCountdowns is also called for a slot without one.
  for (int slot = 1; slot <= 3; ++slot) startCaptiveCountdowns(slot);
}

void RobMediator::drawMaster(const Entries& masters) {
  const auto window = view();
  // An empty reply leaves the master and the countdowns as they were. Of several entries, the
  // first is taken.
  if (!window->dic || masters.empty()) return;
  master_ = masters.front();
  stopCountdowns();
  window->setResistData(holderOf(master_, master_->baseCharacter->monsterId));
  window->setSlaveInteractData(holderOf(master_, master_->baseCharacter->monsterId));
  startMasterCountdowns();
}

// ---- Fights

void RobMediator::toFightScene() {
  const auto scene = SceneUtils::gameSceneInstance();
  // The scene number comes from the settings read at registration; without them the scene stays as
  // it is, but the roles are still hidden.
  if (scene && scene->gameScene && settings_) scene->gameScene->updateSeneById(settings_->Secen_ID);
  if (const auto roles = SceneUtils::sceneRole()) {
    roles->roleVisible(false, "*");
    roles->stopOSD();
    roles->closeMove(true);
  }
}

// Undoes toFightScene: the return to the city is announced first, then movement and roles are
// given back. The button state decides whether the OSD restarts or stays stopped with the other
// players removed.
void RobMediator::backToTown() {
  rt::sendNotification(SceneEventType::RETURN_CITY);
  const auto roles = SceneUtils::sceneRole();
  if (!roles) return;
  roles->closeMove(false);
  roles->roleVisible(true, "*");
  if (BtnStateVO::HIDEBTNSATE() != 0) return roles->startOSD();
  roles->stopOSD();
  roles->removeOhterPlayer();
}

}  // namespace kesra::rob
