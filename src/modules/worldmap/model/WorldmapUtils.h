#pragma once

#include <optional>
#include <string>
#include <vector>

#include "data/model/vo/sheetvo/SheetsFwd.h"
#include "modules/worldmap/model/WorldmapMessages.h"
#include "runtime/core/Callback.h"

namespace kesra::worldmap {

class WorldmapWin;

/// The values of `selectStageType`, which are those of the column `Instance_Difficulty`.
namespace StageType {
enum : int { kStory = -1, kNormal = 1, kHard = 2 };
}

/// What opens once a map is entered.
namespace Entrance {
enum : int { kNone = 0, kStory = 1, kInstance = 2, kStageList = 3 };
}

/// The door to the world map: the way into maps and stages, and the character's progress in them. A chapter is a map.
namespace WorldmapUtils {

using Done = rt::Callback<>;

struct State : rt::Object {
  rt::Weak<WorldmapWin> worldmapWin;
  /// Fetched once; from then on the client keeps it up to date itself.
  std::optional<M20164> mapData;
  /// The entered map's chapter, if it has one.
  rt::Ref<CMD_CHARACTER_CHAPTER> chapterData;
  /// The instance that was last asked about.
  std::optional<M20274> tranData;
  /// The kind of stage last chosen, on whichever map.
  int selectStageType = StageType::kStory;
};

rt::Ref<State> state();

// Navigation

/// Tells the server unless the character is on that map already. Any answer lets it in.
void enterMap(int mapID, int entrance = Entrance::kNone, const Done& done = {});
/// Enters the map first, unless that is 0. An instance resumes at its next monster.
void enterStage(int stageID, int mapID = 0);
/// Brings the sea chart and `chapterData` in line with the line-map data, which is fetched if it has to be.
void updataLineMap(const Done& done = {}, bool refresh = false);
/// Opens the window on the sea chart.
void show(const Done& done = {});
void hide();
/// Leads to the stage's card, sailing there if need be, and points the guide arrow at it unless it has been cleared.
void addGuideToStory(int mapID, int stageID, int sideType = 1);
/// Readies the stage scene for the walk to the next monster.
void showStageAids();

// Instances

void updateTranData(int mapID, const Done& done = {});
/// Shows the outcome as a floating text.
void resetTran(int mapID, const Done& done = {});
/// Whether the instance of the character's map has monsters left at the selected difficulty.
void hasTranFight(const rt::Callback<void(bool)>& answer);

// Progress

/// Empty for a chapter that is not open.
rt::Ref<CMD_CHARACTER_CHAPTER> searchMap(int mapID);
/// The map's open instance stages.
std::vector<int> getMapTranID(int mapID);
/// How often the stage has been cleared.
int getTGCount(int stageID);
/// Counts one more clear.
void setTGCount(int stageID);
/// Opens a stage, and its chapter with it.
void addStage(int stageID);

struct EnterCheck {
  bool result = true;
  /// Why not.
  std::string msg;
};

EnterCheck checkEnterStage(int stageID);

// Tables

rt::Ref<WorldMapVO> seachWordMapInfo(int mapID);
/// The stage's first monster row.
rt::Ref<ChapterInfoVO> getStageInfo(int stageID);
rt::Ref<StageTempVO> getStageTemp(int stageID);
int stageType(int stageID);
/// The row of `StageType::kStory` only lists the story stages' drops.
rt::Ref<InstanceMessageVO> getInstanceMessage(int chapterID, int difficulty = StageType::kStory);
/// That of the character's map at the selected difficulty.
rt::Ref<InstanceMessageVO> selectedInstance();

}  // namespace WorldmapUtils
}  // namespace kesra::worldmap
