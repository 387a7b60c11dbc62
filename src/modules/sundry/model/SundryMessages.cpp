/*
 * Builds the claim request from the player's own role id and a 64-bit activity id.
 */
#include "modules/sundry/model/SundryMessages.h"

#include "data/model/role/CMD_MSG_ROLE_DATA.h"

namespace kesra::sundry {

rt::Ref<MessageVO> M10151::create(double activityID) {
  return wire::message(kId, 0, role()->roleID(), wire::i64(activityID));
}

}  // namespace kesra::sundry
