/*
 * Answers questions about a chapter's progress and turns the result code of a reset into the text
 * that the player sees.
 */
#include "modules/passingthrough/model/ChallengeReplies.h"
#include "ui/utils/ConstString.h"

namespace kesra::passingthrough {

std::optional<MsgStageInfoStruct> ChapterProgress::findStage(int stageID) const {
  const auto found = std::ranges::find(passedStageList, stageID, &MsgStageInfoStruct::stageID);
  return found == passedStageList.end() ? std::nullopt : std::optional(*found);
}

bool ChapterProgress::isAllStagePassed() const {
  // The size is tested too, because all_of holds for an empty list: four cleared stages do not
  // finish a chapter of five.
  return std::ssize(passedStageList) >= kStagesPerChapter &&
         std::ranges::all_of(passedStageList, [](const MsgStageInfoStruct& stage) { return stage.passedNum > 0; });
}

bool ChapterProgress::awaitsReset(int stageID) const { return std::ranges::count(currPassedStageList, stageID) > 0; }

std::string_view Msg20309ResetStageMessageVO::text() const {
  switch (result) {
    case Result_OK:
      return "重置成功";
    case Result_NoChar:
      return "角色不存在";
    case Result_NoResetTime:
      return "今日重置次数已用完";
    case Result_Unkown:
      return "未知错误";
    case Result_NotEnoughMoney:
      return ConstString::noTelm;
  }
  // A code outside the enum gets here, and the proxy then shows no message.
  return {};
}

}  // namespace kesra::passingthrough
