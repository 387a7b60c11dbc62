#pragma once

#include "runtime/mvc/Command.h"

namespace kesra::answeronline {

/// Starts the online quiz (body: the pop-up container).
class AnswerOnlineCommand : public rt::Command {
 public:
  static constexpr char NAME[] = "answerOL_init_cmd";

  void execute(const rt::Notification& note) override;
};

}  // namespace kesra::answeronline
