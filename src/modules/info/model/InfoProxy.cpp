/*
 * Forwards the module's outgoing messages and load requests as command notifications, handing on
 * each body as it came.
 */
#include "modules/info/model/InfoProxy.h"

#include "data/model/ModelNote.h"
#include "mdata/SwapNoteStr.h"

namespace kesra::info {

void InfoProxy::sendDataToServer(const rt::Value& message) { sendCommand(SwapNoteStr::SWAP_SEND_COMMAND, message); }

void InfoProxy::loadFileRes(const rt::Value& request) { sendCommand(ModelNote::RES_COMMAND, request); }

}  // namespace kesra::info
