/*
 * Connects the mail panel to the rest of the program. Actions of the window arrive through
 * callbacks installed on the panel and leave as request messages; replies come back as
 * notifications, are decoded from the stream and either update the panel or show a text. Opening
 * goes through the shared show notification, so the menu button and the two write-a-mail entries
 * end in the same openMail. The mediator stores no mail data: the panel holds the mode, the
 * receiver's name and the window.
 */
#include "modules/mail/view/MailMediator.h"

#include "data/model/ClientConfigVO.h"
#include "data/model/MainType.h"
#include "mdata/SwapNoteStr.h"
#include "modules/fight/model/FightNote.h"
#include "modules/mail/model/MailMessages.h"
#include "modules/mail/model/MailNote.h"
#include "modules/mail/view/MailPannel.h"
#include "modules/mail/view/components/MailWin.h"
#include "modules/newmainmenu/model/MenuNote.h"
#include "ui/utils/InfoText.h"

namespace kesra::mail {
namespace {

constexpr char kLayout[] = "com.quorin.swc.Email";
constexpr char kFolder[] = "email";
constexpr char kDeleteQuestion[] = "删除邮件";
constexpr char kDeleteKey[] = "uniqueKey10050";

// Every request sent directly from here takes this route; a deletion is the exception, as it goes
// out with a question first.
void send(const rt::Ref<MessageVO>& message) { rt::sendNotification(MailNote::MAIL_DATA_SEND, message); }

// The result texts are optional, so a code without one passes through silently.
void tipShow(std::optional<std::string_view> text) {
  if (text) DisplayHelper::showInfoTxt(*text);
}

}  // namespace

// The panel gets its callbacks before any notification is listened to, so a handler that opens the
// window finds them in place. Both new-mail pushes share one handler, as their layout is the same.
MailMediator::MailMediator(std::string_view name, const rt::Ref<MailPannel>& panel) : ViewMediator(name, panel) {
  using Self = MailMediator;
  initSetCallBack();
  listen(MainType::SHOW, {this, &Self::onShow});
  listen(MailNote::MAIL_INTERFACE, {this, &Self::onMailInterface});
  listen(MailNote::GUILD_MAIL_INTERFACE, {this, [this] { onGuildMailInterface(); }});
  listen(SwapNoteStr::forMessage(kListed), {this, &Self::onListed});
  listen(SwapNoteStr::forMessage(kSent), {this, &Self::onSent});
  listen(SwapNoteStr::forMessage(kMailRead), {this, &Self::onRead});
  listen(SwapNoteStr::forMessage(kKept), {this, &Self::onKept});
  listen(SwapNoteStr::forMessage(kDeleted), {this, &Self::onDeleted});
  listen(SwapNoteStr::forMessage(kTaken), {this, &Self::onTaken});
  listen(SwapNoteStr::forMessage(kGuildSent), {this, &Self::onGuildSent});
  listen(SwapNoteStr::forMessage(kNewMail), {this, &Self::hasNewMail});
  listen(SwapNoteStr::forMessage(kNewMailToo), {this, &Self::hasNewMail});
}

// Each callback is bound to this mediator, so the panel can ask for an action without knowing the
// messages or notifications behind it.
void MailMediator::initSetCallBack() {
  using Self = MailMediator;
  const auto panel = view();
  panel->preSetReadDefaultMaillist({this, &Self::listBox});
  panel->preSetWriteMail({this, &Self::writeMail});
  panel->presetSaveMailList({this, &Self::keep});
  panel->preSetReadMail({this, &Self::read});
  panel->presetDelMailList({this, &Self::deleteMails});
  panel->presetFetchAccessory({this, &Self::take});
  panel->presetToQuest10101({this, &Self::guildMail});
  panel->preSetUpadateTast({this, &Self::refreshTasks});
  panel->presetLockMenu({this, &Self::noMailInfo});
  panel->presetIOSclean({this, &Self::dispoze});
}

// ---- Opening

void MailMediator::onShow(const rt::Notification& note) {
  // The show notification is shared by many parts, so the type is tested and the others ignored.
  // The menu button first leaves guild mode, then sends the same notification again with the
  // opening type, which comes back to this method.
  if (note.type == MailNote::MAIL) {
    view()->preSetGuildMail(false);
    rt::sendNotification(MainType::SHOW, {}, MailNote::OPEN_MAIL);
  } else if (note.type == MailNote::OPEN_MAIL) {
    openMail();
  }
}

void MailMediator::openMail() {
  const auto panel = view();
  // A window that was built before is only shown again; the layout is requested once.
  if (panel->hasInit()) return panel->showLogic();
  const auto window = panel->mailWin();
  // The builder calls the window's init, which shows it; a second request while it builds would build it twice.
  if (!window || window->isBuilding()) return;
  window->askLayout(kLayout, kFolder);
}

// The name and the mode are stored in the panel before opening is requested, so they are there
// whether the window is shown at once or has to be built first.
void MailMediator::onMailInterface(const rt::Notification& note) {
  view()->presetName(rt::toText(note.body));
  view()->preSetGuildMail(false);
  rt::sendNotification(MainType::SHOW, {}, MailNote::OPEN_MAIL);
}

// Switches the panel to guild mode and leaves the stored receiver's name alone; the other two ways
// in switch the mode off again.
void MailMediator::onGuildMailInterface() {
  view()->preSetGuildMail(true);
  rt::sendNotification(MainType::SHOW, {}, MailNote::OPEN_MAIL);
}

// ---- The window's actions

void MailMediator::listBox(int boxType) { send(Msg10048::createMsg(boxType)); }

void MailMediator::writeMail(const rt::Ref<MailVO>& mail) {
  if (!mail) return;
  // The receiver is the one field checked here, and without it no request goes out. Title and
  // content are sent as they are, even when empty.
  if (mail->reciewer.empty()) {
    DisplayHelper::showInfoTxt("邮件接收者不能为空!!");
    return;
  }
  send(Msg10045::createMsg(mail->reciewer, mail->title, mail->content));
}

void MailMediator::keep(int mailId) { send(Msg10220::createMsg(mailId)); }

void MailMediator::read(int mailId) { send(Msg10047::createMsg(mailId)); }

// Sends nothing to the server itself: the finished request travels with the question and its key
// in the confirmation's body, in that order.
void MailMediator::deleteMails(const rt::Ref<DelmailVO>& mails) {
  if (!mails) return;
  const auto request = Msg10050::createMsg(mails->mailtype, mails->mailnum, mails->mailIDList);
  rt::sendNotification(MainType::SHOW, rt::ValueList{kDeleteQuestion, request, kDeleteKey}, MainType::CONSUME);
}

void MailMediator::take(int mailId) { send(Msg10055::createMsg(mailId)); }

void MailMediator::guildMail(const std::string& title, const std::string& content) {
  // This message is a record type of its own, so it is converted to the common message reference
  // that send expects.
  send(rt::Ref<MessageVO>(Msg10101::createMsg(title, content)));
}

void MailMediator::refreshTasks() { rt::sendNotification(fight::FightNote::REFRESH_QUICK_TASK_BOARD); }

void MailMediator::noMailInfo(bool flag) {
  rt::sendNotification(MainType::SHOW, flag, newmainmenu::MenuNote::NO_NEW_MAIL);
}

void MailMediator::dispoze() {
  // Web builds keep their window. Elsewhere the panel is held in a local across the reset, so
  // clearWindow still has it to work on.
  if (isWebBuild()) return;
  const auto panel = view();
  requestReset();
  panel->clearWindow();
}

// ---- The answers

void MailMediator::onListed(const rt::Notification& note) {
  const auto reply = wire::reply<Msg20048>(note);
  const bool known = reply.mailType == kInbox || reply.mailType == kOutbox || reply.mailType == kKeptBox;
  // An empty list is passed on for any box type, but mails of an unknown box are dropped: type 7
  // with two mails is ignored, type 7 with none reaches the panel.
  if (reply.list.empty() || known) view()->readMailListBack(reply.list, reply.mailType);
}

void MailMediator::onSent(const rt::Notification& note) {
  const auto reply = wire::reply<Msg20045>(note);
  tipShow(sendResultText(reply.result));
  // The form is cleared on success alone, so a refused mail can be corrected and sent again.
  if (reply.result == kSentOk) view()->clearWritein();
}

void MailMediator::onRead(const rt::Notification& note) {
  const auto reply = wire::reply<Msg20047>(note);
  // The mail is in the stream only with this result; with any other the reference stays null, so
  // the panel must not be given it.
  if (reply.result == Msg20047::kFound) return view()->readMail(reply.mail);
  tipShow(readResultText(reply.result));
}

void MailMediator::onKept(const rt::Notification& note) {
  const auto reply = wire::reply<Msg20220>(note);
  if (reply.result == kKeptOk) view()->saveMailListBack();
  tipShow(keepResultText(reply.result));
}

void MailMediator::onDeleted(const rt::Notification& note) {
  const auto reply = wire::reply<Msg20050>(note);
  tipShow(deleteResultText(reply.result));
  if (reply.result == kDeletedOk) view()->delMailListBack();
}

void MailMediator::onTaken(const rt::Notification& note) {
  const auto reply = wire::reply<Msg20055>(note);
  // This reply has no result code, so a count of 0 is the only sign that nothing was taken.
  if (reply.itemNum == 0) {
    DisplayHelper::showInfoTxt("无附件");
    return;
  }
  BonusResult::showBonusRtips(reply.bonusList);
}

void MailMediator::onGuildSent(const rt::Notification& note) {
  const auto reply = wire::reply<Msg20101>(note);
  // Success is 0 here, while the other replies use 1. It shows no text; instead the inbox is
  // requested again and the form cleared.
  if (reply.result == kGuildSentOk) {
    send(Msg10048::createMsg(kInbox));
    view()->clearWritein();
    return;
  }
  tipShow(guildSendResultText(reply.result));
}

void MailMediator::hasNewMail(const rt::Notification& note) {
  // The decoded fields are not used, since the arrival of the push is the whole news: the menu is
  // told first, then the chat gets its notice.
  wire::reply<Msg30034>(note);
  rt::sendNotification(MainType::SHOW, true, newmainmenu::MenuNote::HAS_NEW_MAIL);
  rt::sendNotification(newmainmenu::MenuNote::SYSTEM_CHAT, MailNote::NEW_MAIL_NOTICE, MailNote::NEW_MAIL_TABS);
}

}  // namespace kesra::mail
