#pragma once

#include "runtime/core/Error.h"

/// What three modules do in a branch that they did not expect to reach. An error ends the running handler only.
namespace kesra::ErrorUtils {

/// The task module goes on.
inline void checkTaskError() {}
[[noreturn]] inline void checkDailyTaskError() { throw rt::Error("每日任务__发现错误"); }
[[noreturn]] inline void checkBonusResultError() { throw rt::Error("BonusResult,goods is null"); }
[[noreturn]] inline void checkRevealerError() { throw rt::Error("探宝__发现错误"); }

}  // namespace kesra::ErrorUtils
