#include "modules/chat/view/ChatMediator.h"

#include "data/model/ClientConfigVO.h"
#include "data/model/MainType.h"
#include "data/model/role/CMD_MSG_ROLE_DATA.h"
#include "data/model/social/ChatVO.h"
#include "data/model/social/FriendsListVO.h"
#include "data/utils/XMLHelper.h"
#include "engine/text/TextField.h"
#include "mdata/SwapNoteStr.h"
#include "mdata/WireMessage.h"
#include "modules/chat/model/ChatNotices.h"
#include "modules/chat/model/ChatRecords.h"
#include "modules/chat/view/ChatPanel.h"
#include "modules/newmainmenu/model/MenuNote.h"
#include "res/animation/AnimationManager.h"
#include "runtime/core/Lookup.h"
#include "runtime/core/Text.h"
#include "runtime/mvc/Facade.h"
#include "runtime/text/Markup.h"

namespace kesra::chat {
namespace {

constexpr char kGetSkill[] = "get_Skill", kChangeWin[] = "ChatChangeWin", kIsCurrentPriChat[] = "isCurrentPriChat";
constexpr char kRefreshFriends[] = "Refresh_Friends_List", kAddShake[] = "Add_Shake_List";
// What the panel raises: the window's actions plus 10, and its own.
constexpr int kSend = 11, kBuilt = 12, kLinkClicked = 14, kOpenMenu = 15, kToBar = 20, kNeedFaces = 21;

}  // namespace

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
  panel_->on(ChatEvent::CHAT_ACTION_EVENT, {this, &ChatMediator::onAction});
}

void ChatMediator::onRegister() {
  // The touch builds show the chat box as soon as the chat starts.
  if (isTouchBuild()) rt::sendNotification(MainType::SHOW, {}, MainType::CHAT);
}

void ChatMediator::showModule(const rt::Notification& note) {
  if (note.type != MainType::CHAT) return;
  if (panel_->loadChatWinTF()) return panel_->showChat();
  const auto win = panel_->loadChatWin();
  win->requestLayout(ChatWin::kLayout, "chat");
  perid_ = role()->roleID;
  personName_ = role()->roleName;
  filterCharacter_.clear();
  for (const auto& row : XMLHelper::getRows(kFilterSheet)) {
    filterCharacter_.push_back(rt::toText(row["FilterCharacter"]));
  }
  panel_->addEvent();
}

void ChatMediator::closeModule(const rt::Notification& note) {
  if (note.type == MainType::CHAT) panel_->closeChatInterface();
}

void ChatMediator::onAction(const rt::Event& event) {
  const auto& action = static_cast<const ChatEvent&>(event);
  switch (action.actionType) {
    case kSend:
      return chooseSendType(action.sendType, action.sendStr);
    case kBuilt:
      return inputLimit();
    case kLinkClicked:
      if (action.personID != perid_) panel_->showInteraction(action.personID, action.personName, action.personQuality);
      return;
    case kOpenMenu: {
      const rt::ValueMap body{{"id", action.personID},
                              {"name", action.personName},
                              {"quality", action.personQuality},
                              {"pt", rt::ValueMap{{"x", action.point.x}, {"y", action.point.y}}},
                              {"type", 1}};
      return rt::sendNotification(MainType::SHOW, body, MainType::INTERACITON);
    }
    case kToBar:
      return rt::sendNotification(newmainmenu::MenuNote::BROADCAST, action.sendStr);
    case kNeedFaces:
      return askFaces();
    case ChatPanel::kShowHeldWorld:
      for (const auto& held : std::exchange(heldWorld_, {})) showWorld(held);
      return;
    case ChatPanel::kShowHeldGroup:
      for (const auto& held : std::exchange(heldGroup_, {})) showGroup(held);
      return;
    default:
      return;
  }
}

void ChatMediator::inputLimit() {
  const auto config = XMLHelper::findData(kConfigSheet, 1);
  if (!config.isNone()) panel_->pubChatLimit(rt::toInt(config["CharacterMax"]));
  wire::send(kAskNotices, 0);
}

void ChatMediator::chooseSendType(int channel, const std::string& typed) {
  const auto text = withoutAngleBrackets(typed);
  switch (channel) {
    case kWorld:
      return wire::send(lineRequest(kWorld, text));
    case kGuild:
      return wire::send(lineRequest(kGuild, text, role()->unionID));
    case kFaction:
      if (role()->forces == 0) return panel_->pubChatErr(kNoFaction);
      return wire::send(lineRequest(kFaction, text));
    default:
      return;
  }
}

ChatMediator::HeldLine ChatMediator::prepare(const rt::Ref<ChatVO>& line) const {
  HeldLine held{line, nameLink(line->personID, line->personName, line->quality), {}, line->info};
  held.filtered = filterWords(line->info, filterCharacter_);
  return held;
}

void ChatMediator::askFaces() {
  AnimationManager::getInstance()->loadAnimationRes(AnimationFileVO::createAFV(
      std::string(SmiliesData::kBundle), AnimationFileVO::kAtlas, {this, &ChatMediator::onFaces}));
}

void ChatMediator::onFaces(const rt::Ref<AnimationFileVO>& answer) {
  // Without the faces the lines stay held.
  if (answer->textureAtlas) panel_->winAddExpression(answer->textureAtlas);
}

