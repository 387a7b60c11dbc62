/*
 * Builds the partner requests, reads the replies that carry a detail and words the results. Such a
 * reply is read whole before its quality is shared, so a short body throws while the character's
 * lists are still untouched. Texts are found by reply id first and then by the result, used as an
 * index.
 */
#include "data/model/partner/PartnerMessages.h"

#include <array>
#include <iterator>

#include "data/model/partner/MsgFORMATIONPARTNER.h"
#include "mdata/MsgID.h"
#include "mdata/WireMessage.h"

namespace kesra::PartnerMessages {
namespace {

/// The texts of results 0 to 4; a higher result shows nothing.
struct ResultTexts {
  int replyID;
  // The views point at string literals, so a text handed out stays valid without a copy.
  std::array<std::string_view, 5> texts;
};

// A text's position is its result value, so an empty string must hold the place of a result that
// shows nothing.
constexpr std::array kResultTexts{
    ResultTexts{MsgID::DB2F2CPartnerFireResultMessage,
                {"", "玩家不存在", "有伙伴不存在", "其他错误", "该伙伴正在海贼团探宝"}},
    ResultTexts{MsgID::MSG_DB2F2C_PARTNER_RARE_UP_RESULT,
                {"伙伴升阶成功", "玩家不存在", "此伙伴不存在", "钱币不够", "最高阶了"}},
    ResultTexts{MsgID::MSG_DB2F2C_PARTNER_GIVE_EXP_RESULT, {"", "玩家不存在", "有伙伴不存在", "条件不符合", ""}},
};

}  // namespace

rt::Ref<MessageVO> detailRequest(int ownerID, int recordID) {
  return wire::message(MsgID::C2F2DBRequestPartnerMessage, 0, ownerID, recordID);
}

rt::Ref<MessageVO> listRequest(int characterID) {
  return wire::message(MsgID::C2F2DBGetFormationMessage, 0, characterID);
}

rt::Ref<MessageVO> dismissalRequest(int characterID, int recordID) {
  return wire::message(MsgID::C2F2DBPartnerFireMessage, 0, characterID, recordID);
}

rt::Ref<MessageVO> rankUpRequest(int characterID, int recordID) {
  return wire::message(MsgID::MSG_C2F2DB_PARTNER_RARE_UP, 0, characterID, recordID);
}

rt::Ref<MessageVO> giveExpRequest(int characterID, int giverID, int receiverID) {
  return wire::message(MsgID::MSG_C2F2DB_PARTNER_GIVE_EXP, 0, characterID, giverID, receiverID);
}

DetailReply DetailReply::of(const rt::Notification& note) {
  auto reply = read<DetailReply>(note);
  // A refused request brings no detail, and the reference then stays empty.
  if (reply.detail) reply.detail->shareQuality();
  return reply;
}

RankUpReply RankUpReply::of(const rt::Notification& note) {
  auto reply = read<RankUpReply>(note);
  if (reply.detail) reply.detail->shareQuality();
  return reply;
}

std::string_view resultText(int replyID, int result) {
  // The list reply has one text for every failure, whatever its number, so it stays out of the
  // table.
  if (replyID == MsgID::DB2F2CGetFormationResultMessage) return result == kDone ? "" : "获取伙伴列表失败";
  for (const auto& [id, texts] : kResultTexts) {
    // Both bounds are needed because the result comes from the wire: for a rank-up, 3 gives the
    // fourth text, while -1 or 5 gives an empty one.
    if (id == replyID) return result >= 0 && result < std::ssize(texts) ? texts.at(result) : "";
  }
  return "";
}

}  // namespace kesra::PartnerMessages
