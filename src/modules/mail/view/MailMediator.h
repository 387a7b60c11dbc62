#pragma once

#include <string>

#include "ui/basic/ViewMediator.h"

namespace kesra::mail {

struct DelmailVO;
struct MailVO;
class MailPannel;

/// Sends the mailbox's requests, turns the answers into window updates and floating texts, opens the window for
/// the menu, the context menu and the guild, and tells the menu and the chat of new mail.
class MailMediator : public ViewMediator<MailMediator, MailPannel> {
 public:
  static constexpr char NAME[] = "mail_mediator";

  MailMediator(std::string_view name, const rt::Ref<MailPannel>& panel);

 private:
  void initSetCallBack();
  void onShow(const rt::Notification& note);
  void openMail();
  void onMailInterface(const rt::Notification& note);
  void onGuildMailInterface();

  // The window's actions
  void listBox(int boxType);
  void writeMail(const rt::Ref<MailVO>& mail);
  void keep(int mailId);
  void read(int mailId);
  void deleteMails(const rt::Ref<DelmailVO>& mails);
  void take(int mailId);
  void guildMail(const std::string& title, const std::string& content);
  void refreshTasks();
  void noMailInfo(bool flag);
  void dispoze();

  // The answers
  void onListed(const rt::Notification& note);
  void onSent(const rt::Notification& note);
  void onRead(const rt::Notification& note);
  void onKept(const rt::Notification& note);
  void onDeleted(const rt::Notification& note);
  void onTaken(const rt::Notification& note);
  void onGuildSent(const rt::Notification& note);
  void hasNewMail(const rt::Notification& note);
};

}  // namespace kesra::mail
