/*
 * Sends the requests for what the character owns and reads the replies into the shared model
 * objects. Replies are read as streams, so fields must be taken in their exact order, skipped
 * bytes included. Some handlers ask for more: partner data leads to the food request, and an
 * account notice fetches again what it has made stale.
 */
#include "shell/main/Belongings.h"

#include <algorithm>

#include "data/model/VOHelper.h"
#include "data/model/equip/EquipData.h"
#include "data/model/goods/GoodsVO.h"
#include "data/model/menu/EatVO.h"
#include "data/model/partner/CompanionData.h"
#include "data/model/role/CMD_MSG_ROLE_DATA.h"
#include "data/model/role/FoodReply.h"
#include "data/utils/XMLHelper.h"
#include "engine/utils/ValtekDebug.h"
#include "mdata/MsgID.h"
#include "mdata/message/MessageVO10150.h"
#include "shell/main/MainMessages.h"

namespace kesra::main::Belongings {
namespace {

// The values of Msg30226::updataType, by what they make stale.
constexpr int kAccountUpdates[] = {1, 2, 4};
constexpr int kBagUpdates[] = {7, 10};
constexpr int kRechargeUpdate = 9;

}  // namespace

void requestBag(int serial, int characterID) { wire::send(kBagRequest, serial, characterID, wire::skip<4>); }

void requestPartners() { wire::send(MsgID::C2F2DBGetFormationMessage, 0, role()->roleID()); }

// Sends one message per partner, so an empty list asks for nothing.
void requestEquipment(const rt::Notification& note) {
  for (const auto& partner : note.body.unbox<PartnerList>()) {
    wire::send(kEquipmentRequest, 0, role()->roleID(), partner->id);
  }
}

void readBag(const rt::Notification& note) {
  ValtekDebug::log("20054--------------------");
  const auto bag = GoodsVO::getInstance();
  // The reply replaces the bag rather than adding to it; a count of 0 leaves it empty.
  bag->clear();

  DataStream& body = wire::body(note);
  std::uint32_t serial = 0, characterID = 0, type = 0, count = 0;
  wire::read(body, serial, characterID, type, count);
  ValtekDebug::log(serial, characterID, type, count);
  // Each call takes one item's bytes off the stream, so the loop must run exactly count times.
  for (; count > 0; --count) bag->addGoods(GoodsVO::readGoodDataVO(body));
}

void readCompanionData(const rt::Notification& note) {
  DataStream& body = wire::body(note);
  int characterID = 0, result = 0;
  wire::read(body, wire::skip<4>, characterID, result);
  const auto character = role();
  // The header is checked before the model is touched: a failed reply, or one for another
  // character, leaves the old partners in place.
  if (result != 0 || !character || characterID != character->roleID()) return;

  std::vector<int> skills;
  wire::read(body, wire::list(skills));
  std::ranges::sort(skills);
  const PartnerList partners = VOHelper::readExItemBaseVOList(body, characterID);
  wire::read(body, wire::skip<4>);

  CompanionData::roleSkillArr() = skills;
  CompanionData::setExItemBaseVOList(partners);
  // The character keeps its own copy of the list under the base type, and allGeneralLen has to be
  // set along with it.
  character->allGeneralArray = std::vector<rt::Ref<ItemBaseVO>>(partners.begin(), partners.end());
  character->allGeneralLen = static_cast<int>(partners.size());
  // An imageID of 0 means that no look is set, and the roleType stands in for it.
  const int look = character->imageID() != 0 ? character->imageID() : character->roleType();
  character->gangjinType = CompanionData::getGangjinIsShowStyle(look);
  wire::send(FoodReply::kRequest, 0, characterID);
}

void readEquipment(const rt::Notification& note) {
  DataStream& body = wire::body(note);
  int characterID = 0, result = 0;
  wire::read(body, wire::skip<4>, characterID, wire::skip<4>, result);
  if (result != 0 || !role()) return;

  double coolDownStart = 0, coolDownLength = 0;
  wire::read(body, wire::i64(coolDownStart), wire::i64(coolDownLength));
  // The reply may name someone other than the player's character. Its pieces are still read and
  // merged with the local tables, but neither the cool-down nor EquipData changes.
  const bool isOwn = characterID == role()->roleID();
  if (isOwn) {
    role()->equipCDstart = coolDownStart;
    role()->equipCDtime = coolDownLength;
  }
  const EquipList pieces = VOHelper::readEquipList(body, coolDownStart, coolDownLength);
  // The local data is merged in before the pieces are handed to EquipData.
  XMLHelper::mergeServerDataAndLocalData(*pieces);
  if (isOwn) EquipData::addCompanionEquipVO(pieces);
}

void readFirstFoods(const rt::Notification& note) {
  const auto feast = EatVO::getInstance();
  // The order of the two tests matters: without a character the exchange does not run, so a reply
  // that comes too early does not use up the first one.
  if (!role() || std::exchange(feast->foodFirst, true)) return;
  auto reply = wire::reply<FoodReply>(note);
  reply.store(/*showsPowerChange=*/false);
  feast->freeNum = reply.freeNum;
}

void readRechargeState(const rt::Notification& note) {
  const auto state = wire::reply<Msg20288>(note);
  const auto character = role();
  // The four values are stored together or not at all.
  if (state.result != 0 || !character) return;
  character->gold = state.goldCoin;
  character->vipExp = state.money;
  character->VIPlevel = state.vipLevel;
  character->vigourPOOL = state.huoliMax;
}

void onAccountChanged(const rt::Notification& note) {
  const auto notice = wire::reply<Msg30226>(note);
  // An updataType of 7 asks for the bag, 2 for the account and 9 for the recharge state. One such
  // as 3 matches no branch, yet the log line and the activity message below still follow.
  if (std::ranges::count(kAccountUpdates, notice.updataType)) {
    // The progress text is given only while there is no character yet; later refreshes pass an
    // empty one.
    requestAccount(role() ? "" : "服务器连接成功！获取角色数据...");
  } else if (std::ranges::count(kBagUpdates, notice.updataType)) {
    // The notice's own serial and role ID go into the request, so this works before the character
    // is there.
    requestBag(notice.sn, notice.roleID);
  } else if (notice.updataType == kRechargeUpdate) {
    wire::send(Msg10288::creatMsg());
  }
  ValtekDebug::log("get 30226            ");
  rt::sendNotification(ACTIVITY_SEND_MESSAGE, rt::make<MessageVO10150>());
}

}  // namespace kesra::main::Belongings
