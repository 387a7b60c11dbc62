/*
 * Lays out the workshop's requests and replies as records whose fields method passes the members
 * to the stream in wire order. The order of the io arguments decides what is read or written, not
 * the order of the declarations. A reply with a result code stops after a non-zero one, and the
 * members that would follow keep their initial values, so check the result before using them.
 */
#pragma once

#include <string_view>
#include <vector>

#include "data/model/equip/EquipVO.h"
#include "data/model/goods/GoodDataVO.h"
#include "data/model/vo/sheetvo/ItemSheets.h"
#include "mdata/WireMessage.h"

/// The workshop's messages. Every request but the equipment list's names character 0; every reply begins with the
/// serial and the character. A reply is read whole before anything is applied.
namespace kesra::equip {

// A reply's number is its request's plus 10000: request 10185 is answered by 20185.
inline constexpr int kStrengthenRequest = 10185, kStrengthenReply = 20185;
inline constexpr int kEquipListRequest = 10186, kEquipListReply = 20186;
inline constexpr int kDoubleTimeRequest = 10189, kDoubleTimeReply = 20189;
inline constexpr int kInheritRequest = 10190, kInheritReply = 20190;
inline constexpr int kRefineRequest = 10191, kRefineReply = 20191;
inline constexpr int kReplaceRequest = 10192, kReplaceReply = 20192;
inline constexpr int kMergeRequest = 10110, kMergeReply = 20110;
inline constexpr int kInlayRequest = 10111, kInlayReply = 20111;
inline constexpr int kRemoveRequest = 10112, kRemoveReply = 20112;
inline constexpr int kMergeAllRequest = 10113, kMergeAllReply = 20113;
inline constexpr int kClearCooldownRequest = 10255, kClearCooldownReply = 20255;
inline constexpr int kQualityUpRequest = 10256, kQualityUpReply = 20256;

using Properties = std::vector<rt::Ref<ExtPropertyTempVO>>;

/// A property list on the wire: a count, then pairs of id and value.
inline auto properties(Properties& list) { return wire::list(list, EquipVO::refinedProperty); }

/// The text of a result, empty for a code outside the table.
std::string_view resultText(int replyId, int result);

/// Asks for the time of the double-strengthening event.
struct MessageVO10189 : wire::MessageRecord<MessageVO10189, kDoubleTimeRequest> {
  // The whole request is the two leading numbers, both 0; there are no arguments.
  void fields(auto& io) { io(0, 0); }
};

// Carries no result code, so its three values are read unconditionally.
struct MessageVO20189 : wire::Record<MessageVO20189> {
  int isOpen = 0;
  double startTime = 0, endTime = 0;  ///< Server milliseconds.
  // The eight skipped bytes are the serial and the character, four bytes each.
  void fields(auto& io) { io(wire::skip<8>, isOpen, wire::i64(startTime), wire::i64(endTime)); }
};

/// Raises a piece one quality, with its materials or directly.
struct MessageVO10256 : wire::MessageRecord<MessageVO10256, kQualityUpRequest> {
  int partnerId = 0, equipId = 0, isDirect = 0;
  // The arguments are plain ints, so swapping two of them would still compile and would name the
  // wrong partner or piece.
  void fields(auto& io) { io(0, 0, partnerId, equipId, isDirect); }
};

// Unlike the other replies it has work to do once the bytes are read, so fields takes a
// wire::Reader and is defined in the source file instead of being a template.
struct MessageVO20256 : wire::Record<MessageVO20256> {
  int partnerId = 0, equipId = 0, result = 0;
  double silver = 0, gold = 0, giftGold = 0;
  GoodsList goods;  ///< The material stacks as they are now.
  rt::Ref<EquipVO> equip;
  std::vector<int> qualities;
  int monsterId = 0, power = 0, totalPower = 0;

  void fields(wire::Reader& io);
};

// The gift gold and the server time follow the piece on the wire, although they are declared
// before it.
struct Msg20185 : wire::Record<Msg20185> {
  int partnerId = 0, result = 0;
  // The 64-bit values are kept as doubles, which hold whole numbers exactly up to 2^53.
  double silver = 0, gold = 0, coolDownStart = 0, coolDownTotal = 0, giftGold = 0, serverTime = 0;
  rt::Ref<EquipVO> equip;
  int power = 0, totalPower = 0;

  void fields(auto& io) {
    io(wire::skip<8>, partnerId, result);
    if (result != 0) return;
    io(wire::i64(silver), wire::i64(gold), wire::i64(coolDownStart), wire::i64(coolDownTotal), equip);
    io(wire::i64(giftGold), wire::i64(serverTime), power, totalPower);
  }
};

struct Msg20186 : wire::Record<Msg20186> {
  int roleId = 0, partnerId = 0, result = 0;
  double coolDownStart = 0, coolDownTotal = 0;
  std::vector<rt::Ref<EquipVO>> pieces;

