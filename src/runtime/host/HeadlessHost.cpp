/*
 * Answers queued dialogs, draws repeatable random numbers and keeps a bounded log.
 */
#include "runtime/host/HeadlessHost.h"

namespace rt {

void HeadlessHost::answerDialog(bool confirmed) {
  if (dialogs.empty()) throw Error("no native dialog is shown");
  // Copied out first, since popping destroys the dialog, and popped before the call, so that the
  // callback finds the next dialog in front.
  const auto onAnswer = dialogs.front().onAnswer;
  dialogs.pop_front();
  onAnswer(confirmed);
}

double HeadlessHost::random() {
  // SplitMix64: the same run on every machine.
  std::uint64_t bits = seed += 0x9E3779B97F4A7C15;
  bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9;
  bits = (bits ^ bits >> 27) * 0x94D049BB133111EB;
  // The top 53 bits times 2^-53 fit a double exactly, so the result stays below 1.
  return static_cast<double>((bits ^ bits >> 31) >> 11) * 0x1p-53;
}

void HeadlessHost::log(Severity, std::string_view line) {
  constexpr std::size_t kMostLines = 20'000;
  if (logLines.size() == kMostLines) logLines.erase(logLines.begin(), logLines.begin() + kMostLines / 2);
  logLines.emplace_back(line);
}

}  // namespace rt
