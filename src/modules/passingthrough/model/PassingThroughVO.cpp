#include "modules/passingthrough/model/PassingThroughVO.h"

namespace kesra::passingthrough {
namespace {

rt::Value rowAt(const std::vector<rt::Value>& rows, int index) {
  return index >= 0 && index < std::ssize(rows) ? rows[index] : rt::Value();
}

template <class Record>
rt::Ref<Record> heldUnder(const std::map<int, rt::Ref<Record>>& records, int id) {
  return records.contains(id) ? records.at(id) : nullptr;
}

}  // namespace

rt::Value PassingThroughVO::chapter() const {
  return m_ChapterList ? rowAt(*m_ChapterList, m_CurrChapterIndex) : rt::Value();
}

bool PassingThroughVO::hasNextChapter() const {
  return m_ChapterList && m_CurrChapterIndex + 1 < std::ssize(*m_ChapterList);
}

int PassingThroughVO::stageInSlot(int slot) const { return rt::toInt(rowAt(m_CurrStageListInfo, slot)["Stage_ID"]); }

int PassingThroughVO::findNextStageID(int stageID) const {
  for (int slot = 0; slot < std::ssize(m_CurrStageListInfo); ++slot) {
    if (stageInSlot(slot) == stageID) return stageInSlot(slot + 1);
  }
  return 0;
}

rt::Ref<ChapterProgress> PassingThroughVO::progressOf(int chapterID) const {
  return heldUnder(m_ChapterMsgList, chapterID);
}

std::optional<MsgStageInfoStruct> PassingThroughVO::entryOf(int stageID) const {
  const auto held = progress();
  return held ? held->findStage(stageID) : std::nullopt;
}

rt::Ref<StageRecord> PassingThroughVO::record() const { return heldUnder(m_StageRecordList, m_CurrSelectedStageID); }

void PassingThroughVO::clearAll() {
  m_ChapterMsgList.clear();
  m_StageRecordList.clear();
}

}  // namespace kesra::passingthrough
