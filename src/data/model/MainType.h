/*
 * Defines the shared vocabulary of the facade: notification names, the module keys that go with
 * them as types, and load keys. A general name such as `SHOW` gets its target from the type, while
 * fights and the main screen have names of their own. Sender and listener are joined only by equal
 * text, so a changed value must reach both sides. Some texts differ from their constant's name in
 * spelling or case; use the constant and don't retype the text.
 */
#pragma once

/// The texts by which modules talk through the facade without knowing each other.
/// All are compared exactly, letter case included.
namespace kesra::MainType {

// Names that every module listens to. A module acts only when the type is its own key.
inline constexpr char SHOW[] = "show";
// `HIDE` with the type "shop" is meant for the shop alone; the other modules hear it too and let
// it pass.
inline constexpr char HIDE[] = "hide";
inline constexpr char INIT[] = "init";
inline constexpr char REGISTER[] = "register";
inline constexpr char REMOVE[] = "remove";

// Module keys: start-up and the scene.
inline constexpr char LOGIN[] = "login";
inline constexpr char CREATE_ROLE[] = "create_role";
inline constexpr char SCENE[] = "scene";
inline constexpr char WORLD_MAP[] = "world_map";
// `MAIN_MENU_MANAGE` begins with this text as well, so a test for the beginning would take that
// notification for this key.
inline constexpr char MAIN_MENU[] = "main_menu";

// Module keys: the character and the crew.
inline constexpr char COMPANION[] = "companion";
inline constexpr char LINEUP[] = "lineup";
inline constexpr char BAG[] = "bag";
// "login" begins with these letters too; only a comparison of the whole text keeps the two apart.
inline constexpr char LOG[] = "log";
// Has two uses: a module key here, and a piece of the main screen further down. `CHAT` is shared
// in the same way, so a new value changes both uses.
inline constexpr char QUICKLY_TASK[] = "quickly_task";
inline constexpr char EXPERIENCE[] = "experience";
inline constexpr char GANGJIN[] = "gangjin";
inline constexpr char TREASURE[] = "treasure";

// Module keys: other players.
inline constexpr char CHAT[] = "chat";
inline constexpr char PRICHAT[] = "prichat";
inline constexpr char FRIENDS[] = "friends";
// The text is "interaction", spelled otherwise than the constant, so a search for one does not
// find the other.
inline constexpr char INTERACITON[] = "interaction";
inline constexpr char UNION[] = "union";
// Both a module key and an open type of the scene's menu window, like `UNION`.
inline constexpr char ARENA[] = "arena";
inline constexpr char ROB[] = "rob";
inline constexpr char ACTIVITY[] = "activity";

// Module keys: the cross-server and faction wars.
inline constexpr char CROSS_SERVER_WAR_ENTRY[] = "crossServerWarEntry";
// The cross-server keys are in camel case and the `FORCES_WAR` keys in lower case with
// underscores. Neither style can be derived from the other.
inline constexpr char CROSS_SERVER_WAR_INFO[] = "crossServerWarInfo";
inline constexpr char CROSS_SERVER_WAR_LOBBY[] = "crossServerWarLobby";
inline constexpr char CROSS_SERVER_WAR_MY_MASS_ELECTION[] = "crossServerWarMyMassElection";
inline constexpr char CROSS_SERVER_WAR_MY_STAKE[] = "crossServerWarMyStake";
inline constexpr char CROSS_SERVER_WAR_STAKE[] = "crossServerWarStake";
inline constexpr char CROSS_SERVER_WAR_TOAST[] = "crossServerWarToast";
inline constexpr char CROSS_SERVER_WAR_ZHAN_BAO[] = "crossServerWarZhanBao";
inline constexpr char CROSS_SERVER_WAR_BATTLE_RANK[] = "crossServerWarBattleRank";
// Not the same key as `CROSS_SERVER_WAR_BATTLE_RANK`; the two recruit keys differ by the same
// word.
inline constexpr char CROSS_SERVER_WAR_RANK[] = "crossServerWarRank";
inline constexpr char CROSS_SERVER_WAR_BATTLE_RECRUIT[] = "crossServerWarBattleRecruit";
inline constexpr char CROSS_SERVER_WAR_RECRUIT[] = "crossServerWarRecruit";
inline constexpr char FORCES_WAR_ENTRY[] = "forces_war_entry";
inline constexpr char FORCES_WAR_STAKE[] = "forces_war_stake";
inline constexpr char FORCES_WAR_STAR[] = "forces_war_star";
inline constexpr char FORCES_WAR_FIGHT[] = "forces_war_fight";
inline constexpr char FORCES_WAR_INFO[] = "forces_war_info";

// Module keys: daily play, draws and events.
inline constexpr char ANSWERONLINE[] = "answer_online";
inline constexpr char WARCRAFT[] = "warcraft";
// Contains the whole of `WARCRAFT`, yet is a key of its own: showing one does not address the
// other.
inline constexpr char WARCRAFT_SMALL[] = "warcraft_small";
inline constexpr char FULI[] = "fuli";
inline constexpr char FISHING[] = "fishing";
inline constexpr char ZHENBAO[] = "zhenbao";
inline constexpr char EAT[] = "eat";
inline constexpr char ACTIVITY_RESURRECT[] = "activity_resurrect";
// The text begins with "acitvity", unlike its neighbours, so a search for "activity_" passes it
// by.
inline constexpr char ACTIVITY_MALI[] = "acitvity_mali";
inline constexpr char ACTIVITY_GOLD[] = "activity_gold";

// Module keys: shops and rankings.
inline constexpr char SHOP[] = "shop";
inline constexpr char SWAP[] = "swap";
inline constexpr char INTEGRAL[] = "integral";
inline constexpr char CONTINUOUS[] = "continuous";
inline constexpr char FORCES[] = "forces";
// The text has nothing in common with the constant's name, so look for both when tracing who uses
// it.
inline constexpr char ANIT_ADDITTON_SHENJING[] = "shegnjiang_zhaomu";
inline constexpr char CHIJIU[] = "chijiu";
inline constexpr char HANREN[] = "hanren";
inline constexpr char RANK[] = "rank";
inline constexpr char CONSUME_RANK[] = "consume_rank";
// Three separate keys: the plain `CONSUME_RANK` does not stand for the numbered ones, and each
// must be addressed by itself.
inline constexpr char CONSUME_RANK_1[] = "consume_rank_1";
inline constexpr char CONSUME_RANK_2[] = "consume_rank_2";
inline constexpr char CHARGE_RANK[] = "charge_rank";
inline constexpr char CHARGE_RANK_TWO[] = "charge_rank_two";
// The one text here that is all capitals; "consume" would not match it.
inline constexpr char CONSUME[] = "CONSUME";

// Pieces of the main screen (with QUICKLY_TASK and CHAT): types of SHOW, HIDE and MAIN_MENU_MANAGE.
inline constexpr char MAINBUTTON[] = "mainbutton";
inline constexpr char SECONDARYBUTTON[] = "secondarybutton";
inline constexpr char PLAYERHEAD[] = "playerhead";
inline constexpr char MENU_LEFT[] = "menu_left";
inline constexpr char SHIP[] = "ship";

// Open types of the scene's menu window (with ARENA and UNION).
inline constexpr char CORSAIR[] = "corsair";
// Lower case here, but "BOSS" in the fight names below, so those cannot be put together from this
// text.
inline constexpr char BOSS[] = "boss";
inline constexpr char SIEGE[] = "siege";
inline constexpr char PARTNERCAN[] = "partnercan";

// Notifications that arrange the main screen.
inline constexpr char MENU_ALL_SHOW[] = "menu_all_show";
inline constexpr char MENU_ALL_HIDE[] = "menu_all_hide";
inline constexpr char MENU_MANAGE[] = "menu_manage";
// Goes with the pieces listed above as its types. `MENU_MANAGE` is another notification, although
// its text is the end of this one.
inline constexpr char MAIN_MENU_MANAGE[] = "main_menu_manage";
inline constexpr char OPEN_MAINMENU_ALL_WIN[] = "open_mainMenu_all_win";
inline constexpr char CLOSE_MAINMENU_ALL_WIN[] = "close_mainMenu_all_win";
inline constexpr char OPEN_MAINMENU_SOME_WIN[] = "open_mainMenu_some_win";
// The "some" pair and the "all" pair are four separate names, so a listener for one pair does not
// hear the other.
inline constexpr char CLOSE_MAINMENU_SOME_WIN[] = "close_mainMenu_some_win";

// Further notifications.
inline constexpr char ANTI_ADDICTION[] = "Anti_addiction";
// A name of its own beside `ANTI_ADDICTION`, not a type of it; both begin with a capital A.
inline constexpr char ANTI_ADDICTION_DATA[] = "Anti_addiction_data";
inline constexpr char GET_FIGHT_REPEAT[] = "get_fight_repeat";
inline constexpr char SKIP_STORY[] = "Skip_Story";
inline constexpr char NPC_SHOW[] = "npc_show";
inline constexpr char NPC_HIDE[] = "npc_hide";
// One name in itself, different from sending `REGISTER` with the type `SCENE`.
inline constexpr char SCENE_REGISTER[] = "scene_register";

// Starting a fight.
inline constexpr char START_FIGHT_PVE[] = "start_fight_pve";
// Each kind of fight has its own start name, and an ending of the same kind below:
// `START_FIGHT_PVP` is answered by `RETURN_FIGHT_PVP_OVER`. A new kind needs both.
inline constexpr char START_FIGHT_PVP[] = "start_fight_pvp";
inline constexpr char START_FIGHT_BOSS[] = "start_fight_BOSS";
inline constexpr char START_FIGHT_SIEGE[] = "start_fight_Siege";
inline constexpr char START_FIGHT_ISLANDS[] = "start_fight_Islands";
inline constexpr char START_FIGHT_SHIPBOSS[] = "start_fight_ShipBoss";
inline constexpr char START_FIGHT_ROB[] = "start_fight_rob";
// The four rob kinds differ in the last letter at most, and each has its own ending.
inline constexpr char START_FIGHT_ROBF[] = "start_fight_robf";
inline constexpr char START_FIGHT_ROBH[] = "start_fight_robh";
inline constexpr char START_FIGHT_ROBQ[] = "start_fight_robq";

// A fight has ended; the body is its record.
inline constexpr char RETURN_FIGHT_PVE_OVER[] = "return_fight_pve_over";
inline constexpr char RETURN_FIGHT_PVP_OVER[] = "return_fight_pvp_over";
inline constexpr char RETURN_FIGHT_BOSS_OVER[] = "return_fight_BOSS_over";
// "siege" is in lower case here but "Siege" in the start name, so an ending cannot be made by
// swapping "start" for "return".
inline constexpr char RETURN_FIGHT_SIEGE_OVER[] = "return_fight_siege_over";
inline constexpr char RETURN_FIGHT_ISLANDS_OVER[] = "return_fight_Islands_over";
inline constexpr char RETURN_FIGHT_SHIPBOSS_OVER[] = "return_fight_ShipBoss_over";
inline constexpr char RETURN_FIGHT_ROB_OVER[] = "return_fight_rob_over";
inline constexpr char RETURN_FIGHT_ROBF_OVER[] = "return_fight_robf_over";
inline constexpr char RETURN_FIGHT_ROBH_OVER[] = "return_fight_robh_over";
inline constexpr char RETURN_FIGHT_ROBQ_OVER[] = "return_fight_robq_over";

// A fight could not be started.
inline constexpr char RETURN_FIGHT_PVE_ERROR[] = "return_fight_pve_error";
// Errors are named for six kinds; the four rob kinds have a start and an ending but no error name
// here.
inline constexpr char RETURN_FIGHT_PVP_ERROR[] = "return_fight_pvp_error";
inline constexpr char RETURN_FIGHT_BOSS_ERROR[] = "return_fight_BOSS_error";
inline constexpr char RETURN_FIGHT_SIEGE_ERROR[] = "return_fight_siege_error";
inline constexpr char RETURN_FIGHT_ISLANDS_ERROR[] = "return_fight_Islands_error";
inline constexpr char RETURN_FIGHT_SHIPBOSS_ERROR[] = "return_fight_ShipBoss_error";

// Load keys; the answer arrives as the key followed by "_back".
inline constexpr char LOAD_ICON64_ARENA[] = "load_Icon48_arena";
// The answer to this one is "load_arena_scene_stuff_back". Listeners must add the ending to the
// constant, since the answers have no constants here.
inline constexpr char LOAD_ARENA_SCENE_STUFF[] = "load_arena_scene_stuff";
// The text says "batter", and the answer's name repeats that spelling.
inline constexpr char LOAD_BATTLE_MONSTER_STUFF[] = "load_batter_Monster_Stuff";
inline constexpr char LOAD_BATTLE_HP_STUFF[] = "load_battle_HP_stuff";
inline constexpr char LOAD_GUY_SCENE[] = "load_guy_scene";
inline constexpr char LOAD_SHIP_LEVEL[] = "loadShipLevel";
inline constexpr char LOAD_SHIP_UPDATE_SMALL_CRIT[] = "loadShipUpdateSmallCrit";
// The text says "Big" where the constant says `BIT`; the small counterpart is the key before it.
inline constexpr char LOAD_SHIP_UPDATE_BIT_CRIT[] = "loadShipUpdateBigCrit";
inline constexpr char LOAD_BATTLE_CRIT_EFFECT[] = "loadBattleCritEffect";
inline constexpr char LOAD_FIGHT_LOADING_ANIMATION[] = "loadFightLoadingAnimation";

}  // namespace kesra::MainType