void ChatMediator::readChannelworld(const rt::Notification& note) {
  if (!panel_->loadChatWinTF() || !panel_->chatWin()->isInit()) return;
  const auto line = wire::reply<ChatLine>(note).line;
  if (!SmiliesData::getInstance()->smiliesIsInit) {
    if (line->info.empty()) return;
    askFaces();
    heldWorld_.push_back(prepare(line));
    return;
  }
  showWorld(prepare(line));
}

void ChatMediator::showWorld(const HeldLine& held) {
  const auto& line = held.line;
  if (isNoticeLine(line->type))
    return postNotices(composeNoticeLine(line->type, held.filtered, held.received, personName_));
  if (line->type == 16) return;
  auto faces =
      SmiliesData::getInstance()->getSmiliesString(rt::escapeMarkup(held.filtered), rt::text::length(line->personName));
  panel_->pubChatUpdata(line, held.link, std::move(faces), line->time);
}

void ChatMediator::readGuildchannel(const rt::Notification& note) {
  if (!panel_->loadChatWinTF()) return;
  const auto line = wire::reply<ChatLine>(note).line;
  if (!SmiliesData::getInstance()->smiliesIsInit) {
    if (line->info.empty()) return;
    askFaces();
    heldGroup_.push_back(prepare(line));
    return;
  }
  showGroup(prepare(line));
}

void ChatMediator::showGroup(const HeldLine& held) {
  const auto& line = held.line;
  if (line->type == kPrivate) return priChat(held);
  if (line->type != kGuild && line->type != kFaction) return;
  auto faces =
      SmiliesData::getInstance()->getSmiliesString(rt::escapeMarkup(held.filtered), rt::text::length(line->personName));
  panel_->pubChatUpdata(line, held.link, std::move(faces), line->time);
}

void ChatMediator::priChat(const HeldLine& held) {
  const auto& line = held.line;
  if (line->personName == personName_) return;
  const auto lists = FriendsListVO::getInstance();
  const auto listed = [&](const FriendsListVO::List& list) {
    return std::any_of(list.begin(), list.end(),
                       [&](const auto& entry) { return entry->role->roleId == line->personID; });
  };
  // The friends module lists an unknown sender as a stranger and then asks whether his conversation is on show.
  if (!listed(lists->strangerArr) && !listed(lists->friendsArr))
    return wire::send(kListAsStranger, perid_, line->personID);
  changeLabelState(line->personID);
}

void ChatMediator::changeLabelState(int senderId) {
  const auto lists = FriendsListVO::getInstance();
  for (const auto& [list, kind] : {std::pair{&lists->friendsArr, 1}, std::pair{&lists->strangerArr, 2}}) {
    const auto entry =
        std::find_if(list->begin(), list->end(), [&](const auto& one) { return one->role->roleId == senderId; });
    if (entry == list->end()) continue;
    (*entry)->isPri = 1;
    rt::sendNotification(kRefreshFriends, kind);
    rt::sendNotification(kAddShake, rt::Value(*entry));
  }
}

void ChatMediator::onCurrentPriChat(const rt::Notification&) {
  rt::sendNotification(MainType::SHOW, {}, newmainmenu::MenuNote::HAS_NEW_PRI_CHAT);
}

void ChatMediator::readSystemChatInfo(const rt::Notification& note) {
  const auto notices = SystemChatVO::getInstance();
  notices->systemChatInfoArr = wire::reply<SystemNotices>(note).notices;
  notices->systemChatIntervalTime = SystemChatVO::kInterval;
  if (!panel_->loadChatWinTF()) return;
  notices->systemChatNum = 0;
  panel_->updateSystemChatTimer();
}

void ChatMediator::readErr(const rt::Notification& note) {
  if (!panel_->loadChatWinTF()) return;
  const int code = wire::reply<Refusal>(note).code;
  // Code 5 belongs to the private window.
  if (code != Refusal::kOffline) panel_->pubChatErr(code);
}

void ChatMediator::readAnnouncement(const rt::Notification& note) {
  if (!panel_->loadChatWinTF() || !panel_->chatWin()->isInit()) return;
  const auto push = wire::reply<Announcement>(note);
  panel_->chatWin()->immediatelyInfo(push.kind, std::string(kNoticePrefix) + push.text);
}

void ChatMediator::postNotices(const NoticeTexts& texts) const {
  for (const auto& line : texts.chat) rt::sendNotification(newmainmenu::MenuNote::SYSTEM_CHAT, line, "0");
  for (const auto& text : texts.bar) rt::sendNotification(newmainmenu::MenuNote::BROADCAST, text);
}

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

void ChatMediator::onSystemChat(const rt::Notification& note) {
  const auto record = rt::make<ChatVO>();
  record->type = kPostedLine;
  panel_->pubChatUpdata(record, rt::toText(note.body), std::string(note.type), 0);
}

void ChatMediator::onSkill(const rt::Notification& note) {
  if (!panel_->loadChatWinTF()) return;
  if (const auto field = note.body.as<TextField>()) panel_->chatWin()->getSkill(field->htmlText());
}

void ChatMediator::onAntiAddiction(const rt::Notification& note) {
  panel_->pubChatErr(kHintLine, rt::toText(note.body));
}

void ChatMediator::onChangeWin(const rt::Notification& note) {
  if (isWebBuild() && panel_->loadChatWinTF()) panel_->chatWin()->changWin(rt::toText(note.body));
}

}  // namespace kesra::chat
