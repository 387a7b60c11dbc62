/*
 * Builds the guild requests that need more than one expression: the guild list, the warehouse
 * hand-out and the encounter war's set. Each method returns an unsent message, so sending stays
 * with the caller.
 */
#include "mdata/message/UnionMessages.h"

#include <fmt/format.h>

#include "runtime/core/Log.h"

namespace kesra {
namespace {

/// The encounter war's requests name themselves in the log.
rt::Ref<MessageVO> battleRequest(int id, std::string_view protocol, bool slotWord) {
  rt::log(protocol);
  // The body is 8 zero bytes with the slot word and 4 without, so the flag must match what each id
  // expects.
  return slotWord ? wire::message(id, 0, 0) : wire::message(id, 0);
}

}  // namespace

rt::Ref<MessageVO> UnionServe::sendCatchUnionList(int first, int last) const {
  rt::log(fmt::format("guild list {} to {}", first, last));
  return wire::message(10102, 0, first, last);
}

// Writes two zero words and the line count, then appends three words per line to the same body.
// Two lines give 3 + 2 * 3 = 9 words, or 36 bytes; an empty list sends just the header with count
// 0.
rt::Ref<MessageVO> UnionServe::send10229(const std::vector<AssignedItem>& lines) const {
  auto request = wire::message(10229, 0, 0, static_cast<std::uint32_t>(lines.size()));
  // The wire order is item, receiver, number, which differs from the order of AssignedItem's
  // members.
  for (const AssignedItem& line : lines) wire::write(request->contentData, line.itemID, line.receiverID, line.itemNum);
  return request;
}

rt::Ref<MessageVO> UnionServe::sendBattleStatueUnion() const {
  return battleRequest(10222, "MSG_C2F2DB_REQUEST_UNION_BATTLE_STATE", true);
}
rt::Ref<MessageVO> UnionServe::sendBattleRankResultUnion() const {
  return battleRequest(10223, "MSG_C2F2DB_REQUEST_UNION_BATTLE_RANK", false);
}
rt::Ref<MessageVO> UnionServe::sendBattlePlayerResultUnion() const {
  return battleRequest(10224, "MSG_C2F2DB_REQUEST_UNION_BATTLE_PLAYER_RANK", false);
}
rt::Ref<MessageVO> UnionServe::sendBattleEnterResultUnion() const {
  return battleRequest(10225, "MSG_C2F2DB_UNION_BATTLE_ENTER", true);
}
rt::Ref<MessageVO> UnionServe::sendBattleResultCharInfoUnion() const {
  return battleRequest(10226, "MSG_C2F2DB_REQUEST_UNION_BATTLE_CHAR_INFO", true);
}
rt::Ref<MessageVO> UnionServe::sendBattleResultUnion() const {
  return battleRequest(10227, "MSG_C2F2DB_REQUEST_UNION_BATTLE_RESULT", true);
}

}  // namespace kesra
