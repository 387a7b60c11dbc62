/*
 * Derives the play time from the host clock on each frame and compares it with the table's times.
 * Warnings are looked up by whole second; once the total time is exceeded, a repeating timer takes
 * over the last warning's text.
 */
#include "shell/main/AntiAddiction.h"

#include <algorithm>
#include <cmath>

#include "data/model/MainType.h"
#include "data/model/vo/sheetvo/MessageSheets.h"
#include "data/utils/XMLHelper.h"
#include "engine/FZObj.h"
#include "runtime/core/App.h"
#include "runtime/core/Timer.h"
#include "runtime/host/Host.h"
#include "runtime/mvc/Notification.h"

namespace kesra::main {
namespace {

/// After a warning no other is given for this long.
constexpr double kQuietMs = 10000;

double wholeSeconds(double ms) { return std::trunc(ms / 1000); }

}  // namespace

void AntiAddiction::start(int playedSeconds) {
  if (playedSeconds == kExempt) return;
  const auto configs = XMLHelper::getAntiAddictionConfig();
  config_ = configs.empty() ? nullptr : configs.front();
  warnings_ = XMLHelper::getAntiAddiction_Broadcasting();
  // With 3600 seconds played and the clock at 5000 ms, the origin is -3595000; at clock 6000 the
  // play time is then 3601000 ms.
  originMs_ = rt::host().elapsedMs() - playedSeconds * 1000.0;

  const rt::Callback<> everyFrame{this, &AntiAddiction::check};
  // Taking the handler off first keeps a later start from running the check twice a frame.
  FZObj::getInstance()->removeFrameHandler(everyFrame);
  FZObj::getInstance()->addFrameHandler(everyFrame);
}

void AntiAddiction::check() {
  const double playedMs = rt::host().elapsedMs() - originMs_;
  warnAt(playedMs);
  if (config_ && playedMs > config_->Total_Time && !inFinalPhase_) beginFinalPhase();
}

// A warning for 3600000 ms is due from 3600000 to 3600999, which spans many frames; the quiet time
// lets it out once. Another warning that falls due within those ten seconds is passed over, not
// put off.
void AntiAddiction::warnAt(double playedMs) {
  const double now = rt::host().elapsedMs();
  if (now - lastWarningMs_ <= kQuietMs) return;
  const auto due = std::ranges::find(warnings_, wholeSeconds(playedMs),
                                     [](const auto& warning) { return wholeSeconds(warning->Broadcasting_Time); });
  if (due == warnings_.end()) return;
  lastWarningMs_ = now;
  rt::sendNotification(MainType::ANTI_ADDICTION_DATA, (*due)->Broadcasting);
}

void AntiAddiction::beginFinalPhase() {
  // Set before anything else, so that one timer at most is started, even after a later start.
  inFinalPhase_ = true;
  if (warnings_.empty()) return;
  const std::string text = warnings_.back()->Broadcasting;
  rt::every(rt::Millis(config_->Broadcasting_Interval),
            {this, [text] { rt::sendNotification(MainType::ANTI_ADDICTION_DATA, text); }});
}

}  // namespace kesra::main
