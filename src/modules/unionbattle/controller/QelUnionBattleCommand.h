#pragma once

#include "runtime/mvc/Command.h"

namespace kesra::unionbattle {

/// Sets the guild battle up once, in the scene's pop-up container.
class QelUnionBattleCommand : public rt::Command {
 public:
  static constexpr char NAME[] = "QelUnionBattleCommand";
  void execute(const rt::Notification& note) override;
};

/// Writes a request's body and sends it.
class QelUnionBattleSendMsgCommand : public rt::Command {
 public:
  void execute(const rt::Notification& note) override;
};

/// Has the proxy apply a reply, then hands it to the window.
class QelUnionBattleRecieveMsgHandlerCommand : public rt::Command {
 public:
  void execute(const rt::Notification& note) override;
};

}  // namespace kesra::unionbattle
