/*
 * Turns server replies and pushes into changes of the shared FriendsListVO lists, then has the
 * window redraw and updates the private chat reminders. The constructor binds the handlers. The
 * first show only requests the layout; once built, the window sends kBuilt, which repeats the show
 * and opens it. Presses in the window come back through friendsEvent and leave as requests to the
 * server or notifications to other modules. The reminders lie in priRemindArr_ and isUniqueList_,
 * two parallel lists, newest first, that must change together.
 */
#include "modules/friends/view/FriendsMediator.h"

#include <algorithm>

#include <fmt/format.h>

#include "data/model/ClientConfigVO.h"
#include "data/model/MainType.h"
#include "data/model/role/CMD_MSG_ROLE_DATA.h"
#include "data/model/social/ChatVO.h"
#include "data/utils/XMLHelper.h"
#include "mdata/SwapNoteStr.h"
#include "mdata/WireMessage.h"
#include "modules/friends/model/FriendsMessages.h"
#include "modules/friends/view/FriendsEvent.h"
#include "modules/friends/view/FriendsWin.h"
#include "modules/newmainmenu/model/MenuNote.h"
#include "runtime/display/Container.h"
#include "runtime/mvc/Facade.h"
#include "runtime/text/Markup.h"
#include "ui/utils/InfoText.h"

