#pragma once

#include <string>
#include <vector>

#include "mdata/WireMessage.h"

namespace kesra {

/// Asks for the online quiz's present question.
struct Msg10331 {
  static rt::Ref<MessageVO> createMsg() { return wire::message(10331, 0, 0); }
};

/// Answers it with option 1 or 2.
struct Msg10332 {
  static rt::Ref<MessageVO> createMsg(int answer) { return wire::message(10332, 0, 0, answer); }
};

/// Where the player stands in the quiz: the start of both replies.
struct QuizProgress : BasicVO {
  int sn = 0, playerID = 0, result = 0;
  double time = 0;  ///< The server's time of the last answer.
  int nums = 0;     ///< Questions done.
  int quesID = 0;

  QuizProgress() = default;
  explicit QuizProgress(DataStream& body) { wire::read(body, sn, playerID, result, wire::i64(time), nums, quesID); }
};

/// The present question. The quiz module passes it on under `NOTE`.
struct Msg20331 : QuizProgress {
  static constexpr char NOTE[] = "Msg20331";
  using QuizProgress::QuizProgress;
};

/// The outcome of an answer, likewise. Reading it adds its rewards to the character.
struct Msg20332 : QuizProgress {
  static constexpr char NOTE[] = "Msg20332";

  int awardNum = 0;
  std::vector<std::string> bonusList;  ///< The rewards' texts.

  explicit Msg20332(DataStream& body);
};

}  // namespace kesra
