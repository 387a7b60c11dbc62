#pragma once

#include <optional>
#include <vector>

#include "data/model/partner/ExItemBaseVO.h"
#include "runtime/core/Value.h"

namespace kesra {

class CompanionVO;

/// What has happened to a partner, and the value that goes with it.
enum class CompanionChange {
  Experience = 1,  ///< The new total.
  Quality = 2,     ///< The new quality.
  Refining = 3,
  EquipUpgrade = 4,
  EquipInheritance = 5,
  Training = 6,
  MilitaryRank = 7,
  Shells = 8,
  Strengthening = 9,
  Food = 10,
  Treasure = 11,    ///< The partner's record.
  Appearance = 12,  ///< The new image id.
  Conversion = 13,  ///< The partner's record.
  Gangjin = 14,     ///< `rt::Value::of` the GangjinList.
};

/// The player's own partners, the main character included, with their stats. `id` is always a partner record's id; an
/// operation on one that is not held does nothing.
namespace CompanionData {

// ---- The list

/// The records by template id; once the line-up is open, the main character first, then the line-up, then by quality
/// and level. The list is the caller's, the records are the registry's.
PartnerList exItemBaseVOList();
/// Puts the list in place of the held one and asks for nothing.
void replaceExItemBaseVOList(PartnerList list);
/// Takes a list from the server and asks for the equipment of the partners that are new. Held ones stay as they are.
void setExItemBaseVOList(const PartnerList& list);
/// These two also keep the character's `allGeneralArray` in step, whose length is the number of partners.
void addExItemBaseVO(const rt::Ref<ExItemBaseVO>& partner);
void removeExItemBaseVO(int id);
/// One page, counted from 1, of `list` or else of the registry's; a page size of 0 gives all.
PartnerList backCurrentExItemBaseVOList(int page = 0, int pageSize = 0, const std::optional<PartnerList>& list = {});

rt::Ref<ExItemBaseVO> getExItemBaseVOByID(int id);
/// The template; -1 for an unknown partner.
int backItemId(int id);

// ---- Stats and power

/// Computed on first use. An unknown partner gives a blank record.
rt::Ref<CompanionVO> backCommonPartnerVO(int id);
std::vector<rt::Ref<CompanionVO>>& companionVOList();
/// `isShowPower` 0 silences the floating text of a change of food.
void changeCompanionVO(int id, CompanionChange kind, const rt::Value& value = {}, int isShowPower = 1);
/// Sums the line-up's power, the aid aside, into `fightTotal`. In the web build a rise is played first, unless `type`
/// is not 0.
void showGeneralPower(int type = 0);

// ---- Changes

/// Every partner of the line-up gains this much, up to the level cap.
void changeGeneralExp(double exp);
void changeCompanionImageID(int id, int imageID);
void changeCompanionVOQuality(int id, int quality);
/// Item 0 empties the slot.
void changeCompanionTreasureArr(int id, int slotID, int itemID);
/// Turns the partner of the old template into a new partner of level 1.
void replaceCompanion(int oldTemplateID, int newTemplateID, int quality);
void upDataTeamID(int id, int teamID);

// ---- The main character

/// The skills learned.
std::vector<int>& roleSkillArr();
void upDataRoleSkillArr(int skillID);
/// How far the gangjin styles begun raise the level cap.
int getGangjinLevel();
/// The gangjin style whose effect shows on the figure with that look; 0 for none.
int getGangjinIsShowStyle(int imageID);

/// The partner window's note of what it asked for last: 0 another player's list, 1 a partner's details.
int& winType();

}  // namespace CompanionData
}  // namespace kesra
