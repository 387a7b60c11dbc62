/*
 * Reads the line-map reply and turns the server's result codes into the texts shown to the player.
 */
#include "modules/worldmap/model/WorldmapMessages.h"

#include <array>
#include "runtime/core/Lookup.h"

namespace kesra::worldmap {
namespace {

constexpr std::array kResetTexts{"", "成功", "您的货币不足", "超过总次数", "其它错误"};

// The position is the result code, so the order must not change: 11 is the text for too little
// vigour.
constexpr std::array kRefusalTexts{
    "",
    "关卡不存在",
    "战斗顺序错误",
    "不能进入这个关卡",
    "已经打过这个怪",
    "已经挑战了另一个副本",
    "怪物配置不存在",
    "布阵配置不存在",
    "布阵为空",
    "敌方布阵为空",
    "角色不存在",
    "活力不足",
    "挂机中",
};

}  // namespace

M20164 M20164::readData(DataStream& stream) {
  M20164 reply;
  wire::read(stream, wire::skip<8>, reply.len);
  // Records follow one another without separators; a length of 0 gives an empty list.
  for (int index = 0; index < reply.len; ++index) reply.list.push_back(CMD_CHARACTER_CHAPTER::readData(stream));
  return reply;
}

std::string M20275::msg() const { return rt::itemOr(kResetTexts, result, ""); }

std::string StageFightRefusal::msg() const {
  // Codes outside the table keep their number in the text: 13 gives "其他错误13".
  return result >= 0 && result < std::ssize(kRefusalTexts) ? kRefusalTexts[result] : "其他错误" + rt::toText(result);
}

}  // namespace kesra::worldmap
