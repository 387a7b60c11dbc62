/*
 * Reads both replies through one shared template, sends the two requests, and carries the changed
 * goods of a reply into the bag.
 */
#include "modules/treasure/model/TreasureMessages.h"

#include "data/model/goods/GoodsVO.h"

namespace kesra::treasure {
namespace {

template <class Reply>
void readWhole(DataStream& stream, Reply& reply) {
  wire::read(stream, reply);
  for (const auto& goods : reply.changGoodsList) goods->sellBoolean = goods->sellWhere = 0;
}

}  // namespace

void Msg20306::readMsg20306(DataStream& stream) { readWhole(stream, *this); }

void Msg20305::readMsg20305(DataStream& stream) { readWhole(stream, *this); }

void sendPutOn(int partnerID, int slotID, int itemID) { wire::send(kPutOnRequest, 0, 0, partnerID, slotID, itemID); }

void sendCompound(int partnerID, int slotID, int compoundRow) {
  // A bag treasure has no slot, so with partner 0 the slot goes out as 0 whatever the caller
  // passed: partner 0 with slot 5 is sent as 0 and 0.
  wire::send(kCompoundRequest, 0, 0, partnerID, partnerID == 0 ? 0 : slotID, compoundRow);
}

void applyChangedGoods(const std::vector<rt::Ref<GoodDataVO>>& goods) {
  const auto bag = GoodsVO::getInstance();
  for (const auto& entry : goods) {
    if (entry->maxNum == 0) {
      bag->removeGoods(entry->id, 0);
    } else {
      bag->addGoods(entry);
    }
  }
}

}  // namespace kesra::treasure
