#pragma once

#include "data/model/vo/sheetvo/SheetRecord.h"

namespace kesra {

/// What the main screen shows in one menu mode: 0 hides a button, any other value lets it show.
struct SceneButtonVO : SheetRecord<SceneButtonVO> {
  SHEET("SceneSystem_SceneButton");

  int SceneId = cell<int>("SceneID");  // the mode
  int PartnerFlag = cell<int>("Button1");
  int ExperienceFlag = cell<int>("Button2");
  int TaskFlag = cell<int>("Button3");
  int FormationFlag = cell<int>("Button4");
  int FriendFlag = cell<int>("Button5");
  int BagFlag = cell<int>("Button6");
  int FoodsFlag = cell<int>("Button7");
  int StrengthenFlag = cell<int>("Button8");
  int MailFlag = cell<int>("Button9");
  int UnionFlag = cell<int>("Button10");
  int ShipFlag = cell<int>("Button11");
  int IslandsFlag = cell<int>("Button12");
  int RobFlag = cell<int>("Button13");
  int RecruitmentFlag = cell<int>("Button14");
  int FishingFlag = cell<int>("Button15");
  int TreasureFlag = cell<int>("Button16");
  int AthleticsFlag = cell<int>("Button17");  // 1 also lays the button bar out as in town
  int LoginRewardFlag = cell<int>("Button18");
  int EverydayTasksFlag = cell<int>("Button19");
  int EverydayRewardsFlag = cell<int>("Button20");
  int DailyTasksFlag = cell<int>("Button21");
  int TitleRewardFlag = cell<int>("Button22");
  int ExcitingActivitiesFlag = cell<int>("Button23");
  int SiegeFlag = cell<int>("Button24");
  int WorldMapFlag = cell<int>("Button25");
  int WorldBossFlag = cell<int>("Button26");
  int QuickTaskFlag = cell<int>("Button27");  // 0 hide, 1 show, otherwise as it is
  int hiddenFlag = cell<int>("Button28");     // the switch for other players
  int leftFlag = cell<int>("Button29");
  int roleInfoFlag = cell<int>("Button30");  // 0 hide, 1 show, otherwise as it is
  int chatFlag = cell<int>("Button31");      // 0 hide, 1 show, otherwise as it is
  int playerExpFlag = cell<int>("Button32");
  int sceneNameFlag = cell<int>("Button33");
  SHEET_COLUMN(int, Button34);  // ship button of the player head
  SHEET_COLUMN(int, Button35);  // gift bag
  int onlineAwardFlag = cell<int>("Button36");
  SHEET_COLUMN(int, Button37);  // strengthening, left panel
  SHEET_COLUMN(int, Button38);  // arena, left panel
  SHEET_COLUMN(int, Button39);  // partner contest
  SHEET_COLUMN(int, Button40);  // food
  SHEET_COLUMN(int, Button41);
  SHEET_COLUMN(int, Button42);
  SHEET_COLUMN(int, Button43);  // first recharge
  SHEET_COLUMN(int, Button44);  // log book and promotion
  SHEET_COLUMN(int, Button45);  // guild boss
  SHEET_COLUMN(int, Button46);  // VIP upgrade
  SHEET_COLUMN(int, Button47);  // GM
  SHEET_COLUMN(int, Button48);  // forum
  SHEET_COLUMN(int, Button49);  // home page
  SHEET_COLUMN(int, Button50);  // jump game
  SHEET_COLUMN(int, Button51);  // prize wheel
  SHEET_COLUMN(int, Button52);  // world boss
  SHEET_COLUMN(int, Button53);  // siege boss
  SHEET_COLUMN(int, Button54);  // revival event
  SHEET_COLUMN(int, Button55);  // synthesis
  SHEET_COLUMN(int, Button56);  // treasures
  SHEET_COLUMN(int, Button57);  // stage challenge
  SHEET_COLUMN(int, Button58);  // second recharge
  SHEET_COLUMN(int, Button59);  // messaging service
  SHEET_COLUMN(int, Button60);  // crew treasure hunt
  SHEET_COLUMN(int, Button61);  // online quiz
  SHEET_COLUMN(int, Button62);  // recharge ranking
  SHEET_COLUMN(int, Button63);  // favour wheel
  int ContinuousFlag = cell<int>("Button64");
  SHEET_COLUMN(int, Button66);  // gold relic
  SHEET_COLUMN(int, Button67);  // festival recharge ranking
  SHEET_COLUMN(int, Button68);  // shop
  SHEET_COLUMN(int, Button69);  // mobile gift
  SHEET_COLUMN(int, Button70);  // rankings
  SHEET_COLUMN(int, Button71);  // faction war
  SHEET_COLUMN(int, Button72);  // credit shop
  SHEET_COLUMN(int, Button73);  // first recharge event
  SHEET_COLUMN(int, Button74);  // second recharge event
  SHEET_COLUMN(int, Button75);  // gold ranking
  SHEET_COLUMN(int, Button76);  // cross-server war
  SHEET_COLUMN(int, Button77);  // consumption ranking
  SHEET_COLUMN(int, Button78);  // power training
  SHEET_COLUMN(int, Button79);  // pirate treasures
  SHEET_COLUMN(int, Button80);  // recruitment event
  SHEET_COLUMN(int, Button81);  // second consumption ranking

  bool bgHideFlag = false;  // set by the main menu: true on the world map
};

/// A feature of the main screen, or an NPC type. Key: `flag_ID`.
struct MainMenuTempVO : SheetRecord<MainMenuTempVO> {
  SHEET("ScriptSystem_MainMenuTemp");

  SHEET_COLUMN(int, flag_ID);           // its bit in the character's feature flags
  SHEET_COLUMN(int, MainMenu_Type);     // 2 for an NPC type
  SHEET_COLUMN(std::string, MainMenu);  // the feature's name, or the NPC type's number
  SHEET_COLUMN(int, Flag_State);
  SHEET_COLUMN(int, Mobile_visible);  // 0 hides it in the touch builds
};

}  // namespace kesra
