#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "mdata/MessageVO.h"

namespace kesra {

/// A parsed record and the notification that is to carry it.
struct NoteVO {
  std::string noteName;
  rt::Ref<MessageVO> m;
};

/// The message ids that arrive as a parsed record under a notification of their own, in place of the raw message
/// under "swap_socket_str_" + id.
class MessageFactory : public rt::Object {
 public:
  using MakeRecord = rt::Ref<MessageVO> (*)();

  static rt::Ref<MessageFactory> getInstance();

  /// A later registration for an id replaces the earlier.
  template <class Record>
  void registerMessageCallBack(int messageID, std::string_view noteName) {
    registerMessageCallBack(
        messageID, []() -> rt::Ref<MessageVO> { return rt::make<Record>(); }, noteName);
  }
  void registerMessageCallBack(int messageID, MakeRecord makeRecord, std::string_view noteName);

  /// Lets a new record parse the body; nothing when the id is not registered. The record keeps its own id and sequence.
  std::optional<NoteVO> messgaeBackExcute(MessageVO& received) const;

  std::vector<int> registeredIds() const;

 private:
  struct Registration {
    MakeRecord makeRecord;
    std::string noteName;
  };

  std::map<int, Registration> registrations_;
};

}  // namespace kesra
