#include "mdata/Message.h"

#include <algorithm>

#include "mdata/SwapProxy.h"
#include "runtime/mvc/Facade.h"

namespace kesra {

void Message::send(const rt::Ref<MessageVO>& record, ReplyCallback callback, rt::Value extra) {
  if (callback) {
    record->reserves = nextSequence_;
    nextSequence_ = nextSequence_ == kLastSequence ? kFirstSequence : nextSequence_ + 1;
    pending_[record->reserves] = {callback, std::move(extra), callback.owner()};
  }
  rt::facade().retrieveProxy<SwapProxy>()->sendDataHandler(*record);
}

void Message::sendAndListener(const rt::Ref<MessageVO>& record, int listenedID, Listener listener, bool cache) {
  if (cache && serverBackCache.has(record)) return listener(serverBackCache.getData(record));
  send(record);
  add(listenedID, {listener, true, listener.owner(), cache ? record : nullptr});
}

void Message::addListener(int messageID, Listener listener) { add(messageID, {std::move(listener)}); }

void Message::add(int messageID, Entry entry) {
  auto& entries = listeners_[messageID];
  if (!entries) entries = std::make_shared<Entries>();
  entries->push_back(std::make_shared<Entry>(std::move(entry)));
}

template <class Matches>
void Message::removeIf(int messageID, Matches matches) {
  const auto found = listeners_.find(messageID);
  if (found == listeners_.end()) return;
  std::erase_if(*found->second, [&](const auto& entry) { return matches(*entry); });
  if (found->second->empty()) listeners_.erase(found);
}

void Message::removeListener(int messageID, const Listener& listener) {
  removeIf(messageID, [&](const Entry& entry) { return !entry.oneShot && entry.listener == listener; });
}

std::vector<int> Message::listenedIds() const {
  std::vector<int> ids;
  for (const auto& [id, entries] : listeners_) ids.push_back(id);
  return ids;
}

void Message::serverInfoBack(const rt::Ref<MessageVO>& message) {
  answerCallback(message);
  removeIf(message->messageID, [](const Entry& entry) { return !entry.oneShot && !entry.listener; });
  const auto found = listeners_.find(message->messageID);
  if (found == listeners_.end()) return;
  const std::shared_ptr<Entries> entries = found->second;
  callListeners(*entries, message);
  messageCache.add(message);
}

void Message::answerCallback(const rt::Ref<MessageVO>& message) {
  if (const auto answered = pending_.extract(message->reserves))
    answered.mapped().callback(message, answered.mapped().extra);
}

// The walk is by position while the list changes: whoever moves up into the place of a removed listener misses this
// message. Modules rely on that to keep a standing listener from seeing the reply that a one-shot listener took.
void Message::callListeners(const Entries& entries, const rt::Ref<MessageVO>& message) {
  bool taken = false;
  for (std::size_t position = 0; position < entries.size(); ++position) {
    const std::shared_ptr<Entry> entry = entries[position];
    if (!entry->oneShot) {
      entry->listener(message);
    } else if (!taken && entry == *std::ranges::find_if(entries, &Entry::oneShot)) {
      taken = true;
      callOneShot(*entry, message);
    }
  }
}

void Message::callOneShot(const Entry& entry, const rt::Ref<MessageVO>& message) {
  const auto leave = [&, id = message->messageID] {
    removeIf(id, [&](const Entry& other) { return &other == &entry; });
  };
  if (entry.cachedRequest) serverBackCache.setData(entry.cachedRequest, message);
  try {
    entry.listener(message);
  } catch (...) {
    // Were it to stay, it would take the replies of all who wait behind it. Were the reply kept, every equal request
    // would fail on it from now on.
    if (entry.cachedRequest) serverBackCache.setData(entry.cachedRequest);
    leave();
    throw;
  }
  leave();
}

}  // namespace kesra
