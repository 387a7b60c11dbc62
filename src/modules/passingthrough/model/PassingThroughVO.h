#pragma once

#include <map>
#include <optional>
#include <vector>

#include "mdata/BasicVO.h"
#include "modules/passingthrough/model/ChallengeReplies.h"
#include "runtime/core/Value.h"

namespace kesra::passingthrough {

/// The state of the stage challenge. It outlives the window.
struct PassingThroughVO : BasicVO {
  /// The challenge's rows of SceneSystem_ChapterMap; none until the window has loaded once.
  std::optional<std::vector<rt::Value>> m_ChapterList;
  int m_CurrChapterIndex = 0;
  /// The shown chapter's rows of SceneSystem_ChapterInfo, slot by slot, as the window last drew them.
  std::vector<rt::Value> m_CurrStageListInfo;
  /// 0 for none.
  int m_CurrSelectedStageID = 0;
  /// The replies still awaited from the window's opening requests. Later replies take it below 0.
  int m_InitCount = 0;
  std::map<int, rt::Ref<ChapterProgress>> m_ChapterMsgList;
  std::map<int, rt::Ref<StageRecord>> m_StageRecordList;

  /// The shown chapter's row, or none.
  rt::Value chapter() const;
  int chapterID() const { return rt::toInt(chapter()["Chapter_ID"]); }
  bool hasNextChapter() const;
  /// The stage in that slot of the page, or 0.
  int stageInSlot(int slot) const;
  /// 0 after the chapter's last stage.
  int findNextStageID(int stageID) const;

  // Each is empty until the server has sent it.
  rt::Ref<ChapterProgress> progressOf(int chapterID) const;
  rt::Ref<ChapterProgress> progress() const { return chapter() ? progressOf(chapterID()) : nullptr; }
  /// The stage's entry in the shown chapter's progress; none while the stage is not open.
  std::optional<MsgStageInfoStruct> entryOf(int stageID) const;
  /// The selected stage's.
  rt::Ref<StageRecord> record() const;

  /// Drops the server's records.
  void clearAll();
};

}  // namespace kesra::passingthrough
