#pragma once

#include <array>
#include <string>
#include <vector>

#include "data/model/activity/ActivityMessages.h"
#include "data/model/goods/GoodDataVO.h"
#include "data/model/reward/BonusResult.h"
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

/// Asks a counter of the day: type 6 is the credit draws made today. Other modules ask other types.
struct M10289 {
  static constexpr int kId = 10289;
  static constexpr int kCreditDraws = 6;
  static rt::Ref<MessageVO> create(int generalID, int type) { return wire::message(kId, 0, generalID, type); }
};

struct M20289 {
  static constexpr int kId = 20289;
  int type = 0, DexNum = 0;
  static M20289 readData(DataStream& stream) { return wire::read<M20289>(stream); }
  void fields(auto& io) { io(wire::skip<8>, type, DexNum); }
};

/// A credit draw at a special chance.
struct M10350 {
  static constexpr int kId = 10350;
  static rt::Ref<MessageVO> create(int generalID, int value) { return wire::message(kId, 0, generalID, value); }
};

struct M20350 {
  static constexpr int kId = 20350;
  static constexpr std::array msg{"成功", "角色不存在", "祝福值不够", "货币不足", "其他错误"};

  int result = 0, nowZhuFU = 0;
  double nowJifenFU = 0;
  int Obj = 0, shuliang = 0;
  BonusList goodList;

  static M20350 readData(DataStream& stream) { return wire::read<M20350>(stream); }
  void fields(auto& io) {
    io(wire::skip<8>, result, nowZhuFU, wire::i64(nowJifenFU), Obj, shuliang, wire::repeat(goodList, shuliang));
  }
};

/// Asks how often the player has used each exchange row.
struct M10340 {
  static constexpr int kId = 10340;
  static rt::Ref<MessageVO> create(int generalID) { return wire::message(kId, 0, generalID); }
};

struct M20340 {
  static constexpr int kId = 20340;
  struct Use {
    int id = 0, num = 0;
    void fields(auto& io) { io(id, num); }
  };
  std::vector<Use> listArr;

  static M20340 readData(DataStream& stream) { return wire::read<M20340>(stream); }
  void fields(auto& io) { io(wire::skip<8>, wire::list(listArr)); }
};

/// Exchanges once by a row of the exchange table.
struct M10341 {
  static constexpr int kId = 10341;
  static rt::Ref<MessageVO> create(int generalID, int rowID) { return wire::message(kId, 0, generalID, rowID); }
};

struct M20341 {
  static constexpr int kId = 20341;
  static constexpr int kSuccess = 1;
  static constexpr std::array msg{"", "成功", "角色不存在", "兑换物品不足", "兑换记录不存在", "活动未开启", "超过次数"};

  int itemID = 0, result = 0, num = 0;
  std::vector<rt::Ref<GoodDataVO>> list;
  double shayin = 0, gold = 0, giftGold = 0;

  static M20341 readData(DataStream& stream) { return wire::read<M20341>(stream); }
  void fields(auto& io) {
    io(wire::skip<8>, itemID, result, num, wire::repeat(list, num));
    io(wire::i64(shayin), wire::i64(gold), wire::i64(giftGold));
  }
};

/// Trades the snow items of the bag for gift packs.
struct M10352 {
  static constexpr int kId = 10352;
  static rt::Ref<MessageVO> create(int generalID, int rowID) { return wire::message(kId, 0, generalID, rowID); }
};

struct M20352 {
  static constexpr int kId = 20352;
  static constexpr int kSuccess = 1;
  static constexpr std::array msg{"", "成功", "角色不存在", "兑换物品不足", "兑换记录不存在", "活动未开启", "超过次数"};

  int itemID = 0, result = 0, num = 0;
  std::vector<rt::Ref<GoodDataVO>> list;
  double silver = 0, gold = 0, giftGold = 0;

  static M20352 readData(DataStream& stream) { return wire::read<M20352>(stream); }
  void fields(auto& io) {
    io(wire::skip<8>, itemID, result, num, wire::repeat(list, num));
    io(wire::i64(silver), wire::i64(gold), wire::i64(giftGold));
  }
};

/// Asks for the activities of a group with their claim states.
struct M10150 {
  static constexpr int kId = 10150;
  static rt::Ref<MessageVO> create(int characterID, int groupID) { return wire::message(kId, 0, characterID, groupID); }
};

/// Claims one activity for the character.
struct M10151 {
  static constexpr int kId = 10151;
  static rt::Ref<MessageVO> create(double activityID);
};

/// The activities of a group; the group stays empty unless the result is 0.
struct M20150 {
  static constexpr int kId = 20150;
  int result = 0;
  rt::Ref<ActivityGroupVO> activityGroupVO = rt::make<ActivityGroupVO>();

  static M20150 readData(DataStream& stream) { return wire::read<M20150>(stream); }
  void fields(auto& io) {
    io(wire::skip<8>, result, wire::skip<8>);
    if (result == 0) io(*activityGroupVO);
  }
};

/// Recruits the partner of an offer.
struct M10362 {
  static constexpr int kId = 10362;
  static rt::Ref<MessageVO> create(int roleID, double partnerID) {
    return wire::message(kId, 0, roleID, wire::i64(partnerID));
  }
};

struct M20362 {
  static constexpr int kId = 20362;
  static constexpr int kUnmet = 2;
  static constexpr std::array msg{"", "角色不存在", "条件不足", "", "其他错误"};

  int result = 0, huoID = 0;
  double yinNum = 0, jinNum = 0, liNum = 0, haoNum = 0, cehngNum = 0;
  int count = 0;
  BonusList List;

  static M20362 readData(DataStream& stream) { return wire::read<M20362>(stream); }
  void fields(auto& io) {
    io(wire::skip<8>, result, huoID, wire::i64(yinNum), wire::i64(jinNum), wire::i64(liNum), wire::i64(haoNum));
    io(wire::i64(cehngNum), count, wire::repeat(List, count));
  }
};

/// Asks which faction the server suggests.
struct M10302 {
  static constexpr int kId = 10302;
  static rt::Ref<MessageVO> create(int roleID) { return wire::message(kId, 0, roleID); }
};

struct M20302 {
  static constexpr int kId = 20302;
  int forcesID = 0;
  static M20302 readData(DataStream& stream) { return wire::read<M20302>(stream); }
  void fields(auto& io) { io(wire::skip<8>, forcesID); }
};

/// Joins a faction for good.
struct M10303 {
  static constexpr int kId = 10303;
  static rt::Ref<MessageVO> create(int roleID, int forcesID) { return wire::message(kId, 0, roleID, forcesID); }
};

struct M20303 {
  static constexpr int kId = 20303;
  static constexpr int kSuccess = 1;
  static constexpr std::array msg{"", "成功", "角色不存在", "势力不存在", "其它错误", "已经加入势力"};

  int playerID = 0, forcesID = 0, result = 0, count = 0;
  BonusList brs;

  static M20303 readData(DataStream& stream) { return wire::read<M20303>(stream); }
  std::string getMSG() const { return resultText(msg, result); }
  void fields(auto& io) {
    io(wire::skip<4>, playerID, forcesID, result);
    // The rewards come only with a success.
    if (result == kSuccess) io(count, wire::repeat(brs, count));
  }
};

}  // namespace kesra::sundry
