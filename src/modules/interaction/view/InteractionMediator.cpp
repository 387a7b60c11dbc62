/*
 * Turns a request to show the player menu into an online query, opens the menu when the answer
 * arrives and runs the row that is picked. A SHOW note stores who was picked and where, lays out
 * the rows and sends 10221; the 20221 answer fills player_, from the message or from the friend
 * lists, and then the window appears. A picked row comes back as an event with an action number,
 * which sends a request, asks a question first or notifies another module. personId_ links these
 * steps, so each new request or add note replaces the target of the checks and sends that follow.
 */
#include "modules/interaction/view/InteractionMediator.h"

#include <fmt/format.h>

#include "data/model/MainType.h"
#include "data/model/VOHelper.h"
#include "data/model/social/ChatVO.h"
#include "data/model/social/FriendsListVO.h"
#include "data/utils/XMLHelper.h"
#include "mdata/SwapNoteStr.h"
#include "mdata/WireMessage.h"
#include "modules/interaction/model/InteractionMessages.h"
#include "modules/interaction/view/InteractionEvent.h"
#include "modules/interaction/view/InteractionWin.h"
#include "runtime/host/Host.h"
#include "runtime/mvc/Facade.h"
#include "runtime/text/Markup.h"
#include "ui/utils/InfoText.h"
#include "ui/win/AlertBox.h"

