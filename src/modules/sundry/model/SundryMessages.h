#pragma once

#include <array>
#include <string>
#include <vector>

#include "data/model/goods/GoodDataVO.h"
#include "mdata/WireMessage.h"

namespace kesra::sundry {

/// The texts of a shop reply by result code; 1 is success and has none.
template <std::size_t N>
std::string resultText(const std::array<const char*, N>& texts, int code) {
  return code >= 0 && code < static_cast<int>(N) ? texts[static_cast<std::size_t>(code)] : "";
}

/// Buys an offer of the cycle shop or of the points shop.
struct M10339 {
  static constexpr int kId = 10339;
  static rt::Ref<MessageVO> create(int goodsID, int count = 1) { return wire::message(kId, 0, 0, goodsID, count); }
};

/// What a purchase left: the money, the stacks that changed and the credit points.
struct M20339 {
  static constexpr int kId = 20339;
  static constexpr int kSuccess = 1, kNoMoney = 5;
  static constexpr std::array msg{"",
                                  "购买成功",
                                  "角色不存在",
                                  "活动未开启",
                                  "物品不存在",
                                  "钱不足",
                                  "对不起今日可购买次数已满，该商品每日限购1次",
                                  "其它错误",
                                  "超过单次购买数量",
                                  "超过生涯购买次数"};

  int itemID = 0, num = 0, result = 0;
  double silver = 0, gold = 0, giftGold = 0;
  int bagNum = 0;
  std::vector<rt::Ref<GoodDataVO>> list;
  int jifenFudex = 0;

  static M20339 readData(DataStream& stream) { return wire::read<M20339>(stream); }
  void fields(auto& io) {
    io(wire::skip<8>, itemID, num, result, wire::i64(silver), wire::i64(gold), wire::i64(giftGold));
    io(bagNum, wire::repeat(list, bagNum), jifenFudex);
  }
};

}  // namespace kesra::sundry
