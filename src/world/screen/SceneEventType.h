#pragma once

/// The notifications of the scene module.
namespace kesra::SceneEventType {

inline constexpr char ADD_MAP_CLICK[] = "addMapClick";
inline constexpr char REMOVE_MAP_CLICK[] = "removeMapClick";

// The way into the scene, in order.
inline constexpr char SCRIPT_CON[] = "SCRIPT_CON";  ///< Body: a list of `basePopCon` and `popCon`.
inline constexpr char CHECK_ON_HOOK_AFTER_LOGIN[] = "CheckOnHookNoteAfterLogin";
inline constexpr char MINI_MAP_CREATE_COMPLETE[] = "miniMapCreateComplete";  ///< Type: MainType::SCENE.
inline constexpr char INIT_NEW_MAIN_MENU[] = "InitNewMainMenu";
inline constexpr char SHOW_BASE_MAIN[] = "SHOW_BASE_MAIN";
inline constexpr char INIT_SCRIPT[] = "initScript";  ///< Type: MainType::SCENE.

inline constexpr char NPC_ACT[] = "NPC_ACT";                      ///< Body: the NPC's id.
inline constexpr char RETURN_CITY[] = "returncity";               ///< Back to the home town.
inline constexpr char CALL_OTHER_PLAYERS[] = "callOtherPlayers";  ///< Body: a tapped player's record, or none.
/// Body: whether the mouse build's chat box now stands below the main menu, which a menu unfolded over it raises.
inline constexpr char CHAT_UNDER_MAIN_MENU[] = "chatUnderMainMenu";

// The capture game.
inline constexpr char REFRESH_SELF_IDENTITY[] = "refreshSelfIdentity";
inline constexpr char HAS_NEW_IDENTITY[] = "hasNewIdentity";  ///< A type of MainType::SHOW.

// A completion code and load keys that the scene itself has no use for.
inline constexpr int completeType = 1000;
inline constexpr char loadNPCstuff[] = "load_npc_Stuff";
inline constexpr char loadMonsterStuff[] = "load_monster_Stuff";
inline constexpr char loadRoleStuff[] = "load_role_Stuff";
inline constexpr char loadRunStuff[] = "load_run_Stuff";
inline constexpr char loadSceneStuff[] = "load_scene_stuff";
inline constexpr char loadRestPlayerIcon[] = "load_rest_player_icon";

}  // namespace kesra::SceneEventType