namespace kesra::interaction {
namespace {

using Lists = FriendsListVO;

constexpr char kOffline[] = "该玩家不在线！";
// These two notices replace the request when the player is already in the list concerned.
constexpr char kFriendListed[] = "该好友已添加";
constexpr char kBlackListed[] = "该黑名单已添加";
constexpr char kTitle[] = "温馨提示";
constexpr char kKickKey[] = "uniqueKeyKickOutOfGuild";
constexpr char kBlackKey[] = "uniqueKeyAddInBlack";
/// The menu opens above and to the left of where the name was picked.
constexpr rt::Point kOpenOffset{-50, -100};

/// The openers give the point as a boxed point or as a map of x and y.
rt::Point pointOf(const rt::Value& point) {
  if (point.holds<rt::Point>()) return point.unbox<rt::Point>();
  return {rt::toNumber(point["x"]), rt::toNumber(point["y"])};
}

}  // namespace

InteractionMediator::InteractionMediator(const rt::Ref<InteractionWin>& window)
    : Mediator(NAME, window), window_(window) {
  listen(MainType::SHOW, {this, &InteractionMediator::chooseType});
  listen(MainType::HIDE, {this, &InteractionMediator::closeModule});
  // The answer is delivered by message id, so readTFInfo runs for any 20221 that arrives.
  listen(SwapNoteStr::forMessage(Msg20221::kId), {this, &InteractionMediator::readTFInfo});
  listen(ADD_FRIEND, {this, [this](const rt::Notification& note) {
                        personId_ = rt::toInt(note.body);
                        addFriendFun();
                      }});
  // Other code can blacklist a player by id through this note. It goes straight to the list check,
  // without the question that the menu's own row asks in addInBlack.
  listen(ADD_BLACK, {this, [this](const rt::Notification& note) {
                       personId_ = rt::toInt(note.body);
                       addBlackFun();
                     }});
}

void InteractionMediator::onRemove() { window_->clear(); }

// Opening

void InteractionMediator::chooseType(const rt::Notification& note) {
  // SHOW and HIDE carry the target module in the type, so notes meant for other modules are
  // ignored here.
  if (note.type != MainType::INTERACITON) return;
  // A request that comes before the layout is dropped.
  if (rt::toInt(note.body["type"]) != 0 && window_->loadDic()) openRequest(note.body);
  // The first SHOW for this module, whatever its body, subscribes to the window and requests the
  // layout; the flag keeps later ones from doing either twice. A body of type 0 therefore only
  // loads the menu.
  if (!std::exchange(firstShow_, false)) return;
  window_->on(InteractionEvent::INTERACTION_ACTION_EVENT, {this, &InteractionMediator::interactionEvent});
  window_->requestLayout(InteractionWin::kLayout, "interaction");
}

// Records the request and sends the query, but leaves the window as it was. A kind without rows
// returns before any field changes, so the previous request stays intact.
void InteractionMediator::openRequest(const rt::Value& request) {
  const int kind = rt::toInt(request["type"]);
  if (InteractionWin::rowsOf(kind).empty()) return;
  const rt::Point picked = pointOf(request["pt"]);
  // A name picked at (200, 300) opens the menu at (150, 200).
  openPoint_ = {picked.x + kOpenOffset.x, picked.y + kOpenOffset.y};
  personId_ = rt::toInt(request["id"]);
  personName_ = rt::toText(request["name"]);
  personQuality_ = rt::toInt(request["quality"]);
  // Rows are laid out before the answer comes, because showInterface needs the final background
  // height to keep the menu on the stage.
  window_->showBtn(kind);
  sendTFInfo();
}

void InteractionMediator::sendTFInfo() { wire::send(Msg10221::createMsg(personId_)); }

// Completes the opening that openRequest began. An empty answer is dropped, and the menu does not
// open for it.
void InteractionMediator::readTFInfo(const rt::Notification& note) {
  const auto& received = note.body.cast<MessageVO>();
  if (received->contentData.length() == 0) return;
  // A cut answer fails here, before anything changed.
  const auto answer = VOHelper::readPriChatInfo(wire::body(note));
  // Result 0 sends the search to the local lists; 1 or any other value keeps the server's record.
  // With 2, for example, the menu opens but private chat only shows the offline notice. A player
  // found in no list leaves player_ null, and the rows fall back on the request's id and name.
  player_ = answer->result != Msg20221::kAskTheLists ? answer : friendsTf(personId_);
  window_->showInterface(openPoint_);
}

// Searches friends, then strangers, then the blacklist, and converts the first match; null when
// the player is in none of them.
rt::Ref<PriChatInfoVO> InteractionMediator::friendsTf(int roleId) {
  const auto lists = Lists::getInstance();
  for (const auto* list : {&lists->friendsArr, &lists->strangerArr, &lists->blackArr}) {
    const auto entry = Lists::find(*list, roleId);
    if (entry) return changeVO(*entry);
  }
  return nullptr;
}

// Builds a new record in the shape of the server's answer, so the rows need not know where it came
// from. The entry must have its role set.
rt::Ref<PriChatInfoVO> InteractionMediator::changeVO(const FriendsVO& entry) {
  const auto record = rt::make<PriChatInfoVO>();
  record->personId = entry.role->roleId;
  record->monsterId = entry.role->monsterId;
  record->personName = entry.role->roleName;
  record->personLv = entry.role->roleLv;
  record->vip = entry.role->viplv;
  // In a converted record 0 simply means not online; the lists are not asked again.
  record->result = entry.isOnline == 1 ? Msg20221::kOnline : 0;
  return record;
}

// Without the layout there is nothing open to close.
void InteractionMediator::closeModule(const rt::Notification& note) {
  if (note.type == MainType::INTERACITON && window_->loadDic()) window_->closeInterface();
}

// The rows

int InteractionMediator::playerId() const { return player_ ? player_->personId : personId_; }

// Prefers the record of the answer, as playerId does, and uses the name from the request while
// player_ is null.
std::string InteractionMediator::playerName() const { return player_ ? player_->personName : personName_; }

// Runs the action of the released row. The window has already hidden itself by then, and an
// unknown action does nothing.
void InteractionMediator::interactionEvent(InteractionEvent& event) {
  switch (event.actionType) {
    case InteractionEvent::kPrivateChat:
      // Chat needs the whole record as its body, so a missing record counts as offline, like any
      // result other than 1.
      if (!player_ || player_->result != Msg20221::kOnline) {
        DisplayHelper::showInfoTxt(kOffline);
        return;
      }
      rt::sendNotification(MainType::SHOW, player_, MainType::PRICHAT);
      rt::sendNotification(HIDESILIAO);
      return;
    case InteractionEvent::kCopyName:
      return rt::host().setClipboard(playerName());
    case InteractionEvent::kLookAtPartners:
      return rt::sendNotification(MainType::SHOW, rt::ValueMap{{"id", playerId()}, {"name", playerName()}},
                                  MainType::COMPANION);
    case InteractionEvent::kKickOutOfGuild:
      return kickOutOfGuild();
    case InteractionEvent::kAddFriend:
      return addFriendFun();
    case InteractionEvent::kDelFriend:
      return delFriendFun();
    case InteractionEvent::kAddBlack:
      return addInBlack();
    case InteractionEvent::kDelBlack:
      return delBlackFun();
    case InteractionEvent::kDelStranger:
      return delStrangerFun();
    case InteractionEvent::kWriteMail:
      return rt::sendNotification(MAIL_INTERFACE, playerName());
    default:
      return;
  }
}

// Looks up personId_, not the id in player_, so the check also works for ADD_FRIEND and ADD_BLACK,
// which bring no record.
bool InteractionMediator::addTF(const Lists::List& list) const { return Lists::contains(list, personId_); }

// Sends the request only for a player who is neither listed nor the own character; picking oneself
// ends without a notice. The local list is not changed here.
void InteractionMediator::addFriendFun() {
  if (addTF(Lists::getInstance()->friendsArr)) {
    DisplayHelper::showInfoTxt(kFriendListed);
  } else if (personId_ != XMLHelper::getRoleID()) {
    sendAddFriend();
  }
}

// A player who is not in the list is skipped silently, and so it is for the other two deletions.
void InteractionMediator::delFriendFun() {
  if (addTF(Lists::getInstance()->friendsArr)) sendDelFriend();
}

// Reached from the confirmed question and from the ADD_BLACK note, so the duplicate and own-id
// checks sit here and cover both.
void InteractionMediator::addBlackFun() {
  if (addTF(Lists::getInstance()->blackArr)) {
    DisplayHelper::showInfoTxt(kBlackListed);
  } else if (personId_ != XMLHelper::getRoleID()) {
    sendAddBlack();
  }
}

void InteractionMediator::delBlackFun() {
  if (addTF(Lists::getInstance()->blackArr)) sendDelBlack();
}

void InteractionMediator::delStrangerFun() {
  if (addTF(Lists::getInstance()->strangerArr)) sendDelStranger();
}

// The senders check nothing themselves; the list checks belong to their callers. The own id goes
// first, the target's second.
void InteractionMediator::sendAddFriend() const { wire::send(Msg10014::createMsg(XMLHelper::getRoleID(), personId_)); }
void InteractionMediator::sendDelFriend() const { wire::send(Msg10016::createMsg(XMLHelper::getRoleID(), personId_)); }
void InteractionMediator::sendAddBlack() const { wire::send(Msg10017::createMsg(XMLHelper::getRoleID(), personId_)); }
void InteractionMediator::sendDelBlack() const { wire::send(Msg10019::createMsg(XMLHelper::getRoleID(), personId_)); }
void InteractionMediator::sendDelStranger() const {
  wire::send(Msg10232::createMsg(XMLHelper::getRoleID(), personId_));
}

// Gives the quality's colour as bare hex digits for the font tag: 16746496 becomes "ff8800".
std::string InteractionMediator::colorDigits() const {
  return fmt::format("{:x}", XMLHelper::getColorByQualityByPartner(personQuality_));
}

// The name is escaped because the question is markup: a "<" in a name would otherwise be read as
// the start of a tag.
void InteractionMediator::kickOutOfGuild() {
  AlertBoxVO question(
      kTitle, "你真的要把<font color='#" + colorDigits() + "'>" + rt::escapeMarkup(personName_) + "</font>踢出公会吗？",
      {this, &InteractionMediator::sendDelGuild});
  question.uniqueflag = kKickKey;
  // The id travels with the question and comes back as roleId, so the kick hits the player named
  // in it even if personId_ has changed since.
  question.obj = personId_;
  AlertBox::show(question);
}

// Any answer other than OK drops the request.
void InteractionMediator::sendDelGuild(int answer, const rt::Value& roleId) {
  if (answer == AlertBoxVO::kOk) wire::send(Msg10098::createMsg(XMLHelper::getRoleID(), rt::toInt(roleId)));
}

// Asks first; whether the player is already listed is checked only after OK, in addBlackFun.
void InteractionMediator::addInBlack() {
  AlertBoxVO question(
      kTitle,
      "你真的要把<font color='#" + colorDigits() + "'>" + rt::escapeMarkup(personName_) + "</font>加入黑名单吗？",
      {this, &InteractionMediator::onBlackConfirmed});
  question.uniqueflag = kBlackKey;
  question.obj = personId_;
  AlertBox::show(question);
}

void InteractionMediator::onBlackConfirmed(int answer, const rt::Value&) {
  if (answer == AlertBoxVO::kOk) addBlackFun();
}

}  // namespace kesra::interaction
