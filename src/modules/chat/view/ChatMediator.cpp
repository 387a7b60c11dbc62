/*
 * Connects the chat windows with the server and the other modules. The constructor subscribes to
 * notifications and to the panel's action event; the first SHOW for the chat requests the windows
 * and loads the player's identity and the filter words that later lines depend on. A received line
 * is filtered and linked by prepare, held while the faces are not loaded, and then shown by
 * showWorld or showGroup, the latter passing private lines to priChat. Private conversations are
 * kept here and redrawn whole for the partner in currentPerson_. Notices are posted as
 * notifications, and their chat part comes back in through onSystemChat.
 */
#include "modules/chat/view/ChatMediator.h"

#include <utility>

#include "data/model/ClientConfigVO.h"
#include "data/model/MainType.h"
#include "data/model/menu/MainMenuManage.h"
#include "data/model/role/CMD_MSG_ROLE_DATA.h"
#include "data/model/social/ChatVO.h"
#include "data/model/social/FriendsListVO.h"
#include "data/model/vo/sheetvo/MenuSheets.h"
#include "data/utils/XMLHelper.h"
#include "engine/text/TextField.h"
#include "mdata/SwapNoteStr.h"
#include "mdata/WireMessage.h"
#include "modules/chat/model/ChatNotices.h"
#include "modules/chat/view/ChatPanel.h"
#include "modules/fight/model/FightNote.h"
#include "modules/newmainmenu/model/MenuNote.h"
#include "res/animation/AnimationManager.h"
#include "runtime/core/Lookup.h"
#include "runtime/core/Text.h"
#include "runtime/mvc/Facade.h"
#include "runtime/text/Markup.h"
#include "ui/utils/MenuManageVO.h"
#include "world/screen/SceneEventType.h"

