#pragma once

#include <limits>
#include <vector>

#include "data/model/vo/sheetvo/SheetsFwd.h"
#include "runtime/core/Object.h"

namespace kesra::main {

/// Counts the play time and sends the table's warnings to the chat: each at its time, and past the total time the last
/// one over and over. It never ends the game.
class AntiAddiction : public rt::Object {
 public:
  /// The play time of a character to whom the rules do not apply.
  static constexpr int kExempt = -1;

  /// A later start only sets the count anew.
  void start(int playedSeconds);

 private:
  void check();
  void warnAt(double playedMs);
  void beginFinalPhase();

  rt::Ref<AntiAddictionConfigVO> config_;
  std::vector<rt::Ref<AntiAddiction_BroadcastingVO>> warnings_;
  /// The clock at which the play time would have been 0.
  double originMs_ = 0;
  double lastWarningMs_ = -std::numeric_limits<double>::infinity();
  bool inFinalPhase_ = false;
};

}  // namespace kesra::main
