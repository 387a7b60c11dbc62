#pragma once

#include "data/model/vo/sheetvo/SheetRecord.h"

namespace kesra {

/// The scene settings.
struct SceneConfigVO : SheetRecord<SceneConfigVO> {
  SHEET("SceneSystem_SceneConfig");

  SHEET_COLUMN(int, Default_TownID);  // the current map while the character has none
  SHEET_COLUMN(int, Default_Speed);
  SHEET_COLUMN(int, Osd_Limit);
};

/// The layered picture that a town or a stage map shows. Key: `Scene_ID`.
struct SceneInfoVO : SheetRecord<SceneInfoVO> {
  SHEET("SceneSystem_SceneInfo");

  SHEET_COLUMN(int, Scene_ID);
  SHEET_COLUMN(int, Scene_Type);
  SHEET_COLUMN(std::string, Front);
  SHEET_COLUMN(std::string, Mid);
  SHEET_COLUMN(std::string, Back);
  SHEET_COLUMN(std::string, Sky);
  SHEET_COLUMN(std::string, Title);  // picture shown on entering; empty for none
  SHEET_COLUMN(std::string, Scene_Name);
  SHEET_COLUMN(std::string, Music);  // empty for silence
  SHEET_COLUMN(std::string, FrontTag);
  SHEET_COLUMN(std::string, FrontWH);  // tile sizes "w,h,w,h,..."; empty when there is no such layer
  SHEET_COLUMN(int, FrontWN);          // where the tiles break into rows; 0 for one row
  SHEET_COLUMN(std::string, MidTag);
  SHEET_COLUMN(std::string, MidWH);
  SHEET_COLUMN(int, MidWN);
  SHEET_COLUMN(std::string, SkyTag);
  SHEET_COLUMN(std::string, SkyWH);
  SHEET_COLUMN(int, SkyWN);
  SHEET_COLUMN(std::string, MoveRect);        // walkable polygons "x,y,x,y,...|..."
  SHEET_COLUMN(int, Scene_Effect);            // entry transition 0 to 5; any other value plays none
  SHEET_COLUMN(std::string, transfer);        // "x,y" of the exit portal
  SHEET_COLUMN(std::string, ScrollBackTown);  // "x,y" of the home point on a map without a town
};

/// A scene with up to five NPCs, each at "x,y". Key: `Town_ID`, which is the map's id; a map
/// without a row is a stage map.
struct TownMapVO : SheetRecord<TownMapVO> {
  SHEET("SceneSystem_TownMap");

  SHEET_COLUMN(int, Town_ID);
  SHEET_COLUMN(int, Scene_ID);
  SHEET_COLUMN(int, Npc_ID1);
  SHEET_COLUMN(std::string, Npc_Location1);
  SHEET_COLUMN(int, Npc_ID2);
  SHEET_COLUMN(std::string, Npc_Location2);
  SHEET_COLUMN(int, Npc_ID3);
  SHEET_COLUMN(std::string, Npc_Location3);
  SHEET_COLUMN(int, Npc_ID4);
  SHEET_COLUMN(std::string, Npc_Location4);
  SHEET_COLUMN(int, Npc_ID5);
  SHEET_COLUMN(std::string, Npc_Location5);
};

/// A town or stage island of the world map. Key: `Map_ID`.
struct WorldMapVO : SheetRecord<WorldMapVO> {
  SHEET("SceneSystem_WorldMap");

  SHEET_COLUMN(int, Map_ID);
  SHEET_COLUMN(std::string, Enter_Condition);
  SHEET_COLUMN(std::string, Map_Name);
  SHEET_COLUMN(std::string, Map_Location);  // "x,y" on the sailing line
  SHEET_COLUMN(int, Map_Type);              // 1 town, 2 or more stage map
  SHEET_COLUMN(int, Screen_Display);        // 1 shows other players
  SHEET_COLUMN(std::string, Image_Name);
  SHEET_COLUMN(int, Default_TownID);  // where going home leads
  SHEET_COLUMN(int, Map_Index);       // order on the sailing line; 0 or less is not on it
  SHEET_COLUMN(int, Line_Type);       // 1 is a side stop that passing ships leave out
  SHEET_COLUMN(std::string, Chapter_Title);
};

/// A townsman. Key: `Npc_ID`.
struct NPCVO : SheetRecord<NPCVO> {
  SHEET("SceneSystem_NPC");

  SHEET_COLUMN(int, Npc_ID);
  SHEET_COLUMN(std::string, Npc_Name);
  SHEET_COLUMN(int, Npc_Type);  // stands in town only while the feature flag of this type is set
  SHEET_COLUMN(std::string, Default_Dialog);
  SHEET_COLUMN(std::string, Animation_ImageID);
  SHEET_COLUMN(std::string, Icon_ID);
  SHEET_COLUMN(std::string, Offset);  // "x,y" of the figure from its place
};

/// A target that task links walk or sail to. Key: `Routing_ID`.
struct AutomaticRouting : SheetRecord<AutomaticRouting> {
  SHEET("ScriptSystem_AutomaticRouting");

  SHEET_COLUMN(int, Routing_ID);
  SHEET_COLUMN(int, Routing_Type);   // 1 and 4 stage, 2 NPC, 3 window
  SHEET_COLUMN(int, Routing_Value);  // stage id (-1 the latest), NPC id or window code
  SHEET_COLUMN(std::string, Desc);   // the link's text
};

/// One picture of the loading screen.
struct LoadingPictureGalleryVO : SheetRecord<LoadingPictureGalleryVO> {
  SHEET("AntecedentSystem_LoadingPictureGallery");

  SHEET_COLUMN(std::string, Picture_Name);
};

}  // namespace kesra
