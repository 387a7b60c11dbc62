#pragma once

#include <string>
#include <vector>

#include "mdata/MessageVO.h"

namespace kesra::passingthrough {

/// A request of the stage challenge. The server knows the character from the connection, so its id is left at 0.
class ChallengeRequest : public MessageVO {
 public:
  /// Sends it through the module's send command.
  void send();
  /// The line for the log.
  std::string toString() const;

 protected:
  ChallengeRequest(int id, std::string_view name) : MessageVO(id), name_(name) {}
  virtual std::string describeFields() const = 0;

 private:
  std::string_view name_;
};

/// Asks for the character's progress in a chapter.
struct Msg10307GetChapterStageByCharperIDMessegeVO : ChallengeRequest {
  static constexpr int MSG_ID = 10307;
  static constexpr char MSG_NAME[] = "MSG_C2F2DB_GET_PASTED_STAGE_BY_CHAPTERID";

  explicit Msg10307GetChapterStageByCharperIDMessegeVO(int chapter, int character = 0)
      : ChallengeRequest(MSG_ID, MSG_NAME), charID(character), chapterID(chapter) {}

  void toDataStream() override;
  std::string describeFields() const override;

  int charID, chapterID;
};

/// Asks for a stage's first and best clear.
struct Msg10308GetStageRecordMessageVO : ChallengeRequest {
  static constexpr int MSG_ID = 10308;
  static constexpr char MSG_NAME[] = "MSG_C2F2DB_GET_STAGE_RECORD";

  explicit Msg10308GetStageRecordMessageVO(int stage) : ChallengeRequest(MSG_ID, MSG_NAME), stageID(stage) {}

  void toDataStream() override;
  std::string describeFields() const override;

  int stageID;
};

enum class ResetType : int { Stage = 1, Chapter = 2 };

/// Pays for cleared stages to be fought again.
struct Msg10309ResetStageMessageVO : ChallengeRequest {
  static constexpr int MSG_ID = 10309;
  static constexpr char MSG_NAME[] = "MSG_C2F2DB_RESET_STAGE";

  Msg10309ResetStageMessageVO(int chapter, ResetType type, std::vector<int> stages, int character = 0)
      : ChallengeRequest(MSG_ID, MSG_NAME),
        charID(character),
        chapterID(chapter),
        resetType(type),
        stageIDList(std::move(stages)) {}

  void toDataStream() override;
  std::string describeFields() const override;

  int charID, chapterID;
  ResetType resetType;
  std::vector<int> stageIDList;
};

void requestProgress(int chapterID);
void requestClears(int stageID);

}  // namespace kesra::passingthrough
