#pragma once

#include <array>
#include <map>
#include <set>
#include <utility>
#include <vector>

#include "sandbox/server/Player.h"

namespace sandbox {

/// A shell socket of a piece.
struct Socket {
  int itemId = 0;  ///< The shell set in it; 0 for none.
  int type = 0, level = 0;
};

/// A piece that a partner wears.
struct Piece {
  int id = 0, itemId = 0, quality = 1, level = 1;
  /// Refined properties: id and value.
  std::vector<std::pair<int, int>> properties;
  int skill = 0;  ///< A weapon's skill; 0 for none.
  std::vector<Socket> sockets;

  /// The wire form; `part` counts from 1.
  Body record(int partnerId, int part) const;
};

struct Partner {
  int id = 0;  ///< This partner; `templateId` is its row.
  int templateId = 0, level = 1, quality = 1, skill = 0;
  int slot = 0;                  ///< In the line-up, from 1; 0 outside it.
  std::int64_t experience = 50;  ///< Beyond the start of its level.
  int inherited = 0;             ///< 1 once it has passed its experience on.
  std::array<Piece, 6> pieces;
  /// The slot and the item of each treasure worn.
  std::vector<std::pair<int, int>> treasures;

  /// Its experience since level 1.
  std::int64_t totalExperience(const Player& player) const;
  /// Adds the experience and rises by the experience table, up to `topLevel`, where it waits a point short of the
  /// level above.
  void gainExperience(const Player& player, std::int64_t amount, int topLevel);

  /// The short and the full wire form.
  Body summary() const { return Body().u32(templateId, id, quality); }
  Body record(const Player& player) const;
  /// A count and the pieces.
  Body equipment() const;
  /// A count and the worn treasures: partner, owner, slot, item.
  Body treasureEntries(int owner) const;
};

/// One stack of the bag.
struct Stack {
  int id = 0, itemId = 0, count = 0;

  Body record() const { return Body().u32(id, itemId, Player::kCharacterId, 0, 0, count, 0).u64(0).u32(0); }
};

/// The player's character: `player.state<Character>()`. A test may change it in `server.prepare`.
struct Character {
  static constexpr int kAccountId = 501;
  static constexpr int kFlagBytes = 64;

  /// The veteran, or for a new account a character that does not exist yet.
  explicit Character(const Player& player);

  /// Starts afresh as that main character, at level 1.
  void create(const Player& player, int mainTemplate, const std::string& chosenName);
  /// Puts the partner in the first free place of the line-up, while the rank lets another partner fight.
  void lineUpIfThereIsRoom(const Player& player, Partner& partner);
  Partner& addPartner(const Player& player, int partnerTemplate, int quality, int slot = 0);
  /// The stack that holds the item afterwards.
  Stack& addItem(int itemId, int count);
  /// Where the character keeps the currency of a reward kind (silver 1, gold 2, gift gold 5, favour 17); null for
  /// the other kinds.
  std::int64_t* currency(int kind);
  /// A partner reward as a reply carries it: the limit code (0 given, 2 held already), the partner, the line-up and
  /// all partners.
  Body partnerReward(int limitCode, const Partner& partner) const;
  /// Gives the partner at that quality, the lowest when none is named, and answers as a reward: a partner that the
  /// character has already stays as it is, and the reward says so. A partner who joins is pushed at once, ahead of
  /// the reply that carries the reward, with the partner list and her equipment, as they answer the client's asks
  /// for them: the line-up's power counts her as soon as the reward is read.
  Body givePartner(Player& player, int partnerTemplate, int quality);
  /// The bodies of the partner list (reply 20166) and of a partner's equipment (reply 20186).
  Body partnerList(const Player& player) const;
  Body equipmentOf(const Partner& partner) const;
  /// Sets the flags of every plot, guide script and roll-back prompt, as if the character had been through them.
  void seeTheStory(const Player& player);
  /// The same as far as a voyage has gone: the prompt of a stage's first clearance only where the voyage has cleared
  /// that stage (stage ids with how often each was cleared), since the chart follows those flags.
  void seeTheStory(const Player& player, const std::map<int, int>& clears);

  /// The main character's experience since level 1.
  std::int64_t experience(const Player& player) const { return partners.at(0).totalExperience(player); }
  /// Books experience to the main character and to the partners of the line-up, who never outgrow it. Each level that
  /// the character reaches is announced by a level-up push after the reply that carries the experience, with the
  /// features that the level opens.
  void gainExperience(Player& player, std::int64_t amount);
  /// Opens the features that are due and not set yet, each as the server opens it: at its level and after its stage
  /// (content/mainmenu/server/FeatureOpenings.csv). The level-up push brings them after the reply being made, as it
  /// brings those of a level. A stage's first clear calls it.
  void openDueFeatures(Player& player);

  /// The body of push 30001.
  Body push(const Player& player) const;

  bool exists = false;
  std::string name;
  int templateId = 0, level = 1, vipLevel = 0, rank = 1;
  std::int64_t silver = 0, gold = 0, giftGold = 0, prestige = 0, favour = 0, practice = 0, vipPoints = 0;
  std::int64_t orangeFavour = 0;
  /// The aura's breakthrough points, which its level-ups spend.
  std::int64_t tupo = 0;
  int vigour = 100, vigourMax = 100, vigourPurchases = 0;
  /// The credit lottery's blessing value and the points of the credit shop.
  int blessing = 0;
  std::int64_t credit = 0;
  int onlineRewardStep = 0;
  int mapId = 1;
  int guildId = 0;
  std::string guildName;
  int faction = 0;
  /// The day of the VIP gift claimed last, 0 before the first; and when the first was claimed, 0 for now.
  int vipGiftDay = 0;
  std::int64_t vipGiftStart = 0;
  int shipId = 1, shipLevel = 1, shipExperience = 0;
  /// The workshop's strengthening cool-down, in server milliseconds; a length of 0 is none.
  std::int64_t cooldownStart = 0, cooldownLength = 0;
  /// -1 when the anti-addiction rules do not apply.
  int playedSeconds = -1;
  std::set<int> flags;
  /// The main character comes first.
  std::vector<Partner> partners;
  /// The skills that the main character has learned.
  std::vector<int> learnedSkills;
  std::vector<Stack> bag;
  /// Fishing catches today and deep-sea hunt draws ever.
  int fishedToday = 0;
  std::int64_t huntDraws = 0;
  /// Treasure purchases today and in all, and the purchase boxes claimed.
  int treasureToday = 0, treasureTotal = 0;
  std::vector<int> treasureBoxes;

 private:
  /// Sets the flags that are due at that level and not set yet, and returns them.
  std::vector<int> openFeatures(Player& player, int atLevel);
  void announceLevel(Player& player, const std::vector<int>& openedFlags);
  void becomeVeteran(const Player& player);
  void unlockFeatures(const Player& player);
  Body flagBits() const;
  Body partnerLists() const;
  /// The line-up's count and partners, then the count and partners of all.
  Body lineUpAndAll() const;
};

/// The total experience at which a level begins.
std::int64_t experienceAt(const Player& player, int level);
/// The highest level of the experience table.
int topLevel(const Player& player);

}  // namespace sandbox
