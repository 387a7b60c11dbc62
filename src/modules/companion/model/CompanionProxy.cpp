/*
 * Passes a list of load requests on as one command, unchanged and unchecked.
 */
#include "modules/companion/model/CompanionProxy.h"

#include "data/model/ModelNote.h"

namespace kesra::companion {

void CompanionProxy::loadFiles(const rt::Value& requests) { sendCommand(ModelNote::RES_COMMAND, requests); }

}  // namespace kesra::companion
