#pragma once

#include <string>

#include "data/model/vo/sheetvo/SheetsFwd.h"
#include "runtime/core/Object.h"

/// Where each kind of asset lies. The sheets name files without their folder; callers put one of
/// these before the name. Paths are relative to the asset root, and a folder ends in "/".
namespace kesra::ConfigVO {

// Icons, portraits and pictures.
inline std::string getItemIconPath() { return "animation/itemicon/"; }
inline std::string getTask_ItemPath() { return "animation/itemicon/"; }
inline std::string getEquipIconPath() { return "animation/equipment/"; }
inline std::string getIcon48Path() { return "images/portrait/base48/"; }
inline std::string getTask_PartnerPath() { return "images/portrait/base48/"; }
inline std::string getIcon64Path() { return "images/portrait/base64/"; }
inline std::string getTask_Partner64Path() { return "images/portrait/base64/"; }
inline std::string getInfo_PartnerPath() { return getIcon64Path(); }
inline std::string getPlayerHead_Path() { return getIcon64Path(); }
inline std::string getRevealer_Path() { return getIcon64Path(); }
inline std::string getIcon92Path() { return "images/portrait/base92/"; }
inline std::string getRoleBigIconPath() { return "images/portrait/RoleIcon/"; }
inline std::string getIconPersonal() { return "images/personal/"; }
inline std::string getIconShip() { return "images/corsair/"; }
inline std::string getMapIconPath() { return "images/scene/scenemap/"; }
inline std::string getChapterTitle() { return "images/scene/chapterTitle/"; }
inline std::string getLogBookIco_1_Path() { return "images/logBook/CubeIcon/"; }
inline std::string getLogBookIco_2_Path() { return "images/logBook/CircleIcon/"; }
inline std::string getExploreBuffPath() { return "images/fight/HuntBuff/"; }
inline std::string getFightBuffPath() { return "images/fight/buff/"; }
inline std::string getFightPlatePath() { return "images/fight/"; }
inline std::string getActivityPath() { return "images/activity/"; }
inline std::string getPTChapterBGPath() { return "images/conquer/background/"; }
inline std::string getPTStageBGPath() { return "images/conquer/entranceIcon/"; }
inline std::string getPTStageNamePath() { return "images/conquer/nameIcon/"; }
inline std::string getMapPath() { return "images/map/"; }
inline std::string getExperienceBackgroundPath() { return "images/experience/"; }
inline std::string getStoryPath() { return "images/story/"; }
inline std::string getCustomImagePath() { return "images/customimage/"; }

// Animations and effect clips.
inline std::string getAnimatonBase() { return "animation/"; }
inline std::string getRoleAnimationPath() { return "animation/role/"; }
inline std::string getPartnerSkinPath() { return "animation/role/"; }
/// A file-name prefix; a template id follows it.
inline std::string getScenePlayerImagePath() { return "animation/role/Animation"; }
inline std::string getNPCimagePath() { return "animation/npc/"; }
inline std::string getFightEffectPath() { return "animation/effect/"; }
/// The clip itself.
inline std::string getPirateShipStar_Path() { return "animation/addStar"; }
inline std::string getMcPath() { return "images/mcFiles/"; }
/// The clip itself.
inline std::string getVipExpMc_Patch() { return "images/mcFiles/VipExp"; }
/// The clip itself.
inline std::string getPirateShipHuanhua_Path() { return "images/mcFiles/compLevelup"; }
inline std::string getInheritMoviePath() { return "images/lineup/"; }

// Scripts, layouts and sound.
inline std::string getScriptXmlPath() { return "xml/script/"; }
/// The prefix of window layout names.
inline std::string getSwcPath() { return "com.quorin.swc."; }
/// Scene music, relative to the asset address.
inline std::string getMusicPath() { return "audios/fightmusic/"; }

/// Complete addresses on the asset server, from which fight sounds are streamed.
std::string getFightMusicPath();
std::string getFightSoundPath();

/// The base of those two addresses, a setting that may change at any time. While it is empty, the
/// client configuration's `assetsurl` serves.
std::string& ASSETS_URL();

/// The strengthening settings: one record, read on first use and shared by all callers.
rt::Ref<EquipLvUpConfigVO> getEquipLvUpConfigVO();

}  // namespace kesra::ConfigVO
