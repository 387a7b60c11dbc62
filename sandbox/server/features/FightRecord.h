#pragma once

#include <optional>

#include "sandbox/server/Player.h"

namespace sandbox {

struct Fighter {
  int id = 0;  ///< Within the fight: above 0 and unique over both teams.
  int partnerId = 0;
  int position = 1;  ///< 1 the front, 2 to 4 the centre, 5 to 7 the back.
  int hpMax = 1000;
  int hp = hpMax;
  int anger = 0;
  int skill = 0, level = 1, quality = 1, monsterId = 0, imageId = 0;
};

struct Team {
  int characterId = 0;  ///< 0 for monsters.
  std::string name;
  int power = 0, vipLevel = 0;
  int shipId = 0, shipLevel = 0;  ///< 0 for a team without its ship.
  int reinforcement = 0;          ///< A partner template, or 0.
  std::vector<Fighter> fighters;
};

enum class Blow { Dodged, Hit, Critical };

struct Hit {
  int target = 0, damage = 0;
  Blow blow = Blow::Hit;
  int extraDamage = 0;
};

struct Buff {
  int target = 0, type = 0, rounds = 1, untilTurn = 0;
  std::vector<int> parameters;
  bool takesHold = true;
};

/// HP given to a fighter, or taken from it.
struct Amount {
  int target = 0, hp = 0;
};

/// What a skill's turn says besides its targets.
struct SkillUse {
  int user = 0, skill = 1002, angerLeft = 0;
  bool close = true;  ///< An attacker walks up to its target.
  std::vector<Buff> buffs;
};

/// Builds the body of a fight record, turn by turn. It keeps each fighter's HP, so the final HP and the winner follow
/// from the turns. Ready-made teams and fights are in Fights.h.
///
///     FightRecord fight(playerTeam(player), monsterTeam(player, 6001));
///     fight.round().attack({.user = 1}, {{.target = 11, .damage = 900}});
///     fight.stage(5000, 1).grant(player, {.silver = 300}).pushTo(player);
class FightRecord {
 public:
  static constexpr int kPush = 30033;
  enum Mode { kStage = 1, kArena = 2, kIslandWar = 6, kGuildBoss = 8 };

  /// What a fight, or the clearance of its stage, wins.
  struct Spoils {
    int silver = 0, experience = 0, practice = 0, vigourCost = 0;
    std::vector<std::pair<int, int>> items;  ///< Item ids with their counts.
    std::vector<Body> otherRewards;          ///< Whole reward entries.
  };

  FightRecord(Team attackers, Team defenders);

  // Turns; each goes into the round that was begun last.
  FightRecord& round();
  FightRecord& attack(const SkillUse& use, const std::vector<Hit>& hits);
  FightRecord& heal(const SkillUse& use, const std::vector<Amount>& heals);
  FightRecord& addBuffs(const SkillUse& use);
  FightRecord& guard(int user, int skill, int rounds, const std::vector<int>& targets);
  FightRecord& areaDamage(int skill, const std::vector<Amount>& losses);
  /// The next turn is played by the reinforcement of that fighter's side.
  FightRecord& reinforce(int fighterOfThatSide);
  // These three answer the attack before them.
  FightRecord& counter(int user, int skill, Amount loss);
  FightRecord& block(int user, int skill, Amount loss);
  FightRecord& guardHit(int skill, Amount loss);
  // A buffer at work; an attached one rides on the skill before it.
  FightRecord& buffHp(int buff, Amount change, bool attached = false);
  FightRecord& buffAnger(int buff, int target, int anger, bool attached = false);

  /// Makes it a stage fight, against the group with that flag.
  FightRecord& stage(int stageId, int monsterFlag, bool isInstance = false);
  /// Makes the fight count: books the spoils on the player's character, and writes its new totals into the record.
  FightRecord& grant(Player& player, const Spoils& spoils);
  /// The same for the clearance of the stage; after `grant`.
  FightRecord& clearStage(Player& player, const Spoils& spoils);

  int hpOf(int fighterId) const { return hp_.at(fighterId); }
  std::vector<Fighter> survivors(const Team& team) const;
  bool attackersWon() const { return survivors(defenders).empty(); }
  /// As the record names it: 1 the attackers won, 2 the defenders won or held out, 3 a draw.
  int result() const;

  Body body() const;
  void pushTo(Player& player) const { player.push(kPush, body()); }

  const Team attackers, defenders;
  int mode = kArena;
  std::int64_t id = 1;
  /// Both sides standing at the end is a draw, where otherwise the defenders hold out.
  bool bothStandingIsADraw = false;

 private:
  /// A count, and then that many entries.
  struct Entries {
    int count = 0;
    Body bytes;

    void add(const Body& entry) { ++count, bytes.append(entry); }
    Body body() const { return Body().u32(count).append(bytes); }
  };

  FightRecord& addTurn(int type, const Body& body);
  int turnNumber() const { return rounds_.back().count + 1; }
  void changeHp(int fighterId, int change);
  /// The totals and the rewards, in the form that the fight and the clearance share.
  static Body book(Player& player, const Spoils& spoils);

  std::map<int, int> hp_, hpMax_;
  std::vector<Entries> rounds_;
  int stageId_ = 0, stageKind_ = 0, monsterFlag_ = 0;
  int vigour_ = 0;
  std::optional<Body> spoils_, clearance_;
};

}  // namespace sandbox
