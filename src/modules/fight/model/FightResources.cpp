/*
 * Walks the data tables and some fixed lists and registers a key with its file paths for each
 * picture, clip and voice found there. The small add functions build the paths, so a key and its
 * file stay in step wherever it is named. registerResource runs the groups one after the other;
 * they share no state here besides the two managers, and read the tables, which must be filled by
 * then.
 */
#include "modules/fight/model/FightResources.h"

#include "data/model/vo/sheetvo/PartnerSheets.h"
#include "data/utils/ConfigVO.h"
#include "data/utils/XMLHelper.h"
#include "modules/fight/model/SkillRow.h"
#include "res/animation/GameResXMLManager.h"
#include "runtime/core/Text.h"
#include "ui/utils/SoundManager.h"

namespace kesra::fight {
namespace {

// One key whose paths follow no common pattern and are therefore written out in full. An empty xml
// marks a plain picture without a clip description.
struct FixedKey {
  const char* key;
  const char* xml;
  const char* image;
  bool texture = false;
};

constexpr FixedKey kFixedKeys[] = {
    {"Shadow1", "", "images/fight/smallshodow.png", true},
    {"Shadow2", "", "images/fight/bigshodow.png", true},
    {"DamageDigit", "animation/Damagedigit.xml", "animation/Damagedigit.png"},
    {"startAnimation", "images/fight/startFight.xml", "images/fight/startFight.png", true},
    {"baozhanImg", "", "images/fight/baozhaImg.png", true},
    {"fullEffectCrit", "", "animation/effect/fullEffectCrit.png"},
    {"comboDigital", "animation/comboDigital.xml", "animation/comboDigital.png"},
    {"redNighe", "animation/redNighe.xml", "animation/redNighe.png"},
    {"monBlood", "animation/monBlood.xml", "animation/monBlood.png"},
    {"lifeBlood", "animation/lifeBlood.xml", "animation/lifeBlood.png"},
};

// Each name serves both as the key and as the file name under the effect path.
constexpr const char* kFixedEffects[] = {
    "weideskillhit", "vorskskill",     "effect",     "fullofanger", "fullofanger1",    "guard",
    "hithefloor",    "reboundeffects", "skillshit",  "stone",       "storagestrength", "struckeffect",
    "wordgedang",    "wordjizhong",    "wordshanbi", "aroundsmoke", "turnBlade",       "convergingAttack",
};

constexpr const char* kFixedPlates[] = {"Plate1007", "Plate1008", "Plate100801"};

/// Keys by their row of the animation sheet.
constexpr std::pair<int, const char*> kStageEndClips[] = {{1, "boxAnim"}, {9, "clearance"}};

/// The tables fill a cell that names nothing with one character.
bool namesFile(const std::string& cell) { return rt::text::length(cell) > 1; }

// The empty second argument says that the picture has no XML beside it.
void addPicture(const std::string& key, const std::string& path) {
  GameResXMLManager::instance()->registerXMLAndResURL(key, "", path + ".png");
}

// The image and the XML share one path and differ in their ending. A figure sets both of the
// closing flags.
void addClip(const std::string& key, const std::string& path, bool isFigure = false) {
  GameResXMLManager::instance()->registerXMLAndResURL(key, path + ".xml", path + ".png", "", isFigure, isFigure);
}

void addPlate(const std::string& key) { addPicture(key, ConfigVO::getFightPlatePath() + key); }

void addEffect(const std::string& key) {
  if (!key.empty()) addClip(key, ConfigVO::getFightEffectPath() + key);
}

/// From a cue column such as "slash,4;thunder,10".
void addSkillEffect(const std::string& cues) {
  // Only the part before the comma is a key: the example gives "slash" and "thunder", and the
  // numbers are dropped.
  for (const auto& cue : rt::text::split(cues, ";")) addEffect(rt::text::split(cue, ",").front());
}

void addPartners() {
  for (const auto& row : XMLHelper::getRows(PartnerTempVO::kSheet)) {
    const std::string voice = rt::toText(row["Voice"]);
    if (!voice.empty()) SoundManager::instance()->registerSE(ConfigVO::getFightSoundPath() + voice + ".mp3");
  }
  // The key is made from the partner's id but the path from the skin's file, so whoever asks for
  // the clip needs only the id. Rows without a file are passed over.
  for (const auto& row : XMLHelper::getRows("MonsterSystem_Partner_Skin")) {
    const std::string file = rt::toText(row["IsSkinAnimation_ImageID"]);
    if (file.empty()) continue;
    addClip("PartnerAnimation_" + rt::toText(row["IsSkin_Partner_ID"]), ConfigVO::getRoleAnimationPath() + file, true);
  }
}

void addSkills() {
  for (const auto& row : XMLHelper::getRows(kSkillSheet)) {
    auto plates = rt::text::split(rt::toText(row["Skill_Plate"]), ",");
    // Makes the list exactly two long. A single plate is padded with an empty text, which
    // namesFile turns down, and a third one would be cut off.
    plates.resize(2);
    for (const auto& plate : plates) {
      if (namesFile(plate)) addPlate(plate);
    }
    // These two columns hold one effect each, while the next two hold cue lists that must be split
    // first.
    for (const char* column : {"SpecialEffect_Self", "SpecialEffect_Target"}) addEffect(effectKey(row[column]));
    for (const char* column : {"ItselfSkill_Effect", "TargetSkill_Effect"}) addSkillEffect(effectKey(row[column]));
  }
}

void addFixedKeys() {
  // The binding order follows the fields of FixedKey, so a field added or moved there must be
  // changed here too.
  for (const auto& [key, xml, image, texture] : kFixedKeys) {
    GameResXMLManager::instance()->registerXMLAndResURL(key, xml, image, "", texture);
  }
  for (const char* key : kFixedEffects) addEffect(key);
  for (const char* key : kFixedPlates) addPlate(key);
}

void addBufferArt() {
  for (const auto& row : XMLHelper::getRows(kBufferSheet)) {
    if (const std::string icon = rt::toText(row["Buff_Icon"]); namesFile(icon)) {
      // The key comes from the buffer's type and the file from its icon cell: type 3 gives
      // "buffer_3_icon". Rows of the same type share that key, and the first of them holds.
      addPicture("buffer_" + rt::toText(row["Buff_Type"]) + "_icon", ConfigVO::getFightBuffPath() + icon);
    }
    for (const char* column : {"Buff_Effect", "Buff_ContinueEffect"}) {
      // The length test also turns down the one-character filler, which addEffect alone would
      // register as a key.
      if (const std::string effect = rt::toText(row[column]); namesFile(effect)) addEffect(effect);
    }
  }
}

void addShips() {
  for (const auto& row : XMLHelper::getRows("PirateShipSystem_PirateShipImage")) {
    const std::string file = rt::toText(row["PirateShip_ImageBig"]);
    if (!file.empty()) addClip("animation_" + file, ConfigVO::getAnimatonBase() + file);
  }
}

void addStageEndClips() {
  for (const auto& [rowKey, key] : kStageEndClips) {
    // The table gives the path without its ending, and no base folder is put before it. An empty
    // path registers nothing.
    const auto path = rt::toText(XMLHelper::findData("SceneSystem_AnimationResources", rowKey)["Animation_Resources"]);
    if (!path.empty()) addClip(key, path);
  }
}

}  // namespace

// The order matters where groups name the same key, because the first registration holds: skills
// come before the fixed keys, and buffers after them.
void registerResource() {
  addPicture("defaultPlayer", "images/defaultPlayer");
  addPartners();
  addSkills();
  addFixedKeys();
  addBufferArt();
  addShips();
  addStageEndClips();
}

}  // namespace kesra::fight
