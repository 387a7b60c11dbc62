#pragma once

#include <array>
#include <string>
#include <vector>

#include "data/model/reward/BonusResult.h"
#include "mdata/WireMessage.h"
#include "mdata/message/MessageVO10150.h"

// The activities' requests and replies. Times are milliseconds of the server's clock. A request goes out under
// ACTIVITY_SEND_MESSAGE.
namespace kesra {

/// The notifications of the activity module.
namespace ActivityNote {
/// Body: an activity::ActionVO that names the window; without one, the exciting activities open.
inline constexpr char SHOW_PANEL[] = "ActivityModPanelShowNote";
inline constexpr char CLOSED[] = "Activity_Close";
}  // namespace ActivityNote

/// What the player can do with an activity's reward, or with a gift pack.
namespace ClaimState {
inline constexpr int kNotMet = 0, kClaimable = 1, kClaimed = 2;
}

namespace activity {

/// Addresses one of the activity module's windows.
struct ActionVO : BasicVO {
  explicit ActionVO(std::string_view window = {}) : winName(window) {}

  int actionType = 0;
  std::string winName;
  rt::Ref<MessageVO> messageVO;
};

}  // namespace activity

struct ActivityDataVO : rt::Object {
  /// The mobile gift pack, which is claimed straight from the main menu.
  static constexpr int kMobileGift = 136;

  double activityId = 0;
  int activityType = ClaimState::kNotMet;
  double startTime = 0, endTime = 0;

  void fields(auto& io) { io(wire::i64(activityId), activityType, wire::i64(startTime), wire::i64(endTime)); }
};

/// Holds the activity list. No message carries the other fields.
struct ActivityGroupVO : rt::Object {
  std::vector<rt::Ref<ActivityDataVO>> activityDataList;
  int groupId = 0, type = 0;
  double startTime = 0, endTime = 0;
  std::string title, content, desc;

  void fields(auto& io) { io(wire::list(activityDataList)); }
};

/// One gift pack.
struct SpreeDataVO : rt::Object {
  double id = 0;
  std::string title;
  double endTime = 0;
  int status = ClaimState::kNotMet;

  void fields(auto& io) { io(wire::i64(id), wire::sizedText(title), wire::i64(endTime), status); }
};

/// Claims an activity's reward.
struct MessageVO10151 : wire::MessageRecord<MessageVO10151, 10151> {
  int characterId = 0;
  double activityId = 0;

  void fields(auto& io) { io(0, characterId, wire::i64(activityId)); }
};

/// Claims the reward of a gift code, sent exactly as typed.
struct MessageVO10152 : wire::MessageRecord<MessageVO10152, 10152> {
  std::string keyString;

  void fields(auto& io) { io(0, 0, wire::sizedText(keyString)); }
};

/// Asks for the gift packs.
struct MessageVO10157 : wire::MessageRecord<MessageVO10157, 10157> {
  void fields(auto& io) { io(0, 0); }
};

/// Claims a gift pack, or the partner of the recharge ranking. Answered by a MessageVO20151.
struct MessageVO10293 : wire::MessageRecord<MessageVO10293, 10293> {
  double activityId = 0;

  void fields(auto& io) { io(0, 0, wire::i64(activityId)); }
};

/// Claims the VIP gift. The VIP board reads the answer.
struct MessageVO10295 : wire::MessageRecord<MessageVO10295, 10295> {
  int characterId = 0;

  void fields(auto& io) { io(0, characterId); }
};

/// The activity list. The activity module passes each of these three replies on under its `NOTE`.
struct MessageVO20150 : wire::MessageRecord<MessageVO20150, 20150> {
  static constexpr char NOTE[] = "msg20150";

  int result = 0;
  rt::Ref<ActivityGroupVO> activityGroupVO;  ///< Empty unless the result is 0.

  void fields(auto& io) {
    io(wire::skip<8>, result, wire::skip<8>);
    if (result == 0) io(activityGroupVO);
  }
};

/// The outcome of a claim.
struct MessageVO20151 : wire::MessageRecord<MessageVO20151, 20151> {
  static constexpr char NOTE[] = "msg20151";
  static constexpr std::array resultList{"领取成功", "非法角色", "活动不存在", "没有到达领取时间", "未满足领奖条件"};

  int result = 0, count = 0, activityId = 0;
  BonusList bonusResultList;

  void fields(auto& io) {
    io(wire::skip<8>, result);
    if (result == 0) io(count, wire::i64(activityId), wire::repeat(bonusResultList, count));
  }
};

/// The outcome of a gift code.
struct MessageVO20152 : wire::MessageRecord<MessageVO20152, 20152> {
  static constexpr std::array resultList{"恭喜您激活码领取成功！",    "角色不存在",
                                         "您所输入的激活码不存在…",   "您所输入的激活码不在领取时间内…",
                                         "你所输入的激活码已被领取…", "您在此活动已经领取过激活码…",
                                         "激活码未知错误，请联系GM…"};

  int result = 0, count = 0;
  BonusList bonusResultList;

  void fields(auto& io) {
    io(wire::skip<8>, result);
    if (result == 0) io(count, wire::repeat(bonusResultList, count));
  }
};

/// The gift packs.
struct MessageVO20157 : wire::MessageRecord<MessageVO20157, 20157> {
  static constexpr char NOTE[] = "msg20157";

  int result = 0, count = 0;
  std::vector<rt::Ref<SpreeDataVO>> list;

  void fields(auto& io) {
    io(wire::skip<8>, result);
    if (result == 0) io(count, wire::repeat(list, count));
  }
};

/// Tells that the states of the activities have changed. Its body says nothing more.
struct MessageVO30246 : wire::MessageRecord<MessageVO30246, 30246> {
  void fields(auto&) {}
};

/// The text of a claim's or a code's result; empty for a code that the table lacks.
template <class Reply>
std::string_view resultText(const Reply& reply) {
  return reply.result >= 0 && reply.result < std::ssize(Reply::resultList) ? Reply::resultList[reply.result] : "";
}

}  // namespace kesra
