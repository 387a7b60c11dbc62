/*
 * Turns the challenge's requests into message bodies and log lines. send() just raises a
 * notification with the request as its body; the command registered for it calls toDataStream(),
 * sends the message and logs it. What is written and what is logged are listed separately, so a
 * new field belongs in both.
 */
#include "modules/passingthrough/model/ChallengeRequests.h"

#include <fmt/format.h>

#include "mdata/Wire.h"
#include "modules/passingthrough/model/PassingThroughNote.h"
#include "runtime/mvc/Notification.h"

namespace kesra::passingthrough {
namespace {

template <class... Fields>
void writeRequest(DataStream& body, Fields&&... fields) {
  constexpr int kSerial = 0;
  // Clearing first keeps a request that is written twice from carrying its fields twice.
  body.Clear();
  wire::write(body, kSerial, fields...);
}

}  // namespace

void ChallengeRequest::send() { rt::sendNotification(PassingThroughNote::SEND_MESSAGE, this); }

std::string ChallengeRequest::toString() const {
  // The described fields bring their own leading comma: requestClears(7) logs "===>> send
  // MSG_C2F2DB_GET_STAGE_RECORD:messageID=10308, stageID=7".
  return fmt::format("===>> send {}:messageID={}{}", name_, messageID, describeFields());
}

void Msg10307GetChapterStageByCharperIDMessegeVO::toDataStream() { writeRequest(contentData, charID, chapterID); }

std::string Msg10307GetChapterStageByCharperIDMessegeVO::describeFields() const {
  return fmt::format(", charID={}, chapterID={}", charID, chapterID);
}

void Msg10308GetStageRecordMessageVO::toDataStream() { writeRequest(contentData, stageID); }

std::string Msg10308GetStageRecordMessageVO::describeFields() const { return fmt::format(", stageID={}", stageID); }

void Msg10309ResetStageMessageVO::toDataStream() {
  writeRequest(contentData, charID, chapterID, resetType, wire::list(stageIDList));
}

std::string Msg10309ResetStageMessageVO::describeFields() const {
  return fmt::format(", charID={}, chapterID={}, m_ResetType={}, m_StageIDList={}", charID, chapterID,
                     static_cast<int>(resetType), fmt::join(stageIDList, ","));
}

void requestProgress(int chapterID) { rt::make<Msg10307GetChapterStageByCharperIDMessegeVO>(chapterID)->send(); }

void requestClears(int stageID) { rt::make<Msg10308GetStageRecordMessageVO>(stageID)->send(); }

}  // namespace kesra::passingthrough
