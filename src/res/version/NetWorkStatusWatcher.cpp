/*
 * Pauses both download managers and the registered watchers when the network state leaves normal,
 * then asks the player whether to go on. onNetState opens the dialog and onAnswer settles it by
 * resuming or quitting. `needPause` and the managers' pause flags change together in setPaused.
 */
#include "res/version/NetWorkStatusWatcher.h"

#include <utility>

#include "res/native/ValtekANEManager.h"
#include "res/version/FilesVersionSyncManager.h"
#include "res/version/LevelFileManager.h"
#include "runtime/core/App.h"
#include "runtime/host/Host.h"

namespace kesra {

rt::Ref<NetWorkStatusWatcher> NetWorkStatusWatcher::getInstance() { return &rt::instance<NetWorkStatusWatcher>(); }

void NetWorkStatusWatcher::start(const rt::Ref<rt::EventTarget>& nativeAnswers) {
  nativeAnswers->on(GET_NET_STATE_CHANGE, {this, &NetWorkStatusWatcher::onNetState});
}

void NetWorkStatusWatcher::add(const rt::Ref<INetWatcher>& watcher) {
  if (watcher) watchers_.push_back(watcher);
}

void NetWorkStatusWatcher::remove(const rt::Ref<INetWatcher>& watcher) { std::erase(watchers_, watcher); }

void NetWorkStatusWatcher::onNetState(const rt::DataEvent& event) {
  CURRENT_NET_STATE = rt::toInt(event.data);
  setPaused(CURRENT_NET_STATE != kNormal);
  if (!needPause) return;
  // Walks a copy, so that a watcher may add or remove watchers while it is being told.
  for (const auto& watcher : std::vector(watchers_)) watcher->pause();
  // Another change while the dialog is open pauses the watchers again but opens no second dialog.
  if (std::exchange(isAlertShowing_, true)) return;
  ValtekANEManager::getInstance()->showAlert({this, &NetWorkStatusWatcher::onAnswer}, "网络环境变化",
                                             "您的网络状态发生了变化，是否继续游戏");
}

void NetWorkStatusWatcher::onAnswer(const std::string& level) {
  isAlertShowing_ = false;
  const int answer = rt::toInt(level);
  // Watchers hear the answer before the pause is lifted, so `needPause` still has its former value
  // here.
  for (const auto& watcher : std::vector(watchers_)) watcher->action(answer);
  if (answer == ValtekANEManager::kConfirmed) setPaused(false);
  // Confirming in state 0 goes on; confirming in state -1 still quits.
  if (answer != ValtekANEManager::kConfirmed || CURRENT_NET_STATE < 0) rt::host().quit();
}

void NetWorkStatusWatcher::setPaused(bool paused) {
  needPause = paused;
  LevelFileManager::getInstance()->setIsPause(paused);
  FilesVersionSyncManager::getInstance()->setIsPause(paused);
  if (!paused) emit(Resumed);
}

}  // namespace kesra
