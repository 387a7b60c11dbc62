/*
 * Applies the server's replies to the shared challenge state and tells the view by notification to
 * draw it again. Progress and stage records are filed by id, so a newer reply replaces the older
 * one. The count of awaited replies, set when the window opens, holds back the updates until the
 * opening requests are answered.
 */
#include "modules/passingthrough/model/PassingThroughProxy.h"

#include "data/model/role/CMD_MSG_ROLE_DATA.h"
#include "modules/passingthrough/model/ChallengeRequests.h"
#include "modules/passingthrough/model/PassingThroughNote.h"
#include "ui/utils/InfoText.h"

namespace kesra::passingthrough {

void PassingThroughProxy::onRecieve(const rt::Ref<ChapterProgress>& progress) {
  m_Data->m_ChapterMsgList[progress->chapterID] = progress;
  // So the opening requests end on the furthest chapter that has a stage open.
  if (progress->passedStageListCount > 0) turnToChapter(progress->chapterID);

  // With three replies awaited the count runs 2, 1, 0: the first two stay silent, and the third
  // updates the view and has a stage selected. Later replies reach -1 and below, so they update
  // the view but leave the selection alone.
  const int awaited = --m_Data->m_InitCount;
  if (awaited <= 0) rt::sendNotification(PassingThroughNote::UPDATE_ALL);
  if (awaited == 0) rt::sendNotification(PassingThroughNote::SELECT_BEST_STAGE);
}

void PassingThroughProxy::turnToChapter(int chapterID) {
  if (!m_Data->m_ChapterList) return;
  const auto& chapters = *m_Data->m_ChapterList;
  const auto found =
      std::ranges::find(chapters, chapterID, [](const rt::Value& row) { return rt::toInt(row["Chapter_ID"]); });
  if (found != chapters.end()) m_Data->m_CurrChapterIndex = static_cast<int>(found - chapters.begin());
}

void PassingThroughProxy::onRecieve(const rt::Ref<StageRecord>& record) {
  m_Data->m_StageRecordList[record->stageID] = record;
  rt::sendNotification(PassingThroughNote::UPDATE_ALL);
}

void PassingThroughProxy::onRecieve(const rt::Ref<Msg20309ResetStageMessageVO>& reset) {
  if (reset->result == Msg20309ResetStageMessageVO::Result_OK) applyReset(*reset);
  if (!reset->text().empty()) DisplayHelper::showInfoTxt(std::string(reset->text()));
}

void PassingThroughProxy::applyReset(const Msg20309ResetStageMessageVO& reset) {
  const auto progress = m_Data->progressOf(reset.chapterID);
  // Without held progress there is no list to take the stages from, so the chapter is asked for
  // instead.
  if (!progress) return requestProgress(reset.chapterID);

  role()->gold = reset.gold;
  role()->silver = reset.silver;
  role()->giftGold = reset.giftGold;
  // Ids that are not in the list are passed over.
  for (const int stageID : reset.stageIDList) std::erase(progress->currPassedStageList, stageID);
  rt::sendNotification(PassingThroughNote::UPDATE_ALL);
}

void PassingThroughProxy::onRecieve(const rt::Ref<Msg30250ResetAllMessageVO>&) {
  // The chapter list, index and selection survive this, so the shown chapter can be asked for at
  // once; others follow when the player pages to them or reopens the window.
  m_Data->clearAll();
  if (!m_Data->m_ChapterList) return;
  if (m_Data->chapter()) {
    requestProgress(m_Data->chapterID());
    requestClears(m_Data->m_CurrSelectedStageID);
  }
  rt::sendNotification(PassingThroughNote::UPDATE_ALL);
}

}  // namespace kesra::passingthrough
