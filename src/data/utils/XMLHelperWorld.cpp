/*
 * Typed lookups over the game's configuration sheets: NPCs, towns, scenes, chapters, instances and
 * events. A function names a record type and hands the work to a shared reader template, and the
 * choice of reader settles whether the caller gets a list or a single record. No state is kept
 * here.
 */
#include "data/utils/XMLHelper.h"

#include "data/model/vo/sheetvo/BattleSheets.h"
#include "data/model/vo/sheetvo/MenuSheets.h"
#include "data/model/vo/sheetvo/MissionSheets.h"
#include "data/model/vo/sheetvo/SceneSheets.h"
#include "data/model/vo/sheetvo/StageSheets.h"

namespace kesra::XMLHelper {

rt::Ref<NPCVO> getNPCvo(int npcId) { return readRow<NPCVO>(npcId); }

Records<NPCVO> getNPCvoByType(int npcType) {
  // The two brace lists pair up by position, so Npc_Type is compared with npcType. The rows are
  // selected first, and only those become records.
  return readList<NPCVO>(getDataByKey(NPCVO::kSheet, {"Npc_Type"}, {npcType}));
}

Records<NPCVO> getNPC() { return readList<NPCVO>(); }

Records<TownMapVO> getTownMap() { return readList<TownMapVO>(); }

rt::Ref<TownMapVO> getTownMapVOByTownId(int townId) { return findRow<TownMapVO>(townId); }

rt::Ref<SceneInfoVO> getSceneInfoVOByScendId(int sceneId) { return readRow<SceneInfoVO>(sceneId); }

// The argument is matched against the SceneID column, so callers pass a scene id as `mode`.
rt::Ref<SceneButtonVO> getSceneButtonVO(int mode) { return readIndexed<SceneButtonVO>({"SceneID"}, {mode}); }

Records<WorldMapVO> getWorldMap() { return readList<WorldMapVO>(); }

rt::Ref<WorldMapVO> getWorldMapVO(int mapId) { return readRow<WorldMapVO>(mapId); }

Records<ChapterInfoVO> getChapterInfo() { return readList<ChapterInfoVO>(); }

rt::Ref<ChapterInfoVO> getChapterInfoByStageIdChapterIdOrder(int stageId, int chapterId, int order) {
  // Columns and values pair by position: (3, 2, 1) asks for Stage_ID 3, Chapter_ID 2,
  // Monster_Order 1. All three are ints, so a swapped pair would still compile and look up another
  // row.
  return readIndexed<ChapterInfoVO>({"Stage_ID", "Chapter_ID", "Monster_Order"}, {stageId, chapterId, order});
}

Records<ChapterMapVO> getChapterMap() { return readList<ChapterMapVO>(); }

Records<InstanceMessageVO> getInstanceMessage() {
  auto instances = readList<InstanceMessageVO>();
  // Rows marked with difficulty -1 are left out of the result.
  std::erase_if(instances, [](const auto& instance) { return instance->Instance_Difficulty == -1; });
  return instances;
}

Records<StageTempVO> getStageTemp() { return readList<StageTempVO>(); }

rt::Ref<AutomaticRouting> getRoutingVO(int routingId) { return readRow<AutomaticRouting>(routingId); }

rt::Ref<TimeEventVO> getTimeEvent(int eventId) { return readIndexed<TimeEventVO>({"Event"}, {eventId}); }

Records<WonderfulActivityVO> getWonderfulActivityVO() { return readList<WonderfulActivityVO>(); }

rt::Ref<HangOnConfigVO> getMaxHangUp() { return readFirst<HangOnConfigVO>(); }

rt::Ref<IslandFightConfigVO> getIslandFightConfigVO() { return readSettings<IslandFightConfigVO>(); }

rt::Ref<BossConfigVO> getBossConfigVO() { return readSettings<BossConfigVO>(); }

// Returns the gallery's whole list; picking one picture is left to the caller.
Records<LoadingPictureGalleryVO> getRanmdomLoadingImagePath() { return readList<LoadingPictureGalleryVO>(); }

}  // namespace kesra::XMLHelper
