#pragma once

#include <map>
#include <vector>

#include "mdata/MessageVO.h"

namespace kesra {

/// The latest messages that reached a listener of `Core::msg()`, by id.
class MessageCache {
 public:
  /// Some ids are polled for as long as the game runs, so the oldest make way.
  static constexpr std::size_t kMostPerId = 16;

  void add(const rt::Ref<MessageVO>& message);
  /// Oldest first; empty when there are none.
  std::vector<rt::Ref<MessageVO>> getMessage(int messageID) const;
  bool has(int messageID) const { return messages_.contains(messageID); }
  void removeByID(int messageID) { messages_.erase(messageID); }
  void removeByVO(const rt::Ref<MessageVO>& message);
  /// The follow flags stay.
  void clean() { messages_.clear(); }

  void addFollow(int messageID, bool follow = true) { follows_[messageID] = follow; }
  bool hasFollow(int messageID) const { return follows_.contains(messageID) && follows_.at(messageID); }

 private:
  std::map<int, std::vector<rt::Ref<MessageVO>>> messages_;
  std::map<int, bool> follows_;
};

}  // namespace kesra
