/*
 * Logs each task request and then hands it to the wire layer to send.
 */
#include "modules/task/model/TaskProxy.h"

#include "engine/utils/ValtekDebug.h"
#include "mdata/WireMessage.h"

namespace kesra::task {

void TaskProxy::sendSocketData(const rt::Ref<MessageVO>& message) {
  ValtekDebug::log("发送任务消息");
  wire::send(message);
}

}  // namespace kesra::task
