/*
 * Sends a status request at an interval and spreads each reply over the registered buttons and the
 * character record. `startHeartDump` creates the timer on first use and restarts it afterwards,
 * `poll` sends through `send_`, and `heratDumpBack` takes the answer. The send handler must be set
 * before polling starts, because `poll` calls it without a check.
 */
#include "ui/utils/GameManager.h"

#include "data/model/ClientConfigVO.h"
#include "data/model/connect/HeartMessageVO.h"
#include "data/model/role/CMD_MSG_ROLE_DATA.h"
#include "data/utils/XMLHelper.h"
#include "engine/display/Button.h"
#include "runtime/core/App.h"
#include "runtime/core/Timer.h"
#include "runtime/host/Page.h"

namespace kesra {

rt::Ref<GameManager> GameManager::getInstance() { return &rt::instance<GameManager>(); }

void GameManager::reloadself() {
  if (rt::page::isAvailable()) rt::page::call("window.location.reload", {false});
}

void GameManager::start() {
  if (!idleTimer_) idleTimer_ = rt::every(1500ms, {this, [] {}});
}

void GameManager::setButtonListFlash(int heartType, const rt::Ref<Graph>& button) {
  // Buttons are held weakly; entries whose button is gone are swept out here, at the next
  // registration.
  std::erase_if(buttons_, [](const FlashingButton& entry) { return !entry.node; });
  buttons_.push_back({heartType, button});
}

void GameManager::heratDumpBack(const rt::Ref<MessageVO>& reply) {
  const auto heart = wire::reply<HeartMessageVO>(reply);
  for (const auto& [heartType, node] : buttons_) {
    const auto button = node.as<Button>();
    // The field carries a number: a `kVigour` reply of 3 makes the buttons of that type blink and
    // is stored below as `vigour` 3.
    if (button && heartType == heart.heartType) button->animation(heart.isInActive != 0);
  }
  const auto character = XMLHelper::getRoleData();
  if (!character) return;
  if (heart.heartType == HeartType::kVigourPurchases) character->vigourBuy = heart.isInActive;
  if (heart.heartType == HeartType::kVigour) character->vigour = heart.isInActive;
}

void GameManager::startHeartDump() {
  if (!pollTimer_) {
    const int interval = clientConfig()->refreshtime;
    if (interval <= 0) return;
    pollTimer_ = rt::make<rt::Timer>(rt::Millis(interval), rt::Callback<>{this, &GameManager::poll});
  }
  pollTimer_->start();
}

void GameManager::stopHeartDump() {
  if (pollTimer_) pollTimer_->stop();
}

void GameManager::poll() {
  const auto request = rt::make<HeartMessageSendVO>(HeartType::kVigour);
  request->toDataStream();
  send_(request);
}

}  // namespace kesra
