/*
 * Passes load requests to the queue in list order and sends what the queue reports as
 * notifications.
 */
#include "res/loading/ResProxy.h"

#include <utility>

namespace kesra {

ResProxy::ResProxy() : Proxy(NAME) {
  queue_->setSendNotification([](const std::string& name, const rt::Value& body) { rt::sendNotification(name, body); });
}

void ResProxy::loadResList(const std::vector<rt::Ref<ResVO>>& requests) {
  for (const auto& request : requests) queue_->load(request);
}

void ResProxy::clearHandler() {
  // The member is emptied first, so a second call does nothing.
  if (const auto queue = std::exchange(queue_, nullptr)) queue->dispose();
}

}  // namespace kesra
