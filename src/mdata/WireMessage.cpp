/*
 * Passes outgoing messages on as notifications and hands out the bodies of received ones.
 */
#include "mdata/WireMessage.h"

#include "mdata/SwapNoteStr.h"

namespace kesra::wire {

void send(const rt::Ref<MessageVO>& record) { rt::sendNotification(SwapNoteStr::SWAP_SEND_COMMAND, record); }

DataStream& body(const rt::Ref<MessageVO>& received) {
  // Without the rewind, a second reader would start where the first stopped.
  received->contentData.setPosition(0);
  return received->contentData;
}

DataStream& body(const rt::Notification& notification) { return body(notification.body.cast<MessageVO>()); }

}  // namespace kesra::wire