namespace kesra::friends {
namespace {

using DisplayHelper::showInfoTxt;
using Lists = FriendsListVO;
using newmainmenu::MenuNote::STOP_SHAKE;
using newmainmenu::MenuNote::SYSTEM_CHAT;

constexpr char kAdded[] = "添加成功";
constexpr char kFriendsFull[] = "添加失败，好友人数已满";
constexpr char kNoSuchPlayer[] = "添加失败，该玩家不存在";
constexpr char kListedAlready[] = "该好友已添加";
constexpr char kBlackFull[] = "添加失败，屏蔽列表已满！";
constexpr char kNoSuchPlayerToBlock[] = "添加失败，该玩家不存在！";
constexpr char kFriendDeleted[] = "删除好友成功";
constexpr char kBlackDeleted[] = "删除黑名单成功";
/// Tab 2 of the chat box lists every channel.
constexpr char kAllChannels[] = "0";

// Sets only the summary and the online switch; isFriends, isStranger and isPri are left to the
// caller.
rt::Ref<FriendsVO> entryOf(const rt::Ref<BaseCharacter>& role, int online) {
  const auto entry = rt::make<FriendsVO>();
  entry->role = role;
  entry->isOnline = online;
  return entry;
}

// The name is escaped because it goes into markup, where a "<" typed into it would otherwise start
// a tag.
std::string onlineNotice(const BaseCharacter& friendRole) {
  return fmt::format("<font color='#fff799'><font color='#{:x}'>{}</font> 上线了！</font>",
                     XMLHelper::getColorByQualityByPartner(friendRole.quality), rt::escapeMarkup(friendRole.roleName));
}

}  // namespace

// The parent is noted now because a hidden window leaves its container, and onClosed needs that
// container later. The weak reference does not keep it alive.
FriendsMediator::FriendsMediator(std::string_view name, const rt::Ref<FriendsWin>& window)
    : ViewMediator(name, window), home_(window->parent()) {
  listen(MainType::SHOW, {this, &FriendsMediator::showModule});
  listen(MainType::HIDE, {this, &FriendsMediator::closeModule});
  listen(SwapNoteStr::forMessage(kAddFriendReply), {this, &FriendsMediator::readAddFriend});
  listen(SwapNoteStr::forMessage(kDelFriendReply), {this, &FriendsMediator::readDelFriend});
  listen(SwapNoteStr::forMessage(kAddBlackReply), {this, &FriendsMediator::readAddBlack});
  listen(SwapNoteStr::forMessage(kDelBlackReply), {this, &FriendsMediator::readDelBlack});
  listen(SwapNoteStr::forMessage(kAddStrangerReply), {this, &FriendsMediator::readAddStranger});
  listen(SwapNoteStr::forMessage(kDelStrangerReply), {this, &FriendsMediator::readDelStranger});
  listen(SwapNoteStr::forMessage(kOnlinePush), {this, &FriendsMediator::readOnline});
  listen(SwapNoteStr::forMessage(kOfflinePush), {this, &FriendsMediator::readOffline});
  listen(REFRESH_FRIENDS_LIST, {this, &FriendsMediator::onRefresh});
  listen(ADD_SHAKE_LIST, {this, &FriendsMediator::onAddShake});
  listen(HIDESILIAO, {this, &FriendsMediator::onHideSiliao});
}

// The window

void FriendsMediator::showModule(const rt::Notification& note) {
  // SHOW carries the module's name as its type and also serves other modules, so foreign ones are
  // dropped here.
  if (note.type != MainType::FRIENDS) return;
  const auto window = view();
  if (window->loadFriendsWinTF()) return window->openInterface(backPageLabel(), priRemindArr_);
  // A second show while the layout is on its way waits for the first.
  if (std::exchange(layoutAsked_, true)) return;
  // Bound behind the layoutAsked_ check, so that repeated shows don't bind twice, and before the
  // request, so that the kBuilt event at the end of the window's init is heard.
  window->on(FriendsEvent::FRIENDS_EVENT, {this, &FriendsMediator::friendsEvent});
  window->on(FriendsWin::CLOSED, {this, &FriendsMediator::onClosed});
  window->requestLayout(FriendsWin::kLayout, "friends");
}

void FriendsMediator::closeModule(const rt::Notification& note) {
  if (note.type != MainType::FRIENDS || !view()->loadFriendsWinTF()) return;
  view()->closeInterface();
  // closeInterface hides the window without emitting CLOSED itself, so the clean-up of the touch
  // builds is called by hand.
  onClosed();
}

void FriendsMediator::onClosed() {
  // The web build keeps its hidden window and loaded layout for the next show.
  if (isWebBuild()) return;
  // The touch builds start afresh after each use. A hidden window has left its container, where the new one goes.
  const auto window = view();
  if (!window->parent() && home_) home_->addChild(window);
  window->dispose();
  requestReset();
}

void FriendsMediator::onRefresh(const rt::Notification& note) { refreshTab(rt::toInt(note.body)); }

void FriendsMediator::onAddShake(const rt::Notification& note) {
  const auto entry = note.body.cast<FriendsVO>();
  // The reminder is stored before the chat module hears the id, so it is already in place if that
  // module reacts at once. The id goes out even when the player already had a reminder.
  addPriRemind(entry);
  rt::sendNotification(IS_CURRENT_PRI_CHAT, entry->roleId());
}

void FriendsMediator::onHideSiliao() { view()->closeInterface(); }

void FriendsMediator::friendsEvent(FriendsEvent& event) {
  switch (event.actionType) {
    case FriendsEvent::kAddByName:
      return addFriendsName(event.addName);
    case FriendsEvent::kPrivateChat:
      return openPriChat(event.personObj);
    // The window knows nothing of the player menu: the pressed row's data is repacked here as the
    // body of a SHOW for that module.
    case FriendsEvent::kRowPressed: {
      const rt::ValueMap body{{"id", event.roleId},
                              {"pt", rt::Value::of(event.point)},
                              {"type", event.inType},
                              {"name", event.addName},
                              {"quality", event.quality}};
      return rt::sendNotification(MainType::SHOW, body, MainType::INTERACITON);
    }
    case FriendsEvent::kBuilt:
      // Repeats the show that had to wait for the layout; this time showModule reaches
      // openInterface.
      return rt::sendNotification(MainType::SHOW, {}, MainType::FRIENDS);
    default:
      return;
  }
}

void FriendsMediator::addFriendsName(const std::string& name) {
  // The player's own name is dropped without a notice; the server is not asked.
  if (name != role()->roleName()) wire::send(Msg10015::createMsg(name));
}

void FriendsMediator::refreshTab(int tab) {
  // Without a loaded layout there is nothing to redraw. The lists themselves are already changed
  // by then, and the window reads them afresh when it opens.
  if (view()->loadFriendsWinTF()) view()->changeFriend(tab);
}

void FriendsMediator::clearRemind(int roleId) {
  if (!view()->loadFriendsWinTF()) return;
  removePriRemind(roleId);
  // Comes after the removal, because shakeTF looks at whether any reminder is left.
  shakeTF();
}

// Replies

void FriendsMediator::readAddFriend(const rt::Notification& note) {
  const auto reply = Msg20014::readMsg20014(wire::body(note));
  switch (reply.result) {
    case ListingReply::kDone: {
      const auto lists = Lists::getInstance();
      const auto entry = entryOf(reply.role, reply.isOnline);
      // backPageLabel and openInterface read this flag to choose the tab for a reminder.
      entry->isFriends = 1;
      lists->friendsArr.push_back(entry);
      // Becoming a friend takes the player off the other two lists, so that he does not stand in
      // several at once. readAddBlack does the same the other way round.
      Lists::remove(lists->strangerArr, entry->roleId());
      Lists::remove(lists->blackArr, entry->roleId());
      refreshTab(FriendsWin::kFriendsTab);
      // The reminder holds the former stranger entry, not the one just made, so it is dropped with
      // it.
      clearRemind(entry->roleId());
      showInfoTxt(kAdded);
      return;
    }
    case Msg20014::kFull:
      showInfoTxt(kFriendsFull);
      return;
    case Msg20014::kNoSuchPlayer:
      showInfoTxt(kNoSuchPlayer);
      return;
    case Msg20014::kListedAlready:
      showInfoTxt(kListedAlready);
      return;
    // Other result codes change nothing and show no notice.
    default:
      return;
  }
}

void FriendsMediator::readAddBlack(const rt::Notification& note) {
  const auto reply = Msg20017::readMsg20017(wire::body(note));
  if (reply.result != ListingReply::kDone) {
    // Every failure but kFull is told as an unknown player.
    showInfoTxt(reply.result == Msg20017::kFull ? kBlackFull : kNoSuchPlayerToBlock);
    return;
  }
  const auto lists = Lists::getInstance();
  const auto entry = entryOf(reply.role, reply.isOnline);
  lists->blackArr.push_back(entry);
  Lists::remove(lists->strangerArr, entry->roleId());
  Lists::remove(lists->friendsArr, entry->roleId());
  refreshTab(FriendsWin::kBlackTab);
  clearRemind(entry->roleId());
  showInfoTxt(kAdded);
}

void FriendsMediator::readDelFriend(const rt::Notification& note) {
  const auto reply = Msg20016::readMsg20016(wire::body(note));
  // The notice needs both the server's consent and an entry that was really removed. On a refusal
  // the list is not touched, because the second condition is then not evaluated.
  if (reply.result == 0 && Lists::remove(Lists::getInstance()->friendsArr, reply.roleId)) showInfoTxt(kFriendDeleted);
  refreshTab(FriendsWin::kFriendsTab);
  clearRemind(reply.roleId);
}

void FriendsMediator::readDelBlack(const rt::Notification& note) {
  const auto reply = Msg20019::readMsg20019(wire::body(note));
  if (reply.result == 0 && Lists::remove(Lists::getInstance()->blackArr, reply.roleId)) showInfoTxt(kBlackDeleted);
  refreshTab(FriendsWin::kBlackTab);
}

void FriendsMediator::readDelStranger(const rt::Notification& note) {
  const auto reply = Msg20232::readMsg20232(wire::body(note));
  // Unlike the removal of a friend or a blocked player, this one shows no notice.
  if (reply.result == 0) Lists::remove(Lists::getInstance()->strangerArr, reply.roleId);
  refreshTab(FriendsWin::kStrangersTab);
  clearRemind(reply.roleId);
}

void FriendsMediator::readAddStranger(const rt::Notification& note) {
  const auto reply = Msg20231::readMsg20231(wire::body(note));
  const auto lists = Lists::getInstance();
  const int roleId = reply.role->roleId;
  // Stays null after a refusal, which sends the code below to look for an existing entry.
  rt::Ref<FriendsVO> listed;
  if (reply.result == 0) {
    // The chat asks again for each of his lines until this answer comes, so he may stand here already: his entry,
    // which a reminder may hold, moves first instead of a second one.
    listed = Lists::find(lists->strangerArr, roleId);
    if (listed) {
      Lists::remove(lists->strangerArr, roleId);
      listed->role = reply.role;
      listed->isOnline = reply.isOnline;
    } else {
      listed = entryOf(reply.role, reply.isOnline);
    }
    listed->isStranger = 1;
    listed->isPri = 1;
    // New strangers go to the front. The window's sort is stable, so among entries with the same
    // online state and level the latest stays first.
    lists->strangerArr.insert(lists->strangerArr.begin(), listed);
  }
  // The reply carries a dropped summary even when nobody was dropped, so its id is compared with
  // kNoneDropped before it is used.
  if (reply.dropped->roleId != Msg20231::kNoneDropped) Lists::remove(lists->strangerArr, reply.dropped->roleId);
  // A refused listing reminds only of a player whom a row shows, so that opening his chat can end the reminder.
  if (!listed) listed = Lists::find(lists->friendsArr, roleId);
  if (!listed) listed = Lists::find(lists->strangerArr, roleId);
  // With result 1 for a player who is already a friend, his friend entry is found, marked unread
  // and reminded of. With result 1 for a player in neither list, nothing is marked and no id is
  // sent.
  if (listed) {
    listed->isPri = 1;
    addPriRemind(listed);
    rt::sendNotification(IS_CURRENT_PRI_CHAT, roleId);
  }
  refreshTab(FriendsWin::kStrangersTab);
}

// Online state

void FriendsMediator::readOnline(const rt::Notification& note) {
  const auto push = Msg30021::readMsg(wire::body(note));
  // Any result but kCameOnline means new levels, and the online state stays as it is.
  if (push.result != Msg30021::kCameOnline) return changeFriendsVO(*push.role);
  const int outcome = changeState(push.role->roleId, 1);
  // The returned tab tells changeFriend which list was touched. It redraws the shown tab in any
  // case, but recounts its entries only when the two match.
  if (view()->loadFriendsWinTF()) view()->changeFriend(outcome);
}

void FriendsMediator::readOffline(const rt::Notification& note) {
  const auto push = Msg30022::readMsg(wire::body(note));
  const int outcome = changeState(push.roleId, 0);
  if (view()->loadFriendsWinTF()) view()->changeFriend(outcome);
  view()->setVisible(false);
}

// Searches the friends before the strangers and returns the tab of the list that held the player,
// or 0 when neither did. The blacklist is not searched, since its rows show no online state.
int FriendsMediator::changeState(int roleId, int online) {
  const auto lists = Lists::getInstance();
  if (const auto friendEntry = Lists::find(lists->friendsArr, roleId)) {
    friendEntry->isOnline = online;
    // Only a friend's arrival is announced in the chat; going offline and strangers pass silently.
    if (online == 1) rt::sendNotification(SYSTEM_CHAT, onlineNotice(*friendEntry->role), kAllChannels);
    return FriendsWin::kFriendsTab;
  }
  if (const auto stranger = Lists::find(lists->strangerArr, roleId)) {
    stranger->isOnline = online;
    return FriendsWin::kStrangersTab;
  }
  return 0;
}

void FriendsMediator::changeFriendsVO(const BaseCharacter& summary) {
  // The unread mark stays: the reminder that goes with it is still pending.
  const auto lists = Lists::getInstance();
  // Only the two levels are copied into the stored summary; its name, quality and the entry's
  // flags stay.
  for (const auto& [list, tab] : {std::pair{&lists->friendsArr, FriendsWin::kFriendsTab},
                                  std::pair{&lists->strangerArr, FriendsWin::kStrangersTab}}) {
    if (const auto entry = Lists::find(*list, summary.roleId)) {
      entry->role->roleLv = summary.roleLv;
      entry->role->viplv = summary.viplv;
    }
    // Runs even when this list lacks the player. A redraw also sorts again, which a changed level
    // may require.
    refreshTab(tab);
  }
}

// Reminders

void FriendsMediator::addPriRemind(const rt::Ref<FriendsVO>& entry) {
  const int roleId = entry->roleId();
  // A player has at most one reminder, and a repeated one keeps its place. With ids {7, 4}, adding
  // 4 changes nothing, while adding 9 gives {9, 7, 4}.
  if (std::ranges::find(isUniqueList_, roleId) != isUniqueList_.end()) return;
  isUniqueList_.insert(isUniqueList_.begin(), roleId);
  priRemindArr_.insert(priRemindArr_.begin(), entry);
}

void FriendsMediator::removePriRemind(int roleId) {
  const auto found =
      std::ranges::find_if(priRemindArr_, [roleId](const auto& entry) { return entry->roleId() == roleId; });
  if (found == priRemindArr_.end()) return;
  // The position found in one list is used for the other: a hit at index 1 erases index 1 in both.
  // This line must come first, because erasing from priRemindArr_ invalidates the iterator that
  // the index is computed from.
  isUniqueList_.erase(isUniqueList_.begin() + (found - priRemindArr_.begin()));
  priRemindArr_.erase(found);
}

void FriendsMediator::shakeTF() {
  // The menu goes on blinking as long as one reminder is left.
  if (priRemindArr_.empty()) rt::sendNotification(STOP_SHAKE);
}

// The newest reminder picks the tab. An entry flagged both friend and stranger counts as a friend,
// and without reminders the friends tab opens.
int FriendsMediator::backPageLabel() const {
  if (!priRemindArr_.empty() && priRemindArr_.front()->isFriends != 1 && priRemindArr_.front()->isStranger == 1)
    return FriendsWin::kStrangersTab;
  return FriendsWin::kFriendsTab;
}

void FriendsMediator::openPriChat(const rt::Ref<FriendsVO>& entry) {
  // Marks the chat as read in the lists before anything is redrawn, so that the row loses its
  // private button.
  changePriState(entry->roleId());
  changePriChatInfoVO(*entry);
  removePriRemind(entry->roleId());
  shakeTF();
  // As when the player menu opens a private chat: the friends window makes way, where on the touch builds it stayed
  // over the conversation, which lies with the chat under the windows.
  view()->closeInterface();
}

// Skips the blacklist, whose rows offer no private chat.
void FriendsMediator::changePriState(int roleId) {
  const auto lists = Lists::getInstance();
  for (const auto* list : {&lists->friendsArr, &lists->strangerArr}) {
    if (const auto entry = Lists::find(*list, roleId)) entry->isPri = 0;
  }
}

// The chat module gets a small record of its own with the partner's data, not the list entry.
void FriendsMediator::changePriChatInfoVO(const FriendsVO& entry) {
  const auto partner = rt::make<PriChatInfoVO>();
  partner->monsterId = entry.role->monsterId;
  partner->personId = entry.role->roleId;
  partner->personName = entry.role->roleName;
  partner->personLv = entry.role->roleLv;
  rt::sendNotification(MainType::SHOW, partner, MainType::PRICHAT);
}

}  // namespace kesra::friends
