/*
 * Offers text helpers, debug output and a way to defer work by one frame. A deferred task becomes
 * a listener object that keeps itself alive, runs on the next frame event and then lets go of
 * itself.
 */
#include "engine/utils/Utils.h"

#include <fmt/format.h>

#include <algorithm>

#include "runtime/core/App.h"
#include "runtime/core/Heap.h"
#include "runtime/core/Log.h"
#include "runtime/core/Text.h"
#include "runtime/display/Node.h"

namespace kesra {
namespace {

/// A task that waits, alive and with its owner, for the next frame.
class NextFrameTask : public rt::EventTarget {
 public:
  // The owner is read from the stored callback, as the parameter has been moved from; task_ must
  // therefore stay declared before owner_.
  explicit NextFrameTask(rt::Callback<> task) : task_(std::move(task)), owner_(task_.owner()) {}

 private:
  void onMade() override {
    rt::keep(this);
    on(rt::EnterFrame, {this, &NextFrameTask::run});
  }

  void run() {
    removeAllListeners();
    // Released before the call, so a task that throws does not leave this object kept.
    rt::release(this);
    task_();
  }

  rt::Callback<> task_;
  rt::Ref<rt::Object> owner_;
};

}  // namespace

std::string Utils::trimSpaces(std::string_view text) { return std::string(rt::text::trimmed(text)); }

std::string Utils::formatNumber(double number) {
  std::string text = rt::toText(number);
  // Start of the last run of digits, past a minus sign; with nothing but digits, npos + 1 wraps to
  // 0.
  const std::size_t firstDigit = text.find_last_not_of("0123456789") + 1;
  // Works from the right, so an insertion does not shift the positions still to come: -1234567
  // becomes -1234,567 and then -1,234,567.
  for (std::size_t groupEnd = text.size(); groupEnd > firstDigit + 3; groupEnd -= 3) text.insert(groupEnd - 3, ",");
  return text;
}

bool Utils::stringContains(std::string_view text, const std::vector<std::string>& parts) {
  return std::ranges::any_of(parts, [text](const std::string& part) { return rt::text::contains(text, part); });
}

void Utils::removeFromParent(const rt::Ref<rt::Node>& node) {
  if (node) node->detach();
}

void Utils::log(const rt::ValueList& values) { rt::log(rt::toText(values)); }

void Utils::onNextFrame(rt::Callback<> task) { rt::make<NextFrameTask>(std::move(task)); }

void Utils::logMemory() {
  for (const auto& [type, count] : rt::App::current().heap().census()) rt::log(fmt::format("{:7} {}", count, type));
}

void Utils::garbageCollect() {
  // The loop frees at the end of every turn; doing so here would pull objects from under the running handler.
  rt::post([] {
    int total = 0;
    for (const auto& [type, count] : rt::App::current().heap().census()) total += count;
    rt::log(fmt::format("{} live objects", total));
  });
}

}  // namespace kesra
