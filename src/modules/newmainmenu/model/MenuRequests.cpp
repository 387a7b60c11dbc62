/*
 * Serialises a menu request and hands it to the send command as a notification.
 */
#include "modules/newmainmenu/model/MenuRequests.h"

#include <fmt/core.h>

#include "mdata/Wire.h"
#include "modules/newmainmenu/model/MenuNote.h"
#include "runtime/mvc/Notification.h"

namespace kesra::newmainmenu {

void MenuRequest::toDataStream() {
  // Drops the bytes of an earlier call, which would otherwise stay ahead of the new ones.
  contentData.Clear();
  wire::write(contentData, 0, subject_);
}

// Serialises afresh, so a subject changed by a setter goes out.
const DataStream& MenuRequest::outgoingBody() {
  toDataStream();
  return contentData;
}

std::string MenuRequest::toString() const {
  return fmt::format("===>> send {}:messageID={}, {}={}", name_, messageID, subjectName_, subject_);
}

void sendRequest(const rt::Ref<MessageVO>& request) { rt::sendNotification(MenuNote::SEND_MESSAGE, request); }

}  // namespace kesra::newmainmenu
