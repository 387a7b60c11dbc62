/*
 * Builds teams from the character, the content sheets or fixed data, and plays them against each
 * other into a FightRecord. Some fights are written to a known end, one is scripted turn by turn,
 * and sideAgainstSide() works its outcome out from levels, places and rage. The player's fighters
 * count their ids from 1 and foes from kFirstFoe, which keeps the two apart in the record's HP
 * table. Teams are moved into the record, so the turns are written from the record's own copies.
 * Only the replay answer sends anything; the other functions hand the fight back, with no spoils
 * booked.
 */
#include "sandbox/server/features/Fights.h"

#include <algorithm>
#include <cstdint>
#include <ranges>
#include <vector>

#include "sandbox/server/Feature.h"
#include "sandbox/server/features/Character.h"
#include "sandbox/server/features/Power.h"
#include "sandbox/server/features/Roster.h"

namespace sandbox {
namespace {

// Rows of content/fight/sheets and content/crew/sheets.
enum Skill {
  kPlainAttack = 1002,
  kWaveCut = 2001,
  kVolley,
  kTide,
  kAnchor,
  kSeaBreeze,
  kPowderRain,
  kShieldWall = 2011,
  kWarCry,
  kRiposte,
  kParry,
  kBroadside,
};
enum BuffType { kPoison = 1, kStun, kRegeneration, kRage, kShoved = 23 };

}  // namespace

// HP grows with the level alone: level 76 has 400 + 7600 = 8000. hp is not named, so its default
// makes it equal to hpMax. The partner needs a row in the sheet for its skill.
Fighter crewFighter(const Player& player, int id, int partnerId, int position, int level, int quality) {
  return {.id = id,
          .partnerId = partnerId,
          .position = position,
          .hpMax = 400 + 100 * level,
          .anger = 50,
          .skill = player.sheet("MonsterSystem_PartnerTemp").row(partnerId).number("Default_Skill"),
          .level = level,
          .quality = quality};
}

namespace {

/// The winners take turns, and each blow fells a loser. Before that the first loser gets one in.
void writeRout(FightRecord& fight, const Team& winners, const Team& losers) {
  // Both sides need at least one fighter, as at(0) throws on an empty line.
  const Fighter &champion = winners.fighters.at(0), &boldest = losers.fighters.at(0);
  // A fifth of his full HP, so a champion who starts unhurt survives it.
  fight.round().attack({.user = boldest.id, .angerLeft = 75}, {{champion.id, champion.hpMax / 5}});
  for (std::size_t turn = 0; turn < losers.fighters.size(); ++turn) {
    // Strikers wrap round when the losers are more: two winners against five losers strike as 0,
    // 1, 0, 1, 0.
    const Fighter &striker = winners.fighters[turn % winners.fighters.size()], &target = losers.fighters[turn];
    const bool isLast = turn + 1 == losers.fighters.size();
    // Only the final blow may be a skill, and neither a monster nor the owner of the healing skill
    // uses one, as a heal cannot fell anybody.
    const bool usesSkill = isLast && striker.monsterId == 0 && striker.skill != kSeaBreeze;
    // Takes the target's whole starting HP. Nothing else hurts the losers in this fight, so each
    // falls to exactly 0.
    fight.attack(
        {.user = striker.id, .skill = usesSkill ? striker.skill : kPlainAttack, .angerLeft = usesSkill ? 0 : 75},
        {{target.id, target.hp, isLast ? Blow::Critical : Blow::Hit}});
  }
}

void answerReplay(Player& player, Request& request) {
  request.skip(4);
  const std::int64_t id = request.u64();
  const auto& kept = player.state<Replays>().byId;
  const auto found = kept.find(id);
  // Kept fights are functions that build the fight anew for this player. An id that was not kept
  // is answered with the long fight instead of an error.
  FightRecord fight = found != kept.end() ? found->second(player) : longFight(player);
  // The record has to carry the id that was asked for, not the one its builder gave it.
  fight.id = id;
  fight.pushTo(player);
}

const Feature kFights([](Routes& on) { on.request(10277, answerReplay); });

}  // namespace

Team playerTeam(Player& player) {
  const Character& character = player.state<Character>();
  Team team{.characterId = Player::kCharacterId,
            .name = character.name,
            .vipLevel = character.vipLevel,
            .shipId = character.shipId,
            .shipLevel = character.shipLevel};
  team.power = lineUpPower(player);
  for (const Partner& partner : character.partners) {
    // Slot 0 means not in the line-up. Ids count the fighters added, so skipped partners leave no
    // gaps: slots 0, 3, 0, 1 give ids 1 and 2, at places 3 and 1.
    if (partner.slot == 0) continue;
    const int id = int(team.fighters.size()) + 1;
    team.fighters.push_back(crewFighter(player, id, partner.templateId, partner.slot, partner.level, partner.quality));
  }
  return team;
}

Team monsterTeam(const Player& player, int battleDataId) {
  const Row& group = player.sheet("BattleSystem_BattleDataTemp").row(battleDataId);
  Team team;
  int position = 0;
  // The order of the names gives the places 1 to 7. The count goes on over empty places while ids
  // do not: with only F and D1 filled, the places are 1 and 5 and the ids kFirstFoe and the next.
  for (const std::string place : {"F", "M1", "M2", "M3", "D1", "D2", "D3"}) {
    ++position;
    const int monsterId = group.number("MonsterData_" + place);
    if (monsterId <= 0) continue;
    const Row& monster = player.sheet("MonsterSystem_BattleMonsterTemp").row(monsterId);
    // The higher of the group's and the monster's own level, but at least 1, so that the HP floor
    // of 100 per level never comes to 0.
    const int level = std::max({group.number("Lv_" + place), monster.number("Lv"), 1});
    team.fighters.push_back({.id = kFirstFoe + int(team.fighters.size()),
                             .partnerId = monster.number("Partner_ID"),
                             .position = position,
                             .hpMax = std::max(monster.number("HP"), 100 * level),
                             .skill = kPlainAttack,
                             .level = level,
                             .quality = monster.number("monster_Quality"),
                             .monsterId = monsterId});
    team.power += 90 * level;
  }
  return team;
}

// A fixed opponent who does not depend on the player's state. His five stand at the places that
// captainSide() uses too, and longFight() counts on their ids running on from kFirstFoe.
Team rivalTeam(const Player& player) {
  return {.characterId = 100202,
          .name = "黑帆莫莉",
          .power = 43'860,
          .vipLevel = 3,
          .shipId = 2,
          .shipLevel = 23,
          .reinforcement = 1103,
          .fighters = {crewFighter(player, kFirstFoe, 1107, 1), crewFighter(player, kFirstFoe + 1, 1005, 2, 76, 5),
                       crewFighter(player, kFirstFoe + 2, 1106, 4), crewFighter(player, kFirstFoe + 3, 1108, 5),
                       crewFighter(player, kFirstFoe + 4, 1105, 7, 76, 3)}};
}

Team captainSide(Player& player, const Captain& captain) {
  // Where the five stand: the front, two in the centre and two at the back.
  static constexpr int kCrewPlaces[] = {1, 2, 4, 5, 7};
  // His captain and the partners whom his partner list shows, then sailors of the pool at his own level up to five:
  // the same ones in every fight whoever meets him. Where the list shows his captain as his card does, the partners
  // fight at the levels and colours that it shows them at; otherwise at his. Of the pool's sailors not yet aboard, the
  // pairs are numbered and his id picks one by a step prime to their count, so that captains whose lists show the same
  // partners still sail with crews of their own.
  struct Hand {
    int look, level, quality;
  };
  // The captain comes first and so gets the first place, the front.
  std::vector<Hand> crew{{captain.look, captain.level, captain.quality}};
  const auto aboard = [&](int partner) { return std::ranges::find(crew, partner, &Hand::look) != crew.end(); };
  const std::vector<Partner> listed = partnersOf(captain.id);
  // The first entry of the list stands for the captain himself, which is why the loop below drops
  // it.
  const bool asListed =
      !listed.empty() && listed.front().level == captain.level && listed.front().quality == captain.quality;
  for (const Partner& partner : listed | std::views::drop(1)) {
    // No partner boards twice, and the crew never outgrows the places; the subtraction of sizes
    // below relies on that, being unsigned.
    if (!aboard(partner.templateId) && crew.size() < std::size(kCrewPlaces)) {
      crew.push_back(asListed ? Hand{partner.templateId, partner.level, partner.quality}
                              : Hand{partner.templateId, captain.level, captain.quality});
    }
  }
  std::vector<int> free;
  for (const int partner : kCrewPool) {
    if (!aboard(partner)) free.push_back(partner);
  }
  // Starts from one empty choice and lengthens each by one sailor per pass. With a full crew no
  // pass runs, and the single empty choice remains to be picked.
  std::vector<std::vector<int>> fills{{}};
  for (std::size_t missing = std::size(kCrewPlaces) - crew.size(); missing > 0; --missing) {
    std::vector<std::vector<int>> longer;
    for (const auto& fill : fills) {
      // Goes on after the last sailor chosen, so each set turns up once, in pool order. With a, b,
      // c free and two missing, the passes give a, b, c and then ab, ac, bc.
      for (std::size_t i = fill.empty() ? 0 : std::size_t(std::ranges::find(free, fill.back()) - free.begin()) + 1;
           i < free.size(); ++i) {
        longer.push_back(fill);
        longer.back().push_back(free[i]);
      }
    }
    // The pool has run out: the choices so far are kept and the side sails with fewer than five.
    if (longer.empty()) break;
    fills = std::move(longer);
  }
  constexpr std::int64_t kSpread = 97;
  // With three choices, id 5 gives 485 % 3 = 2 and so the third. Negative ids count as 0, since a
  // negative remainder would be no index, and the product is taken in 64 bits because large ids
  // would overflow an int.
  const auto& fill =
      fills.at(std::size_t(std::int64_t(std::max(captain.id, 0)) * kSpread % std::int64_t(fills.size())));
  for (const int partner : fill) crew.push_back({partner, captain.level, captain.quality});
  Team side{.characterId = captain.id, .name = captain.name, .vipLevel = 3};
  for (std::size_t i = 0; i < crew.size(); ++i) {
    const Hand& hand = crew[i];
    side.fighters.push_back(
        crewFighter(player, kFirstFoe + int(i), hand.look, kCrewPlaces[i], hand.level, hand.quality));
    // Uses the same look, level and quality as the fighter, so the power shown matches the crew
    // that fights.
    side.power += partnerPower(player, {.templateId = hand.look, .level = hand.level, .quality = hand.quality});
  }
  return side;
}

// The rout reads the teams from the record, because foes has been moved away by then.
FightRecord shortWin(Player& player, Team foes) {
  FightRecord fight(playerTeam(player), std::move(foes));
  writeRout(fight, fight.attackers, fight.defenders);
  return fight;
}

// Ids are given out anew, since either team may have been built as the player's or as the foes'.
// It has to happen before the record is made: its teams are const and its HP table is keyed by id.
FightRecord rout(Team attackers, Team defenders, bool attackersWin) {
  for (std::size_t i = 0; i < attackers.fighters.size(); ++i) attackers.fighters[i].id = 1 + int(i);
  for (std::size_t i = 0; i < defenders.fighters.size(); ++i) defenders.fighters[i].id = kFirstFoe + int(i);
  FightRecord fight(std::move(attackers), std::move(defenders));
  attackersWin ? writeRout(fight, fight.attackers, fight.defenders)
               : writeRout(fight, fight.defenders, fight.attackers);
  return fight;
}

FightRecord draw(Team attackers, Team defenders) {
  for (std::size_t i = 0; i < attackers.fighters.size(); ++i) attackers.fighters[i].id = 1 + int(i);
  for (std::size_t i = 0; i < defenders.fighters.size(); ++i) defenders.fighters[i].id = kFirstFoe + int(i);
  FightRecord fight(std::move(attackers), std::move(defenders));
  // Without this, result() would give a fight with both sides standing to the defenders.
  fight.bothStandingIsADraw = true;
  // Each fighter strikes the foe of its own rank in the other line, a tenth of that foe's hit points. A foe whom more
  // strikers than his own rank's meet, as the one of a short line, dodges the blow that would leave him less than a
  // tenth: however short either line, three rounds leave every one standing.
  const auto strikes = [&](const Team& side, const Team& foes, std::size_t i) {
    if (i >= side.fighters.size() || foes.fighters.empty()) return;
    // Ranks beyond the shorter line wrap round: rank 3 against two foes strikes foe 1.
    const Fighter& target = foes.fighters[i % foes.fighters.size()];
    const int tenth = target.hpMax / 10;
    // With 1000 HP a blow takes 100 and still lands at 200, leaving 100; at 100 it is dodged. A
    // lone foe who meets five strikers for three rounds takes nine of the fifteen blows and keeps
    // 100.
    const bool dodged = fight.hpOf(target.id) - tenth < tenth;
    fight.attack({.user = side.fighters[i].id, .angerLeft = 75},
                 {{target.id, dodged ? 0 : tenth, dodged ? Blow::Dodged : Blow::Hit}});
  };
  for (int round = 0; round < 3; ++round) {
    fight.round();
    // Runs to the longer line's length; strikes() passes over ranks that a side does not have.
    for (std::size_t i = 0; i < std::max(fight.attackers.fighters.size(), fight.defenders.fighters.size()); ++i) {
      strikes(fight.attackers, fight.defenders, i);
      strikes(fight.defenders, fight.attackers, i);
    }
  }
  return fight;
}

// The player still stands as the attacker, so the record's result is 2.
FightRecord loss(Player& player, Team foes) {
  FightRecord fight(playerTeam(player), std::move(foes));
  writeRout(fight, fight.defenders, fight.attackers);
  return fight;
}

namespace {

// A fight undecided after this many rounds ends with both sides standing, which counts as the
// defenders' win.
constexpr int kMostRounds = 20;
constexpr int kFullRage = 100, kRagePerBlow = 25;
/// `Skill_Type` of MonsterSystem_MonsterSkillTemp: 1 strikes up close, 2 and 3 from afar, 4 heals.
constexpr int kCloseSkill = 1, kHealingSkill = 4;

/// What a blow of a fighter of that level takes: a side of equal levels fells a foe in three.
int blowOf(const Fighter& fighter) { return 150 + 40 * fighter.level; }

// A fighter's running state in sideAgainstSide(). The rage is kept here because the record's teams
// are const and it does not track anger; the pointers lead into those teams.
struct Standing {
  const Fighter* fighter;
  bool attacker;
  int rage;
};

}  // namespace

FightRecord sideAgainstSide(Player& player, Team foes) {
  return sideAgainstSide(player, playerTeam(player), std::move(foes));
}

FightRecord sideAgainstSide(Player& player, Team attackers, Team defenders) {
  FightRecord fight(std::move(attackers), std::move(defenders));
  // By place, front first, the attacker's fighter before the defender's at each place.
  std::vector<Standing> order;
  for (const Fighter& f : fight.attackers.fighters) order.push_back({&f, true, f.anger});
  for (const Fighter& f : fight.defenders.fighters) order.push_back({&f, false, f.anger});
  // The order is set once and holds for each round. Being stable, the sort leaves fighters of one
  // side who share a place as their team lists them.
  std::ranges::stable_sort(order, [](const Standing& a, const Standing& b) {
    return a.fighter->position != b.fighter->position ? a.fighter->position < b.fighter->position
                                                      : a.attacker && !b.attacker;
  });
  const Sheet& skills = player.sheet("MonsterSystem_MonsterSkillTemp");
  // The living fighter with the lowest place, or null once the side is down. Both sides strike at
  // this one, so a line falls from the front backwards.
  const auto foremost = [&](const Team& side) -> const Fighter* {
    const Fighter* first = nullptr;
    for (const Fighter& f : side.fighters) {
      if (fight.hpOf(f.id) > 0 && (!first || f.position < first->position)) first = &f;
    }
    return first;
  };
  for (int round = 0; round < kMostRounds && foremost(fight.attackers) && foremost(fight.defenders); ++round) {
    fight.round();
    for (Standing& turn : order) {
      const Fighter& striker = *turn.fighter;
      // Looked up afresh for each turn, as the blow before may have felled the last target.
      const Fighter* target = foremost(turn.attacker ? fight.defenders : fight.attackers);
      if (fight.hpOf(striker.id) <= 0) continue;
      // The other side is down, so the rest of the round has nobody to strike; the loop's
      // condition then ends the fight.
      if (!target) break;
      // A skill without a row in the sheet counts as healing, which keeps it from being used as a
      // blow.
      const int skillType =
          skills.has(std::to_string(striker.skill)) ? skills.row(striker.skill).number("Skill_Type") : kHealingSkill;
      const bool usesSkill = turn.rage >= kFullRage && striker.monsterId == 0 && skillType != kHealingSkill;
      // Level 76 strikes for 150 + 3040 = 3190, or 4785 with a skill. The damage is cut to what
      // the target has left: a third plain blow against 8000 HP is written as 1620.
      const int damage = std::min(fight.hpOf(target->id), usesSkill ? blowOf(striker) * 3 / 2 : blowOf(striker));
      // A crew fighter starts at 50, so two plain blows bring him to 75 and 100, and his third
      // turn is the skill, which empties it. A healer stays at 100.
      turn.rage = usesSkill ? 0 : std::min(kFullRage, turn.rage + kRagePerBlow);
      // Plain blows are struck up close, and a skill only if its type says so.
      fight.attack({.user = striker.id,
                    .skill = usesSkill ? striker.skill : kPlainAttack,
                    .angerLeft = turn.rage,
                    .close = !usesSkill || skillType == kCloseSkill},
                   {{target->id, damage, usesSkill ? Blow::Critical : Blow::Hit}});
    }
  }
  return fight;
}

FightRecord longFight(Player& player) { return longFight(player, rivalTeam(player)); }

FightRecord longFight(Player& player, Team foes) {
  // The script below names fighters by these ids. They must match the order in which the crew is
  // built here, and the foes must be numbered from kFirstFoe. A turn against an id that is absent
  // is still written but changes no HP.
  enum { captain = 1, anchor, gunner, doctor, bomber };
  enum { brute = kFirstFoe, rival, gull, siren, sapper };
  constexpr int reinforcement = 0;  // The client puts its own id in.
  using enum Blow;

  const int mainTemplate = player.state<Character>().templateId;
  // Name, ship and power come from the player's own team, but the fighters are replaced by a fixed
  // five, because the script needs each of them. Only the captain's template is the player's, or
  // 1001 if he has none.
  Team crew = playerTeam(player);
  crew.name = crew.name.empty() ? "无名船长" : crew.name;
  crew.reinforcement = 1103;
  crew.fighters = {crewFighter(player, captain, mainTemplate != 0 ? mainTemplate : 1001, 1),
                   crewFighter(player, anchor, 1101, 2), crewFighter(player, gunner, 1102, 4),
                   crewFighter(player, doctor, 1104, 5), crewFighter(player, bomber, 1105, 7)};
  // He opens the fight with a skill, so the record has to show him with full anger from the start.
  crew.fighters[0].anger = 100;
  FightRecord fight(crew, std::move(foes));
  fight.id = 7'000'000'123;

  // Answers must directly follow what they answer: guardHit() comes after the blow on the guarded
  // gunner, and the attached anger after the war cry that brings it.
  fight.round()
      .attack({.user = captain, .skill = kWaveCut, .buffs = {{brute, kStun, 0, 6}}}, {{brute, 2400, Critical, 300}})
      .guard(anchor, kShieldWall, 1, {captain, gunner})
      .attack({.user = gull, .angerLeft = 75}, {{gunner, 600}})
      .guardHit(kShieldWall, {anchor, 450})
      .attack({.user = gunner, .angerLeft = 100}, {{gull, 0, Dodged}})
      .attack({.user = siren, .skill = kTide, .close = false, .buffs = {{doctor, kPoison}, {bomber, kPoison}}},
              {{doctor, 2100}, {bomber, 2700}})
      .addBuffs({.user = bomber, .skill = kWarCry, .angerLeft = 25, .buffs = {{captain, kRage}, {bomber, kRage}}})
      .buffAnger(kRage, captain, 60, /*attached=*/true);

  // Opens with the buffs laid in the first round, the poison on the doctor and the rage on the
  // bomber. Each reinforce() stands right before the attack that it hands over to the
  // reinforcement.
  fight.round()
      .buffHp(kPoison, {doctor, -300})
      .buffAnger(kRage, bomber, 75)
      .heal({.user = doctor, .skill = kSeaBreeze, .buffs = {{bomber, kRegeneration}}}, {{doctor, 1500}, {bomber, 1500}})
      .buffHp(kRegeneration, {bomber, 240}, /*attached=*/true)
      .attack({.user = brute, .angerLeft = 75}, {{captain, 900}})
      .counter(captain, kRiposte, {brute, 1100})
      .attack({.user = rival, .angerLeft = 100}, {{anchor, 500}})
      .block(anchor, kParry, {rival, 800})
      .attack({.user = gunner, .skill = kVolley, .close = false}, {{rival, 3300}, {gull, 4200, Critical}})
      .reinforce(rival)
      .attack({.user = reinforcement, .skill = kWaveCut}, {{gunner, 7400}})
      .areaDamage(kBroadside, {{brute, 900}, {rival, 900}, {gull, 900}, {siren, 900}, {sapper, 900}});

  // Finishes the foes off. Over the three rounds each of the five loses 8000 HP in all; the rival,
  // for one, 800 + 3300 + 900 + 3000. Foes with more HP than that remain standing, and the record
  // then names the defenders as winners, so changing one blow means balancing the others.
  fight.round()
      .attack({.user = anchor, .skill = kAnchor, .buffs = {{brute, kShoved, 0, 1, {3}}}}, {{brute, 1200}})
      .reinforce(captain)
      .attack({.user = reinforcement, .skill = kTide, .close = false}, {{siren, 7100}, {sapper, 7100}})
      .attack({.user = bomber, .skill = kPowderRain, .close = false},
              {{brute, 2100}, {rival, 3000, Critical}, {gull, 2900, Critical}});
  return fight;
}

}  // namespace sandbox
