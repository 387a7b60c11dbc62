/*
 * Packs the name as typed into request 10015, as text sized by kNameUnits.
 */
#include "modules/friends/model/FriendsMessages.h"

#include "mdata/WireMessage.h"

namespace kesra::friends {

rt::Ref<MessageVO> Msg10015::createMsg(std::string_view name) {
  return wire::message(kId, 0, 0, wire::text<kNameUnits>(std::string(name)));
}

}  // namespace kesra::friends
