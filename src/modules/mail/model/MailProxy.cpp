/*
 * Wraps each argument unchanged in one command, one for load requests and another for server
 * messages, and returns nothing.
 */
#include "modules/mail/model/MailProxy.h"

#include "data/model/ModelNote.h"
#include "mdata/SwapNoteStr.h"

namespace kesra::mail {

void MailProxy::sendRes(const rt::Value& request) { sendCommand(ModelNote::RES_COMMAND, request); }

void MailProxy::sendToServer(const rt::Value& message) { sendCommand(SwapNoteStr::SWAP_SEND_COMMAND, message); }

}  // namespace kesra::mail
