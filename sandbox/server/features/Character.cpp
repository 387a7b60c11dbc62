#include "sandbox/server/features/Character.h"

#include <algorithm>
#include <ranges>
#include <set>

#include "sandbox/server/features/WorldMap.h"

namespace sandbox {
namespace {

constexpr int kFirstPartnerId = 5001, kFirstStackId = 8001, kFirstPieceItem = 3001;
constexpr std::int64_t kDayMs = 24 * 60 * 60 * 1000;
constexpr int kLevelUpPush = 30037, kFlagReward = 9;

const Sheet& featureOpenings(const Player& player) { return player.sheet("FeatureOpenings"); }

Body flagReward(int flag) { return Body().u32(kFlagReward, flag); }

}  // namespace

std::int64_t experienceAt(const Player& player, int level) {
  return player.sheet("MonsterSystem_UpgradeExp").row(level).number("Exp");
}

int topLevel(const Player& player) { return std::stoi(player.sheet("MonsterSystem_UpgradeExp").rows().back().key); }

std::int64_t Partner::totalExperience(const Player& player) const { return experienceAt(player, level) + experience; }

void Partner::gainExperience(const Player& player, std::int64_t amount, int topLevel) {
  const Sheet& levels = player.sheet("MonsterSystem_UpgradeExp");
  std::int64_t total = totalExperience(player) + std::max<std::int64_t>(amount, 0);
  if (levels.has(std::to_string(topLevel + 1))) total = std::min(total, experienceAt(player, topLevel + 1) - 1);
  while (level < topLevel && levels.has(std::to_string(level + 1)) && experienceAt(player, level + 1) <= total) {
    ++level;
  }
  experience = total - experienceAt(player, level);
}

Body Partner::record(const Player& player) const {
  return Body()
      .u32(slot, id, templateId, level, quality, skill, slot, Player::kCharacterId)
      .u64(experienceAt(player, level) + experience)
      .u32(inherited, 0, 0, 0)  // inheritance, power, expedition team and place
      .append(treasureEntries(Player::kCharacterId))
      .u32(templateId)  // look
      .u32(0);          // aura styles
}

Body Partner::treasureEntries(int owner) const {
  Body body = Body().u32(treasures.size());
  for (const auto& [slot, item] : treasures) body.u32(id, owner, slot, item);
  return body;
}

Body Piece::record(int partnerId, int part) const {
  Body body = Body().u32(id, itemId, partnerId, part, quality, level).u32(properties.size());
  for (const auto& [property, value] : properties) body.u32(property, value);
  body.u32(sockets.size());
  for (int notch = 1; const Socket& socket : sockets) {
    const bool set = socket.itemId != 0;
    body.u32(notch, id, notch, set ? 1 : 0, socket.type, socket.level).u32(set ? socket.itemId : -1, 0);
    ++notch;
  }
  return body.u32(skill);
}

Body Partner::equipment() const {
  Body body = Body().u32(pieces.size());
  for (int part = 1; const Piece& piece : pieces) body.append(piece.record(id, part++));
  return body;
}

Character::Character(const Player& player) {
  if (player.isVeteran()) becomeVeteran(player);
}

void Character::create(const Player& player, int mainTemplate, const std::string& chosenName) {
  exists = true;
  name = chosenName;
  templateId = mainTemplate;
  silver = 2000;
  partners.clear();
  addPartner(player, mainTemplate, /*quality=*/std::min(1 + level / 25, 6), /*slot=*/1);
  learnedSkills = {partners.front().skill};
  unlockFeatures(player);
}

void Character::becomeVeteran(const Player& player) {
  level = 80;
  create(player, 1001, "怒涛杰克");
  blessing = 30, credit = 2400;
  vipLevel = 5, vipPoints = 5200, rank = 6, faction = 1, shipLevel = 12, shipExperience = 7100;
  shipId = 2;  // the look that the transformation into his ship's second stage put on
  silver = 1'280'000, gold = 8600, giftGold = 450, prestige = 14'000, favour = 900, practice = 3600;
  tupo = 500;
  vigour = 86, vigourMax = 120;
  cooldownStart = player.nowMs(), cooldownLength = 5 * 60'000;

  // The centre and the rear each field two, on the places of the board's far and near lines, so that no figure
  // stands before another's place.
  addPartner(player, 1101, 5, 2);
  addPartner(player, 1102, 4, 4);
  addPartner(player, 1104, 4, 5);
  addPartner(player, 1105, 3, 7);
  addPartner(player, 1103, 2, 8);
  // An orange one at the top rank, and a small white one: every quality is there.
  addPartner(player, 1040, 6);
  addPartner(player, 1039, 1);
  learnedSkills = {partners.front().skill, 2021, 2022, 2023, 2024, 2004};
  // A strength shell of the first level sits in the first socket of the captain's weapon.
  partners.front().pieces.front().sockets.at(0) = {2004, 1, 1};
  for (const auto& [itemId, count] :
       {std::pair{2001, 12}, {2002, 30}, {2003, 2}, {2004, 6}, {2005, 4}, {2006, 120}, {2007, 15}, {2008, 3}}) {
    addItem(itemId, count);
  }
  // One of each use of the bag, and an idol worth more than 2^31 silver in three.
  for (const auto& [itemId, count] : {std::pair{2101, 5},
                                      {2102, 1},
                                      {2103, 1},
                                      {2104, 1},
                                      {2105, 2},
                                      {2106, 1},
                                      {2107, 1},
                                      {2108, 2},
                                      {2109, 1},
                                      {2110, 1},
                                      {2111, 3}}) {
    addItem(itemId, count);
  }
  addItem(2009, 3);  // shells of the second level
  // Treasures: three in the bag, and three worn by the captain and the first mate.
  for (const int treasure : {9222, 9312, 9412}) addItem(treasure, 1);
  partners.at(0).treasures = {{1, 9111}, {3, 9321}};
  partners.at(1).treasures = {{2, 9212}};
  addItem(51001, 12);  // tokens of the deep-sea hunt
  addItem(51003, 20);  // helmets of the jump game
  addItem(2291, 25);   // snow cones of the snow activity, which the ice seller trades ten for a pack
  fishedToday = 3, huntDraws = 137;
  treasureToday = 1, treasureTotal = 12, treasureBoxes = {1};
  seeTheStory(player, Voyage(player).clears);
}

void Character::seeTheStory(const Player& player) {
  seeTheStory(player, {});
  for (const Row& prompt : player.sheet("ScriptSystem_StageRollback").rows()) flags.insert(prompt.number("FLAG_ID"));
}

void Character::seeTheStory(const Player& player, const std::map<int, int>& clears) {
  for (const char* sheet : {"ScriptSystem_StageScript", "ScriptSystem_ScriptTemp"}) {
    for (const Row& row : player.sheet(sheet).rows()) flags.insert(row.number("Script_ID"));
  }
  // A prompt of no stage is the guide's, shown when one of its steps names it.
  for (const Row& prompt : player.sheet("ScriptSystem_StageRollback").rows()) {
    const int stage = prompt.number("Stage_ID");
    const auto cleared = clears.find(stage);
    if (stage <= 0 || (cleared != clears.end() && cleared->second > 0)) flags.insert(prompt.number("FLAG_ID"));
  }
}

void Character::unlockFeatures(const Player& player) {
  // The veteran has cleared every stage that opens a feature.
  for (const Row& feature : featureOpenings(player).rows()) {
    const bool stageCleared = feature.number("After_Stage") == 0 || player.isVeteran();
    if (feature.number("Level") <= level && stageCleared) flags.insert(feature.number("Flag"));
  }
}

void Character::openDueFeatures(Player& player) {
  if (const std::vector<int> opened = openFeatures(player, level); !opened.empty()) announceLevel(player, opened);
}

std::vector<int> Character::openFeatures(Player& player, int atLevel) {
  const Voyage& voyage = player.state<Voyage>();
  std::vector<int> opened;
  for (const Row& feature : featureOpenings(player).rows()) {
    const int flag = feature.number("Flag"), stage = feature.number("After_Stage");
    const bool stageCleared = stage == 0 || (voyage.clears.contains(stage) && voyage.clears.at(stage) > 0);
    if (feature.number("Level") <= atLevel && stageCleared && flags.insert(flag).second) opened.push_back(flag);
  }
  return opened;
}

void Character::announceLevel(Player& player, const std::vector<int>& openedFlags) {
  Body push = Player::head().u32(0, openedFlags.size());
  for (const int flag : openedFlags) push.append(flagReward(flag));
  player.after(0, [push](Player& later) { later.push(kLevelUpPush, push); });
}

void Character::gainExperience(Player& player, std::int64_t amount) {
  const int before = level;
  partners.at(0).gainExperience(player, amount, topLevel(player));
  level = partners.at(0).level;
  for (Partner& partner : partners | std::views::drop(1)) {
    if (partner.slot > 0) partner.gainExperience(player, amount, level);
  }
  for (int reached = before + 1; reached <= level; ++reached) announceLevel(player, openFeatures(player, reached));
}

std::int64_t* Character::currency(int kind) {
  switch (kind) {
    case 1:
      return &silver;
    case 2:
      return &gold;
    case 5:
      return &giftGold;
    case 17:
      return &favour;
    default:
      return nullptr;
  }
}

Partner& Character::addPartner(const Player& player, int partnerTemplate, int quality, int slot) {
  Partner partner{.id = partners.empty() ? kFirstPartnerId : partners.back().id + 1,
                  .templateId = partnerTemplate,
                  .level = std::max(level - 2 * int(partners.size()), 1),
                  .quality = quality,
                  .skill = player.sheet("MonsterSystem_PartnerTemp").row(partnerTemplate).number("Default_Skill"),
                  .slot = slot};
  for (int part = 0; part < std::ssize(partner.pieces); ++part) {
    Piece& piece = partner.pieces[part];
    piece = {partner.id * 10 + part, kFirstPieceItem + part, quality, (partner.level + 1) / 2};
    // As many refined properties as the quality allows, and a skill on the better weapons.
    for (int n = 0; n < quality / 2; ++n) piece.properties.emplace_back(1 + n, 30 + 20 * n);
    if (part == 0 && quality >= 4) piece.skill = 1;
    piece.sockets.resize(quality / 2);
  }
  return partners.emplace_back(partner);
}

Stack& Character::addItem(int itemId, int count) {
  auto stack = std::ranges::find(bag, itemId, &Stack::itemId);
  if (stack == bag.end()) stack = bag.insert(stack, {bag.empty() ? kFirstStackId : bag.back().id + 1, itemId, 0});
  stack->count += count;
  return *stack;
}

Body Character::flagBits() const {
  std::string bits(kFlagBytes, '\0');
  for (const int flag : flags) bits.at(flag / 8) |= char(1 << flag % 8);
  return Body(bits);
}

Body Character::lineUpAndAll() const {
  Body lineUp, all;
  int lineUpCount = 0;
  for (const Partner& partner : partners) {
    all.append(partner.summary());
    if (partner.slot == 0) continue;
    lineUp.append(partner.summary());
    ++lineUpCount;
  }
  return Body().u32(lineUpCount).append(lineUp).u32(partners.size()).append(all);
}

Body Character::partnerLists() const { return Body().u32(partners.at(0).id).append(lineUpAndAll()); }

Body Character::partnerReward(int limitCode, const Partner& partner) const {
  return Body().u32(14, limitCode, partner.templateId, partner.quality).append(lineUpAndAll());
}

Body Character::givePartner(Player& player, int partnerTemplate, int quality) {
  constexpr int kGiven = 0, kHeldAlready = 2;
  constexpr int kPartnerList = 20166, kEquipment = 20186;
  const auto held = std::ranges::find(partners, partnerTemplate, &Partner::templateId);
  if (held != partners.end()) return partnerReward(kHeldAlready, *held);
  Partner& partner = addPartner(player, partnerTemplate, std::max(quality, 1));
  lineUpIfThereIsRoom(player, partner);
  player.push(kPartnerList, partnerList(player));
  player.push(kEquipment, equipmentOf(partner));
  return partnerReward(kGiven, partner);
}

Body Character::partnerList(const Player& player) const {
  Body body = Player::head().u32(0, learnedSkills.size());
  for (const int skill : learnedSkills) body.u32(skill);
  body.u32(partners.size());
  for (const Partner& partner : partners) body.append(partner.record(player));
  return body.u32(0);
}

Body Character::equipmentOf(const Partner& partner) const {
  return Player::head().u32(partner.id, 0).u64(cooldownStart, cooldownLength).append(partner.equipment());
}

void Character::lineUpIfThereIsRoom(const Player& player, Partner& partner) {
  // A partner who joins takes the first free place of the line-up while the rank lets another fight: a new captain
  // meets the formation only at a later level. The reinforcement's place is not counted, and is not offered.
  constexpr int kLastFightingSlot = 7;
  std::set<int> taken;
  for (const Partner& other : partners) {
    if (other.slot >= 1 && other.slot <= kLastFightingSlot) taken.insert(other.slot);
  }
  const int cap = player.sheet("RankSystem_RankConfig").row(rank).number("Max_FightPartner");
  if (std::ssize(taken) >= cap) return;
  for (int slot = 1; slot <= kLastFightingSlot; ++slot) {
    if (!taken.contains(slot)) return void(partner.slot = slot);
  }
}

Body Character::push(const Player& player) const {
  const std::int64_t now = player.nowMs();
  Body body;
  body.u32(Player::kCharacterId, templateId).text(32, name);
  body.u32(level, vipLevel, partners.at(0).quality, kAccountId, 0);
  body.u64(now - 30 * kDayMs, now, now, now);       // created, and three times of storing
  body.u32(0, 0, playedSeconds, 0, 0, templateId);  // play times; the template again
  body.u64(experience(player), silver, gold, giftGold);
  body.u32(vigour, vigourMax).u64(now).u32(vigourPurchases);  // with the last refill
  body.u64(prestige, prestige).u32(mapId, guildId).text(32, guildName);
  body.u32(0, 10, 0).u64(now);  // daily tasks: done, limit, refreshes, last refresh
  body.u32(0);                  // frozen balances
  body.sized(flagBits());
  body.u32(1, 0, 60);  // one bag tab and its size
  body.append(partnerLists());
  body.u32(0, 0, shipId, shipLevel).u64(shipExperience).u32(0);  // achievement, title; ship; power
  body.u32(0);                                                   // buffs
  body.u32(rank).u64(favour, practice).u32(0);                   // arena purchases
  body.u32(0);                                                   // training stages
  body.u32(fishedToday)
      .u64(huntDraws, 0, 0)
      .u32(onlineRewardStep)
      .u64(0);  // fishing, hunts, workshop cool-down, online reward, arena cool-down
  // aid, the ship's unlock level (the stage limit of its level, as a transformation's reply gives it), tavern
  // drinks and favours
  body.u32(0, player.sheet("PirateShipSystem_PirateShipUpgradeExp").row(shipLevel).number("LevelLimit"), 0, 0);
  body.u32(vipGiftDay).u64(vipGiftStart != 0 ? vipGiftStart : now).u32(0);  // VIP gift day, its start, points
  body.u64(orangeFavour).u32(0).u64(now - 60 * kDayMs);  // orange favour, blessings, the server's opening
  body.u32(faction, 0, blessing).u64(credit);            // siege signature, lottery blessing, credit points
  body.u32(templateId, 0).u64(tupo);                     // look, world title, breakthrough points
  // Treasure purchases today and in all, and the boxes claimed.
  body.u32(treasureToday, treasureTotal, treasureBoxes.size());
  for (const int box : treasureBoxes) body.u32(box);
  return Player::head().u32(0).sized(body);
}

}  // namespace sandbox
