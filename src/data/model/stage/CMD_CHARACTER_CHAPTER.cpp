/*
 * Decodes a chapter in wire order: three head numbers, the story stages, then the instance stages.
 * One helper splits both lists into stage ids and a table of clear counts.
 */
#include "data/model/stage/CMD_CHARACTER_CHAPTER.h"

#include <algorithm>

#include "mdata/Wire.h"

namespace kesra {
namespace {

struct StageClears {
  int stageId = 0, count = 0;
  void fields(auto& io) { io(stageId, count); }
};

/// Returns the number of stages.
int readOpenStages(wire::Reader& in, std::vector<int>& stageIds, std::map<int, int>& clears) {
  std::vector<StageClears> stages;
  in(wire::list(stages));
  for (const auto& [stageId, count] : stages) {
    stageIds.push_back(stageId);
    // A repeated stage keeps only its last count: (5,1) and (5,3) give two ids, a returned 2 and
    // clears[5] = 3.
    clears[stageId] = count;
  }
  return static_cast<int>(stages.size());
}

}  // namespace

rt::Ref<CMD_CHARACTER_CHAPTER> CMD_CHARACTER_CHAPTER::readData(DataStream& stream) {
  const auto chapter = rt::make<CMD_CHARACTER_CHAPTER>();
  wire::Reader in{stream};
  in(chapter->playerID, chapter->levelID, chapter->comeIn);
  chapter->sumLevel = readOpenStages(in, chapter->levelArray, chapter->tgLevelCount);
  chapter->sumClone = readOpenStages(in, chapter->cloneArray, chapter->tgCloneCount);
  std::ranges::sort(chapter->levelArray);
  return chapter;
}

}  // namespace kesra
