#pragma once

#include <algorithm>
#include <optional>
#include <vector>

#include "data/model/social/BaseCharacter.h"
#include "mdata/Wire.h"

namespace kesra::passingthrough {

/// The stages of a chapter, and the slots of its page.
inline constexpr int kStagesPerChapter = 5;

/// A stage that is open to the character.
struct MsgStageInfoStruct {
  int stageID = 0;
  int resetCounter = 0;  ///< Counts from 1.
  int passedNum = 0;     ///< How often it has been cleared.

  /// The resets used today.
  int resetNum() const { return resetCounter - 1; }

  void fields(auto& io) { io(stageID, resetCounter, passedNum); }
};

/// The character's progress in one chapter.
struct Msg20307GetChapterStageByChapterIDMessageVO : rt::Object {
  static constexpr int MSG_ID = 20307;
  static constexpr char MSG_NAME[] = "MSG_DB2F2C_GET_PASTED_STAGE_BY_CHAPTERID";

  int charID = -1, chapterID = -1;
  int passedStageListCount = 0;
  std::vector<MsgStageInfoStruct> passedStageList;
  int currPassedStageListCount = 0;
  /// The stages that have been cleared and not reset since.
  std::vector<int> currPassedStageList;

  std::optional<MsgStageInfoStruct> findStage(int stageID) const;
  bool isAllStagePassed() const;
  bool awaitsReset(int stageID) const;

  void fields(auto& io) {
    io(wire::skip<4>, charID, chapterID, passedStageListCount);
    io(wire::repeat(passedStageList, std::max(passedStageListCount, 0)), currPassedStageListCount);
    io(wire::repeat(currPassedStageList, std::max(currPassedStageListCount, 0)));
  }
};
using ChapterProgress = Msg20307GetChapterStageByChapterIDMessageVO;

/// Who cleared a stage, and the fight in which they did.
struct StageClear {
  /// Empty while nobody has.
  rt::Ref<BaseCharacter> character;
  std::int64_t fightID = 0;

  void fields(auto& io) {
    int follows = character ? 1 : 0;
    io(follows);
    if (follows == 1) io(character, fightID);
  }
};

/// A stage's best and first clear by any player.
struct Msg20308GetStageRecordMessageVO : rt::Object {
  static constexpr int MSG_ID = 20308;
  static constexpr char MSG_NAME[] = "MSG_DB2F2C_GET_STAGE_RECORD";

  int stageID = -1;
  StageClear bestPass, firstPass;

  void fields(auto& io) { io(wire::skip<4>, stageID, bestPass, firstPass); }
};
using StageRecord = Msg20308GetStageRecordMessageVO;

struct Msg20309ResetStageMessageVO : rt::Object {
  static constexpr int MSG_ID = 20309;
  static constexpr char MSG_NAME[] = "MSG_DB2F2C_RESET_STAGE";
  enum Result : int { Result_OK = 1, Result_NoChar, Result_NoResetTime, Result_Unkown, Result_NotEnoughMoney };

  int charID = 0, chapterID = 0, resetType = 0;
  int stageNum = 0;
  std::vector<int> stageIDList;
  Result result{};
  /// What the character has left.
  double silver = 0, gold = 0, giftGold = 0;

  /// Empty for an unknown result.
  std::string_view text() const;

  void fields(auto& io) {
    io(wire::skip<4>, charID, chapterID, resetType, stageNum);
    io(wire::repeat(stageIDList, std::max(stageNum, 0)), result);
    io(wire::i64(silver), wire::i64(gold), wire::i64(giftGold));
  }
};

/// The server has reset every challenge record.
struct Msg30250ResetAllMessageVO : rt::Object {
  static constexpr int MSG_ID = 30250;
  static constexpr char MSG_NAME[] = "Msg30250ResetAllMessageVO";

  void fields(auto&) {}
};

}  // namespace kesra::passingthrough
