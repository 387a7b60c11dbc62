#pragma once

#include <map>
#include <memory>
#include <vector>

#include "mdata/MessageCache.h"
#include "mdata/ServerBackCache.h"
#include "runtime/core/Callback.h"
#include "runtime/core/Value.h"

namespace kesra {

/// The service behind `Core::msg()`: requests with a callback, and listeners by message id.
/// A callback or one-shot listener keeps its owner alive while it waits; a standing listener does not.
class Message : public rt::Object {
 public:
  using Listener = rt::Callback<void(const rt::Ref<MessageVO>&)>;
  using ReplyCallback = rt::Callback<void(const rt::Ref<MessageVO>&, const rt::Value& extra)>;

  static constexpr int kFirstSequence = 10000;
  static constexpr int kLastSequence = 65535;

  /// With a callback, the record gets the next sequence and the reply that echoes it is handed over once.
  void send(const rt::Ref<MessageVO>& record, ReplyCallback callback = {}, rt::Value extra = {});

  /// Hands the next message of `listenedID` to `listener` once, whichever request it answers. With `cache`, the reply
  /// is stored, and an identical request is answered from the store before this returns, without being sent.
  void sendAndListener(const rt::Ref<MessageVO>& record, int listenedID, Listener listener, bool cache = false);

  /// A listener that is added twice is called twice.
  void addListener(int messageID, Listener listener);
  void removeListener(int messageID, const Listener& listener);
  /// Drops all the id's listeners, the one-shot ones too.
  void removeListener(int messageID) { listeners_.erase(messageID); }
  std::vector<int> listenedIds() const;

  /// Takes every received message, after the notifications have had it.
  void serverInfoBack(const rt::Ref<MessageVO>& message);

  MessageCache messageCache;
  ServerBackCache serverBackCache;

 private:
  struct Pending {
    ReplyCallback callback;
    rt::Value extra;
    rt::Ref<rt::Object> owner;
  };
  struct Entry {
    Listener listener;
    bool oneShot = false;
    rt::Ref<rt::Object> owner;
    /// The request that the reply is to be stored under, if any.
    rt::Ref<MessageVO> cachedRequest;
  };
  using Entries = std::vector<std::shared_ptr<Entry>>;

  void add(int messageID, Entry entry);
  template <class Matches>
  void removeIf(int messageID, Matches matches);
  void answerCallback(const rt::Ref<MessageVO>& message);
  void callListeners(const Entries& entries, const rt::Ref<MessageVO>& message);
  void callOneShot(const Entry& entry, const rt::Ref<MessageVO>& message);

  int nextSequence_ = kFirstSequence;
  std::map<int, Pending> pending_;
  /// Shared with a pass over them, which goes on with the old list when the id gets a new one.
  std::map<int, std::shared_ptr<Entries>> listeners_;
};

}  // namespace kesra
