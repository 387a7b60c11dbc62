#pragma once

#include "runtime/mvc/Command.h"

namespace kesra::mail {

/// Starts the mailbox in its container, and sends its requests and load requests.
class MailCommand : public rt::Command {
 public:
  static constexpr char NAME[] = "mail_cmd_init";
  void execute(const rt::Notification& note) override;
};

}  // namespace kesra::mail
