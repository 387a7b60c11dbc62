/*
 * Passes load requests on, unchanged, as a notification and keeps nothing of them.
 */
#include "modules/lineup/model/LineupProxy.h"

#include "data/model/ModelNote.h"
#include "runtime/mvc/Facade.h"

namespace kesra::lineup {

void LineupProxy::loadFiles(const rt::Value& requests) { rt::sendNotification(ModelNote::RES_COMMAND, requests); }

}  // namespace kesra::lineup
