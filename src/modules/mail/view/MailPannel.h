#pragma once

#include <string>

#include "engine/display/Graph.h"
#include "runtime/core/Callback.h"

namespace kesra::mail {

struct BaseMail;
struct DelmailVO;
struct Mail;
struct MailVO;
class MailEvent;
class MailWin;

/// Holds the mail window and turns its actions into calls of the hooks that the mediator installs.
class MailPannel : public Graph {
 public:
  void onMade() override;

  rt::Ref<MailWin> mailWin() const { return mailWin_; }

  // The mediator's hooks, by action
  void preSetReadDefaultMaillist(rt::Callback<void(int)> hook) { listBox_ = std::move(hook); }
  void preSetWriteMail(rt::Callback<void(const rt::Ref<MailVO>&)> hook) { writeMail_ = std::move(hook); }
  void presetSaveMailList(rt::Callback<void(int)> hook) { keep_ = std::move(hook); }
  void preSetReadMail(rt::Callback<void(int)> hook) { read_ = std::move(hook); }
  void presetDelMailList(rt::Callback<void(const rt::Ref<DelmailVO>&)> hook) { delete_ = std::move(hook); }
  void presetFetchAccessory(rt::Callback<void(int)> hook) { take_ = std::move(hook); }
  void presetToQuest10101(rt::Callback<void(const std::string&, const std::string&)> hook) {
    guildMail_ = std::move(hook);
  }
  void preSetUpadateTast(rt::Callback<> hook) { tasks_ = std::move(hook); }
  // The window calls these itself.
  void presetLockMenu(rt::Callback<void(bool)> hook);
  void presetIOSclean(rt::Callback<> hook);

  // Handed on to the window
  void readMail(const rt::Ref<Mail>& mail);
  void readMailListBack(const std::vector<rt::Ref<BaseMail>>& list, int boxType);
  void delMailListBack();
  void saveMailListBack();
  void clearWritein();
  void presetName(const std::string& name);
  void preSetGuildMail(bool on);
  void showLogic();
  bool hasInit() const;
  /// The touch builds drop the window once it is disposed; its successor comes with a new panel.
  void clearWindow();

 private:
  void handlerMailEvent(MailEvent& event);

  rt::Ref<MailWin> mailWin_;
  rt::Callback<void(int)> listBox_, keep_, read_, take_;
  rt::Callback<void(const rt::Ref<MailVO>&)> writeMail_;
  rt::Callback<void(const rt::Ref<DelmailVO>&)> delete_;
  rt::Callback<void(const std::string&, const std::string&)> guildMail_;
  rt::Callback<> tasks_;
};

}  // namespace kesra::mail
