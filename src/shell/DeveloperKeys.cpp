/*
 * Collects key codes from the stage and runs an action as soon as one of the known words stands in
 * the recent history. The display words work on the monitor and the model's counters, the fight
 * words on one field of the current scene.
 */
#include "shell/DeveloperKeys.h"

#include <fmt/format.h>

#include <algorithm>

#include "data/model/ModelLocator.h"
#include "runtime/core/Log.h"
#include "runtime/display/FrameRateMonitor.h"
#include "runtime/display/InputEvents.h"
#include "runtime/display/Stage.h"
#include "world/scene/SceneMapWin.h"
#include "world/scene/SceneUtils.h"

namespace kesra {
namespace {

// Must be at least the length of the longest word, now the 15 letters of AUTOFIGHTFINISH, or that
// word could never match.
constexpr std::size_t kKeyHistoryLength = 20;
constexpr int kEndlessAutoFight = -1;

// Leaves out the container itself: one holding a leaf and a box of two leaves gives 1 + (1 + 2) =
// 4.
int countDescendants(const rt::Container& container) {
  int count = 0;
  for (const auto& child : container.children()) {
    const auto inner = child.as<rt::Container>();
    count += 1 + (inner ? countDescendants(*inner) : 0);
  }
  return count;
}

// Does nothing while there is no game scene, and the wish is not kept for a later one.
void setAutoFight(int groups) {
  if (const auto scene = SceneUtils::gameSceneInstance()) scene->autoFightMonser = groups;
}

}  // namespace

void DeveloperKeys::onMade() { root_->stage()->on(rt::KeyDown, {this, &DeveloperKeys::onKey}); }

void DeveloperKeys::onKey(const rt::KeyEvent& event) {
  // A letter's key code is the code of its capital.
  static constexpr std::pair<std::string_view, void (DeveloperKeys::*)()> kWords[] = {
      {"SHOWFPS", &DeveloperKeys::showMonitor},
      {"HIDEFPS", &DeveloperKeys::hideMonitor},
      {"AUTOFIGHTSTART", &DeveloperKeys::startAutoFight},
      {"AUTOFIGHTFINISH", &DeveloperKeys::stopAutoFight},
  };
  history_.push_back(event.keyCode);
  if (history_.size() > kKeyHistoryLength) history_.pop_front();
  for (const auto& [word, action] : kWords) {
    if (std::ranges::search(history_, word).empty()) continue;
    // Without this the word would still be found at the next key press, and its action would run
    // again.
    history_.clear();
    return (this->*action)();
  }
}

void DeveloperKeys::showMonitor() {
  if (!monitor_) monitor_ = rt::make<rt::FrameRateMonitor>();
  monitor_->setVisible(true);
  root_->addChild(monitor_);
  for (const auto [key, count] : ModelLocator::getInstance()->countObj) {
    rt::log(fmt::format("{}:{}", key, rt::toText(count)));
  }
  rt::log(fmt::format("disCount:{}", countDescendants(*root_->stage())));
}

void DeveloperKeys::hideMonitor() {
  if (monitor_) monitor_->setVisible(false);
  ModelLocator::getInstance()->countObj.clear();
}

void DeveloperKeys::startAutoFight() { setAutoFight(kEndlessAutoFight); }

void DeveloperKeys::stopAutoFight() { setAutoFight(0); }

}  // namespace kesra
