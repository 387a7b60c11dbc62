/*
 * Forwards load requests unchanged as the body of a resource command.
 */
#include "modules/bag/model/BagProxy.h"

#include "data/model/ModelNote.h"

namespace kesra::bag {

void BagProxy::loadFiles(const rt::Value& requests) { sendCommand(ModelNote::RES_COMMAND, requests); }

}  // namespace kesra::bag
