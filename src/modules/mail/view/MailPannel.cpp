/*
 * Builds the mail window and stands between it and the mediator's hooks: window actions arrive as
 * MailEvents and go out as hook calls, while answers are passed down to the window. The forwarders
 * check mailWin_ first, so calls made before onMade() or after clearWindow() do nothing.
 */
#include "modules/mail/view/MailPannel.h"

#include "modules/mail/model/MailMessages.h"
#include "modules/mail/view/MailEvent.h"
#include "modules/mail/view/components/MailWin.h"

namespace kesra::mail {

void MailPannel::onMade() {
  Graph::onMade();
  mailWin_ = rt::make<MailWin>();
  mailWin_->setCallBack({this, [this] { showLogic(); }});
  addChild(mailWin_);
  mailWin_->on(MailEvent::ACTION, {this, &MailPannel::handlerMailEvent});
}

void MailPannel::handlerMailEvent(MailEvent& event) {
  const rt::Value& data = event.data;
  switch (event.actionType) {
    case MailEvent::kList:
      return listBox_(rt::toInt(data));
    case MailEvent::kSend:
      return writeMail_(data.as<MailVO>());
    case MailEvent::kKeep:
      return keep_(rt::toInt(data));
    case MailEvent::kRead:
      return read_(rt::toInt(data));
    case MailEvent::kDelete:
      return delete_(data.as<DelmailVO>());
    case MailEvent::kTake:
      return take_(rt::toInt(data));
    case MailEvent::kGuildSend:
      // A payload that is not a MailVO sends nothing here, since its title and content are read on
      // the spot.
      if (const auto mail = data.as<MailVO>()) guildMail_(mail->title, mail->content);
      return;
    case MailEvent::kTasks:
      return tasks_();
    default:
      return;
  }
}

// This hook goes straight to the window and is not kept here, so one handed over while mailWin_ is
// null is lost. Install it after onMade().
void MailPannel::presetLockMenu(rt::Callback<void(bool)> hook) {
  if (mailWin_) mailWin_->presetLockMenu(std::move(hook));
}

void MailPannel::presetIOSclean(rt::Callback<> hook) {
  if (mailWin_) mailWin_->presetIOSclean(std::move(hook));
}

void MailPannel::readMail(const rt::Ref<Mail>& mail) {
  if (mailWin_) mailWin_->readMailBack(mail);
}

void MailPannel::readMailListBack(const std::vector<rt::Ref<BaseMail>>& list, int boxType) {
  if (mailWin_) mailWin_->readMailListBack(list, boxType);
}

void MailPannel::delMailListBack() {
  if (mailWin_) mailWin_->delMailListBack();
}

void MailPannel::saveMailListBack() {
  if (mailWin_) mailWin_->saveMailListBack();
}

void MailPannel::clearWritein() {
  if (mailWin_) mailWin_->clearWritein();
}

void MailPannel::presetName(const std::string& name) {
  if (mailWin_) mailWin_->presetName(name);
}

void MailPannel::preSetGuildMail(bool on) {
  if (mailWin_) mailWin_->presetGuildMail(on);
}

void MailPannel::showLogic() {
  if (mailWin_) mailWin_->showLogic();
}

bool MailPannel::hasInit() const { return mailWin_ && mailWin_->isInit(); }

// Detaches the window before the reference goes. Afterwards hasInit() is false, and a second call
// returns at once.
void MailPannel::clearWindow() {
  if (!mailWin_) return;
  mailWin_->detach();
  mailWin_ = nullptr;
}

}  // namespace kesra::mail
