#pragma once

#include <string>
#include <vector>

#include "sandbox/server/Player.h"

namespace sandbox {

/// What a mail carries: a reward kind and its values (an amount; for an item its id, 0 and the count).
struct MailAttachment {
  static constexpr int kSilver = 1, kGold = 2, kItem = 8;
  int kind = 0;
  std::vector<int> values;
};

/// A mail that the server writes for a game event: its type names the text that the client makes of `content`, the
/// type's parameters joined by "{,}".
struct SystemMail {
  int type = 0;
  std::string sender, title, content;
  std::vector<MailAttachment> attachments;
};

/// Puts the mail unread at the top of the player's inbox and tells the client that new mail has come.
void deliver(Player& player, SystemMail mail);

}  // namespace sandbox
