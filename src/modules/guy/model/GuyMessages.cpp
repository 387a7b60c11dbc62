/*
 * Applies what tavern replies carry to the character record while they are read. Each parse here
 * lets the base read the fields first, then writes only what the result allows.
 */
#include "modules/guy/model/GuyMessages.h"

#include "data/model/partner/CompanionData.h"
#include "data/model/role/CMD_MSG_ROLE_DATA.h"
#include "mdata/MessageFactory.h"

namespace kesra::guy {

// The character's total stays as it was: with 120 in the reply and 100 on the character,
// goldFavour becomes 20.
void MessageVO20216::parse(DataStream& body) {
  TavernReply::parse(body);
  if (result != 0) return;
  role()->giftGold = giftGold;
  // The list window adds the gain at the end of its show.
  goldFavour = goldFavourTotal - role()->goldFavour();
}

void MessageVO20217::parse(DataStream& body) {
  TavernReply::parse(body);
  // Result 4 also updates the drinks left and the favour list, but not giftGold, which that reply
  // doesn't bring.
  if (!startsBout()) return;
  role()->tavernNumRemain = tavernNumRemain;
  role()->favorbilityList = favorbilityList;
  if (result == 0) role()->giftGold = giftGold;
}

void MessageVO20218::parse(DataStream& body) {
  TavernReply::parse(body);
  if (result == 0) role()->giftGold = giftGold;
}

void MessageVO20219::parse(DataStream& body) {
  TavernReply::parse(body);
  if (result != 0) return;
  role()->goldFavour = goldFavour;
  // The partner is completed and given its owner before CompanionData receives it.
  exItemBaseVO->completeFromTemplate();
  exItemBaseVO->roleID = static_cast<int>(characterId);
  CompanionData::addExItemBaseVO(exItemBaseVO);
}

void registerReplies(std::string_view notification) {
  const auto factory = MessageFactory::getInstance();
  factory->registerMessageCallBack<MessageVO20215>(MessageVO20215::kId, notification);
  factory->registerMessageCallBack<MessageVO20216>(MessageVO20216::kId, notification);
  factory->registerMessageCallBack<MessageVO20217>(MessageVO20217::kId, notification);
  factory->registerMessageCallBack<MessageVO20218>(MessageVO20218::kId, notification);
  factory->registerMessageCallBack<MessageVO20219>(MessageVO20219::kId, notification);
}

}  // namespace kesra::guy
