/*
 * Passes loads on as a RES_COMMAND notification and requests to wire::send, both unchanged and
 * with nothing returned.
 */
#include "modules/equip/model/EquipProxy.h"

#include "data/model/ModelNote.h"
#include "mdata/WireMessage.h"

namespace kesra::equip {

void EquipProxy::loadRes(const rt::Value& requests) const { rt::sendNotification(ModelNote::RES_COMMAND, requests); }

void EquipProxy::transSocket(const rt::Ref<MessageVO>& message) const { wire::send(message); }

}  // namespace kesra::equip
