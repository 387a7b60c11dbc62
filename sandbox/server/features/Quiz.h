#pragma once

#include <cstdint>

namespace sandbox {

/// The day's online quiz: `player.state<Quiz>()`. It is over unless a test starts it, so that the menu's quiz button
/// stays folded away.
struct Quiz {
  static constexpr int kQuestions = 5;

  int done = kQuestions;
  std::int64_t lastAnswer = 0;  ///< Server milliseconds; 0 before the first answer.

  int result() const { return done >= kQuestions ? 1 : 0; }
  int question() const { return done % kQuestions + 1; }
};

}  // namespace sandbox
