/*
 * Keeps the latest messages in one list per id, oldest first.
 */
#include "mdata/MessageCache.h"

namespace kesra {

void MessageCache::add(const rt::Ref<MessageVO>& message) {
  auto& kept = messages_[message->messageID];
  kept.push_back(message);
  // The 17th message for an id pushes out its oldest.
  if (kept.size() > kMostPerId) kept.erase(kept.begin());
}

std::vector<rt::Ref<MessageVO>> MessageCache::getMessage(int messageID) const {
  return has(messageID) ? messages_.at(messageID) : std::vector<rt::Ref<MessageVO>>();
}

void MessageCache::removeByVO(const rt::Ref<MessageVO>& message) {
  const auto found = messages_.find(message->messageID);
  if (found == messages_.end()) return;
  std::erase(found->second, message);
  // An emptied list must go, since has() only looks for the id.
  if (found->second.empty()) messages_.erase(found);
}

}  // namespace kesra