namespace kesra::chat {
namespace {

constexpr char kGetSkill[] = "get_Skill", kChangeWin[] = "ChatChangeWin", kIsCurrentPriChat[] = "isCurrentPriChat";
constexpr char kRefreshFriends[] = "Refresh_Friends_List", kAddShake[] = "Add_Shake_List";
// What the panel raises: the window's actions plus 10, and its own.
constexpr int kSend = 11, kBuilt = 12, kLinkClicked = 14, kOpenMenu = 15, kLook = 16, kAddFriend = 17, kBlock = 18,
              kToBar = 20, kNeedFaces = 21;
constexpr char kAddFriendNote[] = "ADD_FRIEND", kAddBlackNote[] = "ADD_BLACK";
constexpr char kHeadIcon[] = "IsSkinPartner_Icon64";

/// The faces of a text, and the text as the chat box shows it. Faces count the characters that the player sees.
SmiliesResult shownWithFaces(std::string_view filtered, std::string_view speaker) {
  // Faces are located before the text is escaped: escaping can lengthen the string, while the
  // indexes count visible characters.
  auto faces = SmiliesData::getInstance()->getSmiliesString(filtered, rt::text::length(speaker));
  faces.changeStr = shownText(faces.changeStr);
  return faces;
}

}  // namespace

// The subscriptions exist before any window does, so handlers that touch chatWin first ask
// loadChatWinTF.
ChatMediator::ChatMediator(const rt::Ref<ChatPanel>& panel) : Mediator(NAME, panel), panel_(panel) {
  listen(MainType::SHOW, {this, &ChatMediator::showModule});
  listen(MainType::HIDE, {this, &ChatMediator::closeModule});
  listen(SwapNoteStr::forMessage(kWorldReply), {this, &ChatMediator::readChannelworld});
  listen(SwapNoteStr::forMessage(kGroupReply), {this, &ChatMediator::readGuildchannel});
  listen(SwapNoteStr::forMessage(kNotices), {this, &ChatMediator::readSystemChatInfo});
  listen(SwapNoteStr::forMessage(kRefused), {this, &ChatMediator::readErr});
  listen(SwapNoteStr::forMessage(kAnnouncement), {this, &ChatMediator::readAnnouncement});
  listen(SwapNoteStr::forMessage(kStageCleared), {this, &ChatMediator::readStageCleared});
  listen(SwapNoteStr::forMessage(kSiegeBossKilled), {this, &ChatMediator::readSiegeBossKilled});
  listen(SwapNoteStr::forMessage(kBossDefeated), {this, &ChatMediator::readBossDefeated});
  listen(SwapNoteStr::forMessage(kArenaChampion), {this, &ChatMediator::readArenaChampion});
  listen(newmainmenu::MenuNote::SYSTEM_CHAT, {this, &ChatMediator::onSystemChat});
  listen(kGetSkill, {this, &ChatMediator::onSkill});
  listen(MainType::ANTI_ADDICTION_DATA, {this, &ChatMediator::onAntiAddiction});
  listen(kChangeWin, {this, &ChatMediator::onChangeWin});
  listen(kIsCurrentPriChat, {this, &ChatMediator::onCurrentPriChat});
  listen(fight::FightNote::VIEW_SHOWN, {this, &ChatMediator::onFightShown});
  listen(SceneEventType::CHAT_UNDER_MAIN_MENU, {this, &ChatMediator::onUnderMainMenu});
  listen(fight::FightNote::PLAYBACK_END, {this, [this] { showFightResult(true); }});
  listen(fight::FightNote::PLAY_FIGHT_RESEE, {this, [this] { showFightResult(false); }});
  panel_->on(ChatEvent::CHAT_ACTION_EVENT, {this, &ChatMediator::onAction});
}

void ChatMediator::onRegister() {
  // The touch builds show the chat box as soon as the chat starts.
  if (!isTouchBuild()) return;
  rt::sendNotification(MainType::SHOW, {}, MainType::CHAT);
  // The chat may start under a screen that leaves it out, as the world map that an idle fight taken up at login
  // opens before the town is entered: that screen's order came before there was a chat box to hide.
  const int screen = role()->sceneID;
  // The town has no lookup, and a screen without a row leaves the box as it is; a row with
  // chatFlag 0 closes it.
  const auto row = screen == MenuType::kTown ? nullptr : XMLHelper::getSceneButtonVO(screen);
  if (row && row->chatFlag == 0) panel_->closeChatInterface();
}

// Serves two targets by the note's type: PRICHAT opens a conversation with the person in the body
// and CHAT brings up the box. A PRICHAT note whose body is no PriChatInfoVO does nothing.
void ChatMediator::showModule(const rt::Notification& note) {
  if (note.type == MainType::PRICHAT) {
    if (const auto person = note.body.as<PriChatInfoVO>()) showPriChatWin(person);
    return;
  }
  if (note.type != MainType::CHAT) return;
  // Every screen that the main menus are arranged for shows the box again, a stage's too.
  const int screen = MainMenuManage::getInstance()->mode();
  const bool onStage = screen == MenuType::kStage, inTheIslandWar = screen == MenuType::kIslandWar;
  // Once the box is loaded, a repeated SHOW just refreshes the two screen flags and shows it.
  // Everything below is the first build, so identity and filter words are not read again.
  if (panel_->loadChatWinTF()) {
    panel_->chatWin()->setStageShown(onStage);
    panel_->chatWin()->setIslandWarShown(inTheIslandWar);
    return panel_->showChat();
  }
  panel_->loadPriWin()->requestLayout(PriChatWin::kLayout, "privateChat");
  panel_->loadChatWin()->requestLayout(ChatWin::kLayout, "chat");
  // A fight may have started before this window existed; onFightShown kept the state in
  // fightShown_ for this call.
  panel_->chatWin()->setFightShown(fightShown_);
  panel_->chatWin()->setStageShown(onStage);
  panel_->chatWin()->setIslandWarShown(inTheIslandWar);
  perid_ = role()->roleID;
  personName_ = role()->roleName;
  // Emptied before it is refilled, so that passing here again does not double the words.
  filterCharacter_.clear();
  for (const auto& row : XMLHelper::getRows(kFilterSheet)) {
    filterCharacter_.push_back(rt::toText(row["FilterCharacter"]));
  }
  panel_->addEvent();
}

void ChatMediator::closeModule(const rt::Notification& note) {
  if (note.type == MainType::CHAT) panel_->closeChatInterface();
}

// The cast relies on the subscription: CHAT_ACTION_EVENT is the type that ChatEvent's constructor
// sets. Codes without a case are ignored.
void ChatMediator::onAction(const rt::Event& event) {
  const auto& action = static_cast<const ChatEvent&>(event);
  switch (action.actionType) {
    case kSend:
      return chooseSendType(action.sendType, action.sendStr);
    case kBuilt:
      return inputLimit();
    case kLinkClicked:
      // A click on the player's own name opens no menu, so perid_ must have been set by
      // showModule.
      if (action.personID != perid_) panel_->showInteraction(action.personID, action.personName, action.personQuality);
      return;
    case kOpenMenu: {
      const rt::ValueMap body{{"id", action.personID},
                              {"name", action.personName},
                              {"quality", action.personQuality},
                              {"pt", rt::Value::of(action.point)},
                              {"type", 1}};
      return rt::sendNotification(MainType::SHOW, body, MainType::INTERACITON);
    }
    case kLook:
      if (const auto person = action.personObj.as<PriChatInfoVO>()) {
        rt::sendNotification(MainType::SHOW, rt::ValueMap{{"id", person->personId}, {"name", person->personName}},
                             MainType::COMPANION);
      }
      return;
    case kAddFriend:
      return rt::sendNotification(kAddFriendNote, action.personID);
    case kBlock:
      return rt::sendNotification(kAddBlackNote, action.personID);
    case kToBar:
      return rt::sendNotification(newmainmenu::MenuNote::BROADCAST, action.sendStr);
    case kNeedFaces:
      return askFaces();
    case ChatPanel::kShowHeldWorld:
      return readWorldMessageBeforeExpression();
    case ChatPanel::kShowHeldGroup:
      return readPriMessageBeforeExpression();
    default:
      return;
  }
}

// Runs when the panel reports the box as built. Both inputs take the same CharacterMax; if row 1
// is absent they keep the limits they have, and the notices are asked for all the same.
void ChatMediator::inputLimit() {
  maxLimit_ = XMLHelper::findData(kConfigSheet, 1);
  if (!maxLimit_.isNone()) {
    panel_->pubChatLimit(rt::toInt(maxLimit_["CharacterMax"]));
    panel_->priChatLimit(rt::toInt(maxLimit_["CharacterMax"]));
  }
  sendSystemChat();
}

void ChatMediator::sendSystemChat() { wire::send(kAskNotices, 0, 0); }

void ChatMediator::readWorldMessageBeforeExpression() {
  // Each by itself: one that shows nothing stops none of the others.
  for (const auto& held : std::exchange(heldWorld_, {})) showWorld(held);
}

void ChatMediator::readPriMessageBeforeExpression() {
  for (const auto& held : std::exchange(heldGroup_, {})) showGroup(held);
}

// Angle brackets are taken out of what was typed before a request is built. A guild line carries
// the guild's id and a private one the partner's.
void ChatMediator::chooseSendType(int channel, const std::string& typed) {
  const auto text = withoutAngleBrackets(typed);
  switch (channel) {
    case kWorld:
      return wire::send(lineRequest(kWorld, text));
    case kGuild:
      return wire::send(lineRequest(kGuild, text, role()->unionID));
    case kFaction:
      // Answered here without asking the server: forces 0 means no faction, and the box shows the
      // hint that refusalHint has for kNoFaction.
      if (role()->forces == 0) return panel_->pubChatErr(kNoFaction);
      return wire::send(lineRequest(kFaction, text));
    case kPrivate:
      // A private line needs a partner chosen through showPriChatWin; without one nothing is sent.
      if (currentPerson_) wire::send(lineRequest(kPrivate, text, currentPerson_->personId));
      return;
    default:
      return;
  }
}

// Builds the link and the filtered text now, and copies the received text as well, because priChat
// later overwrites info and personName in the shared ChatVO. The unfiltered copy is what
// composeNoticeLine gets beside the filtered one.
ChatMediator::HeldLine ChatMediator::prepare(const rt::Ref<ChatVO>& line) const {
  HeldLine held{line, nameLink(line->personID, line->personName, line->quality), {}, line->info};
  held.filtered = chatRegExp(line->info, filterCharacter_);
  return held;
}

// Each call starts a request, and each line that arrives without faces calls it. A load that
// brought no atlas is therefore tried again with the next such line.
void ChatMediator::askFaces() {
  AnimationManager::getInstance()->loadAnimationRes(AnimationFileVO::createAFV(
      std::string(SmiliesData::kBundle), AnimationFileVO::kAtlas, {this, &ChatMediator::onFaces}));
}

void ChatMediator::onFaces(const rt::Ref<AnimationFileVO>& answer) {
  // Without the faces the lines stay held.
  if (answer->textureAtlas) panel_->winAddExpression(answer->textureAtlas);
}

void ChatMediator::readChannelworld(const rt::Notification& note) {
  // World lines need a box that is initialised as well as loaded. Those that come earlier are
  // dropped, not held; holding is for lines that wait for the faces.
  if (!panel_->loadChatWinTF() || !panel_->chatWin()->isInit()) return;
  const auto line = wire::reply<ChatLine>(note).line;
  if (line->info.empty()) return;
  if (!SmiliesData::getInstance()->smiliesIsInit) {
    askFaces();
    heldWorld_.push_back(prepare(line));
    return;
  }
  showWorld(prepare(line));
}

void ChatMediator::showWorld(const HeldLine& held) {
  const auto& line = held.line;
  // A notice type is composed into chat lines and bar texts instead of being shown as a player's
  // line; personName_ goes along for the composer.
  if (isNoticeLine(line->type))
    return postNotices(composeNoticeLine(line->type, held.filtered, held.received, personName_));
  if (line->type == 16) return;
  panel_->pubChatUpdata(line, held.link, shownWithFaces(held.filtered, line->personName), line->time);
}

void ChatMediator::readGuildchannel(const rt::Notification& note) {
  if (!panel_->loadChatWinTF()) return;
  const auto line = wire::reply<ChatLine>(note).line;
  if (line->info.empty()) return;
  if (!SmiliesData::getInstance()->smiliesIsInit) {
    askFaces();
    heldGroup_.push_back(prepare(line));
    return;
  }
  showGroup(prepare(line));
}

void ChatMediator::showGroup(const HeldLine& held) {
  const auto& line = held.line;
  if (line->type == kPrivate) return priChat(held);
  // Private lines have left by now, so whatever is neither guild nor faction is dropped here.
  if (line->type != kGuild && line->type != kFaction) return;
  panel_->pubChatUpdata(line, held.link, shownWithFaces(held.filtered, line->personName), line->time);
}

// Marks or registers the sender, splits the text from its faces, rewrites the record for the
// private window, and then stores and redraws. The order matters, because the later steps read the
// id, name and text that the earlier ones leave in the record.
void ChatMediator::priChat(const HeldLine& held) {
  const auto& line = held.line;
  const bool own = line->personName == personName_;
  if (!own) {
    const auto lists = FriendsListVO::getInstance();
    const auto listed = [&](const FriendsListVO::List& list) {
      return std::any_of(list.begin(), list.end(),
                         [&](const auto& entry) { return entry->role->roleId == line->personID; });
    };
    // The friends module lists an unknown sender as a stranger and then asks whether his conversation is on show.
    if (!listed(lists->strangerArr) && !listed(lists->friendsArr)) {
      // A sender in neither list is reported to the server; one already listed is marked at once
      // by changeLabelState.
      wire::send(kListAsStranger, 0, perid_, line->personID);
    } else {
      changeLabelState(line->personID);
    }
  }
  // The faces count from the text's first character, not the line's.
  auto text = SmiliesData::getInstance()->getSmiliesString(held.filtered, rt::text::length(line->personName));
  // Takes back the offset that getSmiliesString added: for a name of 3 characters, a face after
  // "Hi" comes as 11 and becomes 11 - 9 = 2. It must run before personName is replaced, since the
  // length has to be that of the same name.
  for (auto& face : text.smilies) face.index -= SmiliesData::kLinePrefix + rt::text::length(line->personName);
  // Copied while text still holds its string; savedLine below receives text by move.
  line->info = text.changeStr;
  line->personName = own ? std::string(kOwnSpeaker) : line->personName;
  priChatSave(line, savedLine(line->personName, line->time, std::move(text)));
  priUpdataInfo(line);
}

// Appends to the partner's conversation or starts one. For an incoming line the partner is the
// sender; for an own line it is currentPerson_, and with nobody chosen the line is not stored.
void ChatMediator::priChatSave(const rt::Ref<ChatVO>& line, SavedLine saved) {
  const bool own = line->personID == perid_;
  if (own && !currentPerson_) return;
  const int partner = own ? currentPerson_->personId : line->personID;
  for (auto& conversation : personObjArr_) {
    if (conversation.person->personID != partner) continue;
    conversation.chatInfoArr.push_back(std::move(saved));
    return;
  }
  // The record becomes the person of the new conversation, so an own line must first take the
  // partner's id and name; otherwise conversationOf would look for the partner in vain. The saved
  // header is already built and still names the player.
  if (own) {
    line->personID = currentPerson_->personId;
    line->personName = currentPerson_->personName;
  }
  personObjArr_.push_back({line, {std::move(saved)}});
}

void ChatMediator::priUpdataInfo(const rt::Ref<ChatVO>& line) {
  if (!currentPerson_) return;
  // Both ids are needed for own lines. With player 1 and partner 7, the line that starts the
  // conversation was rewritten to id 7 by priChatSave, while the next one keeps id 1. Lines from
  // other people are stored without touching the window.
  if (line->personID != currentPerson_->personId && line->personID != perid_) return;
  if (const auto* conversation = conversationOf(currentPerson_->personId))
    panel_->priOutUpdata(conversation->chatInfoArr);
}

// The pointer leads into personObjArr_, so it is good only until the next conversation is added.
// Null means that nothing has been said with that person yet.
const ChatMediator::Conversation* ChatMediator::conversationOf(int personId) const {
  for (const auto& conversation : personObjArr_) {
    if (conversation.person->personID == personId) return &conversation;
  }
  return nullptr;
}

void ChatMediator::showPriChatWin(const rt::Ref<PriChatInfoVO>& person) {
  // Before the windows exist there is nothing to open.
  if (!panel_->priWin()) return;
  // An image id of 0 means none is set, and the monster's id stands in. The change is made in the
  // passed object itself, which is also kept as currentPerson_.
  if (person->imageID == 0) person->imageID = person->monsterId;
  currentPerson_ = person;
  // Without a stored conversation the window must be cleared, or the former partner's lines would
  // stay on view.
  if (const auto* conversation = conversationOf(person->personId)) {
    panel_->priOutUpdata(conversation->chatInfoArr);
  } else {
    panel_->clearPriChat();
  }
  const auto skin = XMLHelper::getImageObj(person->imageID);
  // A person without an image row gets an empty icon name.
  panel_->priChatIcon(skin.isNone() ? std::string() : rt::toText(skin[kHeadIcon]));
  panel_->showPriInfo(person);
}

// The partner alone is not enough: currentPerson_ stays set after the window closes, so the
// window's own state is asked too.
bool ChatMediator::talkingTo(int personId) const {
  return panel_->priTF() && currentPerson_ && currentPerson_->personId == personId;
}

// Flags the sender as having written, unless his conversation is on show. Both lists are searched,
// with kind 1 for friends and 2 for strangers, and an entry found in each is marked in each.
void ChatMediator::changeLabelState(int senderId) {
  if (talkingTo(senderId)) return;
  const auto lists = FriendsListVO::getInstance();
  for (const auto& [list, kind] : {std::pair{&lists->friendsArr, 1}, std::pair{&lists->strangerArr, 2}}) {
    const auto entry =
        std::find_if(list->begin(), list->end(), [&](const auto& one) { return one->role->roleId == senderId; });
    if (entry == list->end()) continue;
    (*entry)->isPri = 1;
    // Sent after the flag is set, so that a list redrawn on this note finds it.
    rt::sendNotification(kRefreshFriends, kind);
    rt::sendNotification(kAddShake, rt::Value(*entry));
  }
}

// The body is a sender's id; a new-message sign is requested unless that conversation is already
// open.
void ChatMediator::onCurrentPriChat(const rt::Notification& note) {
  if (talkingTo(rt::toInt(note.body))) return;
  rt::sendNotification(MainType::SHOW, {}, newmainmenu::MenuNote::HAS_NEW_PRI_CHAT);
}

void ChatMediator::readSystemChatInfo(const rt::Notification& note) {
  const auto notices = SystemChatVO::getInstance();
  notices->systemChatInfoArr = wire::reply<SystemNotices>(note).notices;
  notices->systemChatIntervalTime = SystemChatVO::kInterval;
  // The notices are stored even without a box. The rotation restarts at 0 just when there is one,
  // because the old position could lie past the end of a shorter list.
  if (!panel_->loadChatWinTF()) return;
  notices->systemChatNum = 0;
  panel_->updateSystemChatTimer();
}

void ChatMediator::readErr(const rt::Notification& note) {
  if (!panel_->loadChatWinTF()) return;
  const int code = wire::reply<Refusal>(note).code;
  // Code 5 belongs to the private window.
  code == Refusal::kOffline ? panel_->priChatErr() : panel_->pubChatErr(code);
}

void ChatMediator::readAnnouncement(const rt::Notification& note) {
  if (!panel_->loadChatWinTF() || !panel_->chatWin()->isInit()) return;
  const auto push = wire::reply<Announcement>(note);
  panel_->chatWin()->immediatelyInfo(push.kind, std::string(kNoticePrefix) + push.text);
}

// Chat lines come back through onSystemChat, the same way that other modules' posts take, while
// bar texts go out as BROADCAST. All chat lines are sent before the first bar text.
void ChatMediator::postNotices(const NoticeTexts& texts) const {
  for (const auto& line : texts.chat) rt::sendNotification(newmainmenu::MenuNote::SYSTEM_CHAT, line, "0");
  for (const auto& text : texts.bar) rt::sendNotification(newmainmenu::MenuNote::BROADCAST, text);
}

// The message type picks the compose overload, here and in the three handlers below. With no box
// loaded the whole notice is dropped, its bar texts included.
void ChatMediator::readStageCleared(const rt::Notification& note) {
  if (panel_->loadChatWinTF()) postNotices(compose(wire::reply<StageCleared>(note)));
}

void ChatMediator::readSiegeBossKilled(const rt::Notification& note) {
  if (panel_->loadChatWinTF()) postNotices(compose(wire::reply<SiegeBossKilled>(note)));
}

void ChatMediator::readBossDefeated(const rt::Notification& note) {
  if (panel_->loadChatWinTF()) postNotices(compose(wire::reply<BossDefeated>(note)));
}

void ChatMediator::readArenaChampion(const rt::Notification& note) {
  if (panel_->loadChatWinTF()) postNotices(compose(wire::reply<ArenaChampion>(note)));
}

// Wraps a posted text in a bare record of kPostedLine, a type that lineColor colours by tab: green
// on the guild tab, for instance. The note's own type is handed on to the panel; an empty body
// posts nothing.
void ChatMediator::onSystemChat(const rt::Notification& note) {
  if (note.body.isNone()) return;
  const auto record = rt::make<ChatVO>();
  record->type = kPostedLine;
  panel_->pubChatUpdata(record, rt::toText(note.body), std::string(note.type), 0);
}

void ChatMediator::onSkill(const rt::Notification& note) {
  if (!panel_->loadChatWinTF()) return;
  // A body that is not a text field is ignored.
  if (const auto field = note.body.as<TextField>()) panel_->chatWin()->getSkill(field->htmlText());
}

void ChatMediator::onAntiAddiction(const rt::Notification& note) {
  panel_->pubChatErr(kHintLine, rt::toText(note.body));
}

void ChatMediator::onFightShown(const rt::Notification& note) {
  // Remembered before the box is checked, so that a box built during the fight starts with the
  // right state.
  fightShown_ = static_cast<bool>(note.body);
  if (panel_->loadChatWinTF()) panel_->chatWin()->setFightShown(fightShown_);
}

void ChatMediator::onUnderMainMenu(const rt::Notification& note) {
  if (panel_->loadChatWinTF()) panel_->chatWin()->setUnderMainMenu(static_cast<bool>(note.body));
}

// True when a playback ends and false when the fight is played again, as the constructor binds it.
void ChatMediator::showFightResult(bool shown) {
  if (panel_->loadChatWinTF()) panel_->chatWin()->setFightResultShown(shown);
}

void ChatMediator::onChangeWin(const rt::Notification& note) {
  if (!isWebBuild() || !panel_->loadChatWinTF()) return;
  const auto window = panel_->chatWin();
  // A window that shrinks the box while it is open grows it back on closing, but one that the player had made small
  // before stays small.
  if (note.type == "min" && window->maximised()) shrunkForAWindow_ = true;
  // Growing back uses up the flag, so a second "max" does nothing. If the box was already small at
  // "min", the flag was never set and this returns, leaving the player's choice in place.
  if (note.type == "max" && !std::exchange(shrunkForAWindow_, false)) return;
  window->changWin(note.type);
}

}  // namespace kesra::chat
