#pragma once

#include "mdata/WireMessage.h"

namespace kesra {

/// Body: an activity request, which the activity module sends on to the server.
inline constexpr char ACTIVITY_SEND_MESSAGE[] = "ActivitySendMessage";

/// Asks for the activity list of one group.
struct MessageVO10150 : wire::MessageRecord<MessageVO10150, 10150> {
  int characterId = 0, groudId = 0;
  void fields(auto& io) { io(0, characterId, groudId); }
};

}  // namespace kesra
