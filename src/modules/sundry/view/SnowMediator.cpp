/*
 * Trades the bag's snow items for gift packs: a notification starts onExchange, which reads the
 * price from the exchange sheet, checks the bag and sends the request, and onExchanged applies the
 * reply. The four counters carry the figures from request to reply and are zeroed on each way out.
 */
#include "modules/sundry/view/SnowMediator.h"

#include "data/model/goods/GoodsVO.h"
#include "data/model/role/CMD_MSG_ROLE_DATA.h"
#include "data/utils/XMLHelper.h"
#include "mdata/Core.h"
#include "modules/sundry/model/SundryMessages.h"
#include "modules/sundry/view/SundryWin.h"
#include "ui/utils/InfoText.h"

namespace kesra::sundry {

SnowMediator::SnowMediator(const rt::Ref<SundryWin>& window) : Mediator(NAME, window) {
  listen(SHOW_SNOW_INIT, {this, [this](const rt::Notification&) { onExchange(); }});
}

void SnowMediator::onExchange() {
  clear();
  // If several rows match, the last one wins; without a match the counters stay at the zeros that
  // clear() set.
  for (const rt::Value& row : XMLHelper::getDataByExactKey("ItemSystem_ExchangeTemp", {"Exchange_Type", "Activty_ID"},
                                                           {kSnowExchangeType, kSnowActivity})) {
    needed_ = rt::toInt(row["UseItems1_Count"]);
    snowItem_ = rt::toInt(row["Use_Items1"]);
    rowID_ = rt::toInt(row["id"]);
  }
  owned_ = GoodsVO::getInstance()->numberById(snowItem_);
  if (owned_ < needed_) {
    DisplayHelper::showInfoTxt("兑换失败！背包内的雪糕不足！");
    return clear();
  }
  Core::msg().sendAndListener(M10352::create(role()->generalID(), rowID_), M20352::kId,
                              {this, &SnowMediator::onExchanged});
}

void SnowMediator::onExchanged(const rt::Ref<MessageVO>& received) {
  const M20352 reply = M20352::readData(wire::body(received));
  if (reply.result != M20352::kSuccess) {
    clear();
    if (const std::string text = resultText(M20352::msg, reply.result); !text.empty()) {
      DisplayHelper::showInfoTxt(text);
    }
    return;
  }
  // A stack that comes back with a maxNum of 0 or less is used up and leaves the bag by its id;
  // others are stored with their new state.
  for (const auto& stack : reply.list) {
    stack->maxNum <= 0 ? GoodsVO::getInstance()->removeGoods(stack->id, 0) : GoodsVO::getInstance()->addGoods(stack);
  }
  // The counts come from the bag before the exchange: the server trades every whole pack that it makes.
  const int packs = needed_ > 0 ? owned_ / needed_ : 0;
  // With 17 items owned and 5 needed, packs is 3 and the text tells of 15 items used.
  DisplayHelper::showInfoTxt("兑换成功!您消耗:" + std::to_string(packs * needed_) + "个雪糕获得" +
                             std::to_string(packs) + "个韦德礼包！");
  clear();
}

void SnowMediator::clear() { owned_ = needed_ = snowItem_ = rowID_ = 0; }

}  // namespace kesra::sundry
