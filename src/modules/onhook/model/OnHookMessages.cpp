/*
 * Result codes of the start and stop replies become display texts here, and the three reply types
 * are bound to one notification.
 */
#include "modules/onhook/model/OnHookMessages.h"

#include <array>

#include "mdata/MessageFactory.h"

namespace kesra::onhook {
namespace {

// The position is the result code, so the order is fixed: 5 gives "活力不够". Code 1 is success and
// has no text.
constexpr std::array<std::string_view, 10> kStartTexts = {
    "",         "",       "角色不存在", "已在挂机中",   "未通关不能在该关卡挂机",
    "活力不够", "钱不够", "其它错误",   "需重置副本！", "超过最大挂机次数"};

// Codes differ from the start's: 3 means not idling here, but already idling there.
constexpr std::array<std::string_view, 6> kStopTexts = {"", "", "角色不存在", "不在挂机中", "金币不足", "其它错误"};

}  // namespace

// The code is unsigned, so one bound is enough; 10 and above give an empty text.
std::string_view MessageVO20146::textOf(std::uint32_t result) {
  return result < kStartTexts.size() ? kStartTexts[result] : std::string_view();
}

std::string_view MessageVO20147::textOf(std::uint32_t result) {
  return result < kStopTexts.size() ? kStopTexts[result] : std::string_view();
}

void registerReplies(std::string_view notification) {
  const auto factory = MessageFactory::getInstance();
  factory->registerMessageCallBack<MessageVO20146>(MessageVO20146::kId, notification);
  factory->registerMessageCallBack<MessageVO20147>(MessageVO20147::kId, notification);
  factory->registerMessageCallBack<MessageVO20148>(MessageVO20148::kId, notification);
}

}  // namespace kesra::onhook