  void fields(auto& io) {
    // Four bytes are skipped here, not eight: the character is kept in roleId, since the list may
    // belong to another player.
    io(wire::skip<4>, roleId, partnerId, result);
    if (result == 0) io(wire::i64(coolDownStart), wire::i64(coolDownTotal), wire::list(pieces));
  }
};

// Power comes as a list of partner and value pairs, where the other replies that report it carry a
// single number.
struct Msg20190 : wire::Record<Msg20190> {
  struct Power {
    int partnerId = 0, power = 0;
    void fields(auto& io) { io(partnerId, power); }
  };

  int result = 0;
  rt::Ref<EquipVO> first, second;
  GoodsList goods;
  std::vector<Power> powers;
  int totalPower = 0;

  void fields(auto& io) {
    io(wire::skip<8>, result);
    if (result == 0) io(first, second, wire::list(goods), wire::list(powers), totalPower);
  }
};

// The partner, the piece and the batch flag stand before the result, so they are known even when
// refining failed.
struct Msg20191 : wire::Record<Msg20191> {
  struct Row {
    int id = 0;
    Properties data;
    void fields(auto& io) { io(id, properties(data)); }
  };

  int partnerId = 0, equipId = 0, isBatch = 0, result = 0;
  double silver = 0, gold = 0, giftGold = 0;
  int succiType = 0, skillId = 0;
  Properties current;
  std::vector<Row> rows;

  void fields(auto& io) {
    io(wire::skip<8>, partnerId, equipId, isBatch, result);
    if (result != 0) return;
    io(wire::i64(silver), wire::i64(gold), succiType, skillId, properties(current), wire::list(rows));
    // The gift gold comes last, after both property lists, and not beside the silver and gold it
    // is declared with.
    io(wire::i64(giftGold));
  }
};

// Both ids are read before the result, so a failed replacement still tells which piece it
// concerned.
struct Msg20192 : wire::Record<Msg20192> {
  int partnerId = 0, equipId = 0, result = 0;
  int replaceType = 0, skillId = 0;
  Properties props;
  int power = 0, totalPower = 0;

  void fields(auto& io) {
    io(wire::skip<8>, partnerId, equipId, result);
    if (result == 0) io(replaceType, skillId, properties(props), power, totalPower);
  }
};

// What was used is given as pairs of id and count, while the products are whole goods records.
struct Msg20110 : wire::Record<Msg20110> {
  struct Used {
    int id = 0, count = 0;
    void fields(auto& io) { io(id, count); }
  };

  int result = 0;
  std::vector<Used> used;
  GoodsList products;

  void fields(auto& io) {
    io(wire::skip<8>, result);
    if (result == 0) io(wire::list(used), wire::list(products));
  }
};

/// The shell's goods id comes before the result.
struct Msg20111 : wire::Record<Msg20111> {
  int goodsId = 0, result = 0;
  rt::Ref<EquipVO> equip;
  GoodsList goods;
  int power = 0, totalPower = 0;

  void fields(auto& io) {
    io(wire::skip<8>, goodsId, result);
    if (result == 0) io(equip, wire::list(goods), power, totalPower);
  }
};

// A success has the same tail as in Msg20111, but no goods id comes before the result.
struct Msg20112 : wire::Record<Msg20112> {
  int result = 0;
  rt::Ref<EquipVO> equip;
  GoodsList goods;
  int power = 0, totalPower = 0;

  void fields(auto& io) {
    io(wire::skip<8>, result);
    if (result == 0) io(equip, wire::list(goods), power, totalPower);
  }
};

struct Msg20113 : wire::Record<Msg20113> {
  int result = 0;
  GoodsList goods;

  void fields(auto& io) {
    io(wire::skip<8>, result);
    if (result == 0) io(wire::list(goods));
  }
};

// The cool-down comes before the money here, the reverse of Msg20185. All five values are doubles,
// so a mixed-up order compiles and shows only as wrong amounts.
struct Msg20255 : wire::Record<Msg20255> {
  int result = 0;
  double coolDownStart = 0, coolDownTotal = 0, silver = 0, gold = 0, giftGold = 0;

  void fields(auto& io) {
    io(wire::skip<8>, result);
    if (result != 0) return;
    io(wire::i64(coolDownStart), wire::i64(coolDownTotal), wire::i64(silver), wire::i64(gold), wire::i64(giftGold));
  }
};

}  // namespace kesra::equip
