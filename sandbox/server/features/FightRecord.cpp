/*
 * Writes each turn of a fight straight into the bytes of its round and applies its HP changes to a
 * running table at the same time. The winner and the final HP are read from that table, so a turn
 * that skipped changeHp() would make the record contradict itself. A round has to be begun before
 * its first turn, and spoils are booked on the character at the moment of the call, not when the
 * record is sent. body() then joins the teams, totals and rounds without changing anything, so it
 * can be called repeatedly.
 */
#include "sandbox/server/features/FightRecord.h"

#include <algorithm>

#include "sandbox/server/features/Character.h"

namespace sandbox {
namespace {

// The number opens each turn and tells the reader which fields follow. Unnumbered entries count on
// from the one before, so kReinforce is 9 and kBuffAnger 13; inserting one in between would shift
// the rest.
enum TurnType {
  kAttack = 1,
  kCounter,
  kBlock,
  kGuard,
  kHeal = 6,
  kGuardHit = 8,
  kReinforce,
  kAreaDamage,
  kAddBuffs,
  kBuffHp,
  kBuffAnger
};

constexpr int kItemReward = 8, kPracticeReward = 16;

// The ship's fields are written even without a ship, but the reinforcement's only when there is
// one, as the flag before them says. The HP here is what the fighter starts with.
Body teamBody(const Team& team) {
  Body body = Body().u32(team.characterId).text(32, team.name).u32(team.power, team.vipLevel);
  body.u32(team.shipId != 0, team.shipId, team.shipLevel, team.reinforcement != 0);
  if (team.reinforcement != 0) body.u32(team.reinforcement, 0);
  body.u32(team.fighters.size());
  for (const Fighter& one : team.fighters) {
    body.u32(0, one.monsterId, one.partnerId, one.imageId, one.quality, one.position, one.id);
    body.u32(one.hpMax, one.hp, one.anger, one.skill, one.level);
  }
  return body;
}

Body buffList(const std::vector<Buff>& buffs) {
  Body body = Body().u32(buffs.size());
  for (const Buff& buff : buffs) {
    body.u32(buff.target, buff.takesHold, buff.type, buff.rounds, buff.untilTurn, buff.parameters.size());
    for (const int parameter : buff.parameters) body.u32(parameter);
  }
  return body;
}

}  // namespace

// The HP tables are filled from the members, since the parameters have been moved from by then.
// They are keyed by id alone: an id used in both teams would make two fighters share one entry.
FightRecord::FightRecord(Team attackingTeam, Team defendingTeam)
    : attackers(std::move(attackingTeam)), defenders(std::move(defendingTeam)) {
  for (const Team& team : {attackers, defenders}) {
    for (const Fighter& fighter : team.fighters) {
      hp_[fighter.id] = fighter.hp;
      hpMax_[fighter.id] = fighter.hpMax;
    }
  }
}

// ---- Turns

FightRecord& FightRecord::round() {
  rounds_.emplace_back();
  return *this;
}

// Needs a round: back() of an empty vector is undefined.
FightRecord& FightRecord::addTurn(int type, const Body& body) {
  rounds_.back().add(Body().u32(type).append(body));
  return *this;
}

// Ids outside both teams are ignored. HP stays within 0 and the maximum: a loss of 1200 takes a
// fighter with 1000 to 0, while the turn still names 1200.
void FightRecord::changeHp(int fighterId, int change) {
  if (hp_.contains(fighterId)) hp_[fighterId] = std::clamp(hp_[fighterId] + change, 0, hpMax_[fighterId]);
}

// The turn number is read before the turn is added, so a round's first is 1. Damage counts
// whatever the blow says; a dodge has to come with 0.
FightRecord& FightRecord::attack(const SkillUse& use, const std::vector<Hit>& hits) {
  Body body = Body().u32(turnNumber(), use.skill, use.close ? 1 : 2, 0, use.angerLeft, hits.size());
  for (const Hit& hit : hits) {
    body.u32(use.user, hit.target, hit.blow, hit.damage, hit.extraDamage);
    changeHp(hit.target, -hit.damage - hit.extraDamage);
  }
  return addTurn(kAttack, body.append(buffList(use.buffs)));
}

FightRecord& FightRecord::heal(const SkillUse& use, const std::vector<Amount>& heals) {
  Body body = Body().u32(turnNumber(), use.skill, use.angerLeft, heals.size());
  for (const Amount& heal : heals) {
    body.u32(use.user, heal.target, heal.hp);
    changeHp(heal.target, heal.hp);
  }
  return addTurn(kHeal, body.append(buffList(use.buffs)));
}

// Buffs change no HP here. What they do later needs turns of its own, through buffHp() and
// buffAnger().
FightRecord& FightRecord::addBuffs(const SkillUse& use) {
  return addTurn(kAddBuffs, Body().u32(turnNumber(), use.skill, use.user, use.angerLeft).append(buffList(use.buffs)));
}

FightRecord& FightRecord::guard(int user, int skill, int rounds, const std::vector<int>& targets) {
  Body body = Body().u32(turnNumber(), user, skill, rounds, targets.size());
  for (const int target : targets) body.u32(target);
  return addTurn(kGuard, body);
}

FightRecord& FightRecord::areaDamage(int skill, const std::vector<Amount>& losses) {
  Body body = Body().u32(skill, losses.size());
  for (const Amount& loss : losses) {
    body.u32(loss.target, loss.hp);
    changeHp(loss.target, -loss.hp);
  }
  return addTurn(kAreaDamage, body);
}

FightRecord& FightRecord::reinforce(int fighterOfThatSide) {
  return addTurn(kReinforce, Body().u32(fighterOfThatSide));
}

// The loss is given as a positive number, as in block(), guardHit() and areaDamage().
FightRecord& FightRecord::counter(int user, int skill, Amount loss) {
  changeHp(loss.target, -loss.hp);
  return addTurn(kCounter, Body().u32(skill, user, loss.target, loss.hp));
}

FightRecord& FightRecord::block(int user, int skill, Amount loss) {
  changeHp(loss.target, -loss.hp);
  return addTurn(kBlock, Body().u32(skill, user, loss.target, loss.hp));
}

FightRecord& FightRecord::guardHit(int skill, Amount loss) {
  changeHp(loss.target, -loss.hp);
  return addTurn(kGuardHit, Body().u32(skill, loss.target, loss.hp));
}

// Signed, unlike the losses above: -300 takes HP away and 240 gives it.
FightRecord& FightRecord::buffHp(int buff, Amount change, bool attached) {
  changeHp(change.target, change.hp);
  return addTurn(kBuffHp, Body().u32(attached, buff, change.target, change.hp));
}

// Anger is only written down; no running value of it is kept.
FightRecord& FightRecord::buffAnger(int buff, int target, int anger, bool attached) {
  return addTurn(kBuffAnger, Body().u32(attached, buff, target, anger));
}

// ---- What comes of it

FightRecord& FightRecord::stage(int stageId, int monsterFlag, bool isInstance) {
  mode = kStage;
  stageId_ = stageId;
  stageKind_ = isInstance ? 2 : 1;
  monsterFlag_ = monsterFlag;
  return *this;
}

// Books first and reads the totals afterwards, so the body shows the character as he is with the
// spoils. Each call books again.
Body FightRecord::book(Player& player, const Spoils& spoils) {
  Character& character = player.state<Character>();
  character.silver += spoils.silver;
  character.vigour -= spoils.vigourCost;
  character.practice += spoils.practice;
  character.gainExperience(player, spoils.experience);

  Entries rewards;
  if (spoils.practice != 0) rewards.add(Body().u32(kPracticeReward, spoils.practice).u64(character.practice));
  for (const auto& [itemId, count] : spoils.items) {
    rewards.add(Body().u32(kItemReward, itemId, 0, count, 1).append(character.addItem(itemId, count).record()));
  }
  for (const Body& reward : spoils.otherRewards) rewards.add(reward);

  return Body()
      .u64(spoils.silver, character.silver, spoils.experience, character.experience(player))
      .u32(character.level)
      .append(rewards.body());
}

FightRecord& FightRecord::grant(Player& player, const Spoils& spoils) {
  spoils_ = book(player, spoils);
  vigour_ = player.state<Character>().vigour;
  return *this;
}

// Its totals include what grant() booked before it. The record has a single vigour field, so the
// value after the last booking stands.
FightRecord& FightRecord::clearStage(Player& player, const Spoils& spoils) {
  clearance_ = book(player, spoils);
  vigour_ = player.state<Character>().vigour;
  return *this;
}

// Returns copies that still carry their starting HP; ask hpOf() for what is left.
std::vector<Fighter> FightRecord::survivors(const Team& team) const {
  std::vector<Fighter> fighters = team.fighters;
  std::erase_if(fighters, [this](const Fighter& fighter) { return hpOf(fighter.id) <= 0; });
  return fighters;
}

// The attackers' win is tested first, so it also holds if neither side has anyone standing.
int FightRecord::result() const {
  if (attackersWon()) return 1;
  return bothStandingIsADraw && !survivors(attackers).empty() ? 3 : 2;
}

Body FightRecord::body() const {
  // Must match the shape of book() with no rewards: four 64-bit totals, the level and a reward
  // count of 0.
  const Body nothingWon = Body().u64(0, 0, 0, 0).u32(0, 0);
  Body body = Player::head().u32(mode, spoils_ ? 3 : 1).u64(id);
  body.u32(stageId_, stageKind_, monsterFlag_, result());
  body.append(teamBody(attackers)).append(teamBody(defenders)).u32(hp_.size());
  for (const auto& [fighterId, hp] : hp_) body.u32(fighterId, hp);
  body.u32(vigour_).append(spoils_.value_or(nothingWon));
  // Only a stage fight has this part, and there the zeros are written even without a clearance,
  // after a flag of 0.
  if (mode == kStage) body.u32(clearance_.has_value()).append(clearance_.value_or(nothingWon));
  body.u32(rounds_.size());
  for (int number = 1; const Entries& turns : rounds_) body.u32(number++).append(turns.body());
  return body;
}

}  // namespace sandbox
