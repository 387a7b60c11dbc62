/*
 * Answers lookups on the challenge's state, giving an empty value or 0 where a chapter, slot or
 * record is absent. Slots refer to the stage rows as last drawn, which can lag behind the chapter
 * index until the window updates them.
 */
#include "modules/passingthrough/model/PassingThroughVO.h"
#include "runtime/core/Lookup.h"

namespace kesra::passingthrough {

rt::Value PassingThroughVO::chapter() const {
  return m_ChapterList ? rt::itemOr(*m_ChapterList, m_CurrChapterIndex) : rt::Value();
}

bool PassingThroughVO::hasNextChapter() const {
  return m_ChapterList && m_CurrChapterIndex + 1 < std::ssize(*m_ChapterList);
}

int PassingThroughVO::stageInSlot(int slot) const {
  return rt::toInt(rt::itemOr(m_CurrStageListInfo, slot)["Stage_ID"]);
}

int PassingThroughVO::findNextStageID(int stageID) const {
  for (int slot = 0; slot < std::ssize(m_CurrStageListInfo); ++slot) {
    // The slot after the last one reads as 0. With stages 11, 12 and 13, 11 gives 12 and 13 gives
    // 0.
    if (stageInSlot(slot) == stageID) return stageInSlot(slot + 1);
  }
  return 0;
}

rt::Ref<ChapterProgress> PassingThroughVO::progressOf(int chapterID) const {
  return rt::valueOr(m_ChapterMsgList, chapterID);
}

std::optional<MsgStageInfoStruct> PassingThroughVO::entryOf(int stageID) const {
  const auto held = progress();
  return held ? held->findStage(stageID) : std::nullopt;
}

rt::Ref<StageRecord> PassingThroughVO::record() const { return rt::valueOr(m_StageRecordList, m_CurrSelectedStageID); }

void PassingThroughVO::clearAll() {
  m_ChapterMsgList.clear();
  m_StageRecordList.clear();
}

}  // namespace kesra::passingthrough
