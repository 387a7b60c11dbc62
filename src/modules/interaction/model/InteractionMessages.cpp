/*
 * Builds the module's requests with wire::message; Msg10221 carries one role id, and PlayerRequest
 * its own id followed by the target's.
 */
#include "modules/interaction/model/InteractionMessages.h"

#include "mdata/WireMessage.h"

namespace kesra::interaction {

rt::Ref<MessageVO> Msg10221::createMsg(int roleId) { return wire::message(kId, 0, roleId); }

template <int Id>
rt::Ref<MessageVO> PlayerRequest<Id>::createMsg(int ownId, int targetId) {
  return wire::message(Id, 0, ownId, targetId);
}

// The template's body is visible only here, so each message number in use needs its own
// instantiation, or its callers fail to link.
template struct PlayerRequest<10014>;
template struct PlayerRequest<10016>;
template struct PlayerRequest<10017>;
template struct PlayerRequest<10019>;
template struct PlayerRequest<10232>;
template struct PlayerRequest<10098>;

}  // namespace kesra::interaction
