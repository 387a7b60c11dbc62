/*
 * Checks how fightSteps and endingSteps turn a record into the list of steps that playback
 * follows. StepText writes a step as a short phrase, storyOf joins the phrases, and storyOfRounds
 * cuts away the opening and the victory so that a case shows its own turns. Whole strings are
 * compared, so the order of steps matters as much as their values, and a field that is set
 * unexpectedly shows up as extra text.
 */
#include "modules/fight/model/StepAssembly.h"

#include <fmt/format.h>

#include "modules/fight/RecordTest.h"
#include "runtime/core/Text.h"

namespace kesra::test {
namespace {

using namespace fight;
using StepLines = std::vector<std::string>;

/// A step as one line, without the fields that are unset.
struct StepText {
  // The text is built even when `set` is false, so arguments must be valid for unset fields too;
  // hence value_or at the total damage.
  static std::string when(bool set, const std::string& text) { return set ? " " + text : ""; }
  // The names stand in the order of DigitStyle's values, and at() throws for a value beyond the
  // fourth.
  static std::string style(DigitStyle type) { return std::array{"plain", "skill", "crit", "heal"}.at(int(type)); }

  static std::string entry(const TargetEntry& e) {
    // An unset state reads as a plain hit and prints nothing. In the expected stories state0 is a
    // dodge, state2 a critical hit, state3 a guard and state4 a hit that is answered by a counter.
    const auto state = e.atkState.value_or(AttackState::Hit);
    return fmt::format(" [{}", e.defID) + when(e.bHP, fmt::format("{} {}", e.HP, style(e.HPType))) +
           when(e.additionalDamageHP != 0, fmt::format("+{}", e.additionalDamageHP)) + when(e.bBruise, "hurt") +
           when(state != AttackState::Hit, fmt::format("state{}", int(state))) +
           when(e.bQuack, fmt::format("shake{}", e.quackType)) + when(e.bDie, e.bHeaveAttack ? "flies" : "dies") +
           when(e.skillID != 0, fmt::format("answers{}", e.skillID)) + when(e.bBuffer, "rides:" + e.bufferEffect) +
           when(e.bAnger, fmt::format("anger{}", e.anger)) + "]";
  }

  std::string operator()(const MovStep& s) const {
    // A lineup takes precedence over a return, and a step with neither flag is a walk.
    std::string line = fmt::format("{} {}", s.bGameStartMove ? "lineup" : s.bReturn ? "home" : "walk", s.atkFighterID);
    for (const auto& e : s.defFighterIDs) line += fmt::format(" >{}", e.defID);
    return line + when(s.skillMoveSpeed != 0, fmt::format("{}ms", s.skillMoveSpeed));
  }
  std::string operator()(const SkillStep& s) const {
    std::string line = fmt::format("{} {} by {}", s.bBlock ? "block" : "skill", s.skillID, s.atkFighterID);
    line += when(!s.atkEffect.empty(), s.atkEffect + "/" + s.defEffect);
    for (const auto& e : s.defFighterIDs) line += entry(e);
    // The total is optional rather than zero by default, so a total of 0 would still be printed.
    return line + when(s.causeTotalDamage.has_value(), fmt::format("total {}", s.causeTotalDamage.value_or(0)));
  }
  std::string operator()(const EffectDamageStep& s) const {
    std::string line =
        "area " + style(s.HPType) + " " + s.defEffect + when(s.bQuack, fmt::format("shake{}", s.quackType));
    // Area damage is held as a positive number, whereas the HP of a skill's target is negative for
    // damage.
    for (const auto& e : s.defList) line += fmt::format(" [{} {}]", e.fighterID, e.damageHP);
    return line;
  }
  std::string operator()(const AddBufferStep& s) const {
    return fmt::format("buff {} on {} for {} by {}", s.bufferID, s.atkFighterID, s.roundNum, s.skillID);
  }
  std::string operator()(const HPStep& s) const {
    return fmt::format("digits {} {} {} {}", s.fighterID, s.HP, style(s.HPType), s.bufferEffect);
  }
  std::string operator()(const PlateStep& s) const { return fmt::format("plates {} by {}", s.skillID, s.atkFighterID); }
  std::string operator()(const EffectStep& s) const { return fmt::format("effect {} {}", s.atkFighterID, s.effectID); }
  std::string operator()(const WaitStep& s) const { return fmt::format("wait {}", s.waitTime); }
  std::string operator()(const DelBufferStep& s) const {
    return fmt::format("end {} on {}", s.bufferID, s.atkFighterID);
  }
  std::string operator()(const DieStep& s) const {
    return fmt::format("{} {}", s.bHeavyAttack ? "fly" : "die", s.atkFighterID);
  }
  std::string operator()(const UpdateHPStep& s) const { return fmt::format("hp {} {}", s.atkFighterID, s.HP); }
  std::string operator()(const UpdateAngerStep& s) const { return fmt::format("anger {} {}", s.atkFighterID, s.anger); }
  std::string operator()(const WinStep& s) const { return fmt::format("win {}", fmt::join(s.fighterIDs, ",")); }
  std::string operator()(const RoundEndStep&) const { return "round"; }
  std::string operator()(const ChangePosStep& s) const {
    return fmt::format("place {} at {}", s.fighterID, s.position);
  }
};

std::string storyOf(const StepList& steps) {
  StepLines lines;
  // std::visit needs an overload for every alternative of Step, so a new kind of step does not
  // compile until StepText has a phrase for it.
  for (const Step& step : steps) lines.push_back(std::visit(StepText(), step));
  return rt::text::join(lines, "; ");
}

// The order is that of the teams, attackers first, with HP before anger for each fighter.
const std::string kStartValues =
    "hp 1 100; anger 1 10; hp 2 100; anger 2 10; hp 11 100; anger 11 10; hp 12 100; anger 12 10; ";
// The start values are set both before and after the first wait. The two waits make 3 seconds
// before the first turn, time that playback tests have to let pass.
const std::string kOpening =
    kStartValues + "wait 1500; " + kStartValues + "lineup 1; lineup 2; lineup 11; lineup 12; wait 1500; ";

/// The steps between the opening and the victory. The walks home after a turn, with everybody alive, read "(back)".
std::string storyOfRounds(const std::vector<std::vector<WordList>>& rounds) {
  std::string story = storyOf(fightSteps(*LiteralRecord{.rounds = rounds}.read()));
  // Just an exact match is cut. If the opening changes, it stays in the story and the cases fail
  // with it in plain view.
  story = rt::text::replaceFirst(rt::text::replaceFirst(story, kOpening, ""), "; round; win 1,2", "");
  // The walks home name 8 and 9 even without reinforcements. After a death the list is shorter,
  // does not match, and stays written out.
  return rt::text::replaceAll(story, "home 1; home 2; home 11; home 12; home 8; home 9; wait 200", "(back)");
}

using StepAssemblyTest = RecordTest;

/// Fighter 1's plain close attack on 11, for 40.
const WordList kPlainHit{1, 1, 1002, 1, 0, 35, 1, 1, 11, 1, 40, 0, 0};

TEST_F(StepAssemblyTest, AWholeFightAndItsEndingAfterASkip) {
  // Skill 1003 has no row in the test sheet, yet the step plays 1002. The critical hit takes 90 +
  // 30 = 120 from 100 HP, and the story keeps the resulting -20 instead of stopping at 0.
  LiteralRecord fight{.rounds = {{{1, 1, 1003, 1, 0, 35, 1, 1, 11, 2, 90, 30, 0}}}};
  // The attackers bring a reinforcement here. read() gives it the id 8, and it walks on for the
  // victory and heads the winners.
  fight.attackers =
      LiteralRecord::team(LiteralRecord::kOwnID, 'A', {1, 1010, 0},
                          joined({{2}, LiteralRecord::fighter(1, 1001, 1), LiteralRecord::fighter(2, 1010, 2)}));
  const auto record = fight.read();
  const std::string story = storyOf(fightSteps(*record));
  EXPECT_EQ(story, kOpening +
                       "walk 1 >11; skill 1002 by 1 [11 -90 crit +30 hurt state2 flies] total -120; hp 11 -20; fly 11; "
                       "anger 1 35; wait 150; home 1; home 1; home 2; home 12; home 8; home 9; wait 200; round; "
                       "walk 8; win 8,1,2");
  // The ending goes by the record's final HP. Fighter 11 fell during the rounds and is not lined
  // up again; 12 was not hit there, so it is lined up and then dies because its final HP is 0.
  EXPECT_EQ(storyOf(endingSteps(*record)),
            "wait 200; lineup 1; lineup 2; lineup 12; hp 1 60; hp 2 100; hp 11 0; die 11; hp 12 0; die 12; "
            "walk 8; win 8,1,2");
  // Building the steps again gives the same story, so the first run left nothing behind in the
  // record.
  EXPECT_EQ(storyOf(fightSteps(*record)), story);
  // With result 0 the victory step still comes, but it names nobody.
  EXPECT_EQ(storyOf(fightSteps(*LiteralRecord{.result = 0}.read())), kOpening + "win ");
}

TEST_F(StepAssemblyTest, EachTurnTypeGivesItsSteps) {
  // Some turns merge into the attack before them. In the second case the 40 of the plain hit and
  // the guard's 5 on fighter 11 become one entry of -45, the counter's 15 lands on fighter 1, and
  // 12 guards for 7. The total stays at 40, the attack's own damage, while the HP steps still go
  // one by one: 11 falls to 60 and then to 55.
  const struct {
    const char* name;
    // In an attack, the skill is followed by 1 to walk up or 2 to stay, a 0, the attacker's new
    // anger and the number of targets. A target is attacker, defender, state, damage and extra
    // damage. Then come the number of buffers and, for each, target, success, buffer, rounds, last
    // turn, and 0 or else 1 with a new position.
    std::vector<WordList> turns;
    // Values follow from 100 HP and 10 anger. The heal shows its full 30 but leaves HP at 100; the
    // buffer's -8 gives 92, and 25 more anger gives 35. After turn 9 the reinforcement of the
    // named fighter's side acts in that fighter's place: {9, 12} makes 9 carry out the attack of
    // 12.
    const char* story;
  } cases[] = {
      {"a special attack with a dodge, a shove and a buffer that fails",
       {{1, 1, 20, 1, 0, 0, 2, 1, 11, 1, 30, 0, 1, 12, 0, 0, 0, 2, 11, 1, 23, 1, 0, 1, 4, 12, 0, 3, 1, 0, 0}},
       "plates 20 by 1; walk 1 >11 >12 200ms; "
       "skill 20 by 1 glow/spark [11 -30 skill hurt shake2] [12 state0 shake2] total -30; hp 11 70; hp 12 100; "
       "anger 1 0; buff 23 on 11 for 1 by 20; place 11 at 4; wait 150; home 1; (back)"},
      {"a counter and two guards join the attack and its walk",
       {kPlainHit, {2, 20, 11, 1, 15}, {8, 0, 11, 5}, {8, 0, 12, 7}},
       "walk 1 >11 >1 >12; "
       "skill 1002 by 1 [11 -45 plain hurt state4 answers20] [1 -15 skill] [12 -7 plain hurt state3] total -40; "
       "hp 11 60; anger 1 35; hp 1 85; hp 11 55; hp 12 93; wait 100; wait 150; home 1; (back)"},
      {"a block that kills the attacker leaves everybody where they are",
       {kPlainHit, {3, 20, 11, 1, 100}},
       "walk 1 >11; skill 1002 by 1 [11 -40 plain hurt] total -40; hp 11 60; anger 1 35; "
       "block 20 by 11 [1 -100 skill hurt dies] total -100; hp 1 0; die 1; wait 100"},
      {"a guard skill",
       {{4, 1, 2, 20, 2, 2, 1, 2}},
       "plates 20 by 2; skill 20 by 2 glow/spark [1] [2]; buff 21 on 1 for 2 by 20; buff 21 on 2 for 2 by 20; "
       "wait 150; home 2; (back)"},
      {"a heal is capped, and buffers ride on it",
       {{6, 1, 20, 5, 1, 2, 1, 30, 0}, {12, 1, 3, 2, -8}, {13, 1, 3, 1, 25}},
       "plates 20 by 2; skill 20 by 2 glow/spark [1 30 heal] [2 8 skill rides:fumes] [1 rides:fumes anger25]; "
       "hp 1 100; anger 2 5; hp 2 92; anger 1 35; wait 100; wait 150; home 2; (back)"},
      {"an add-buffer skill shows the client's buffer",
       {{11, 1, 40, 2, 50, 2, 11, 1, 5, 1, 0, 0, 12, 0, 5, 1, 0, 0}},
       "skill 40 by 2 [11] [12]; buff 6 on 11 for 1 by 40; anger 2 50; wait 150; home 2; (back)"},
      {"area damage",
       {{10, 20, 2, 11, 5, 12, 6}},
       "area skill spark shake2 [11 5] [12 6]; wait 300; hp 11 95; hp 12 94; wait 150; (back)"},
      {"buffers on their own",
       {{12, 0, 3, 2, -8}, {13, 0, 3, 1, 25}},
       "digits 2 -8 plain fumes; hp 2 92; wait 150; home 2; (back); effect 1 fumes; anger 1 35; wait 150; home 1; "
       "(back)"},
      {"attached turns without a skill only change the state",
       {{2, 1002, 11, 1, 15}, {12, 1, 3, 2, -8}},
       "hp 1 85; wait 150; (back); hp 2 92; wait 150; home 2; (back)"},
      {"a reinforcement's close attack has no plates and no walk of its own",
       {{9, 12}, {1, 2, 20, 1, 0, 0, 1, 12, 1, 1, 10, 0, 0}},
       "walk 9 >1; skill 20 by 9 glow/spark [1 -10 skill hurt shake2] total -10; hp 1 90; wait 150; home 9; (back)"},
      {"its add-buffer skill keeps them, and it may end a round",
       {{9, 1}, {11, 2, 20, 1, 0, 0}, {9, 11}},
       "walk 8; plates 20 by 8; skill 20 by 8 glow/spark; wait 150; home 8; (back); walk 9"},
  };
  for (const auto& [name, turns, story] : cases) EXPECT_EQ(storyOfRounds({turns}), story) << name;
}

TEST_F(StepAssemblyTest, ASkillWithoutARowStillMovesTheStateOn) {
  expectFault("MonsterSystem_MonsterSkillTemp");
  // Without a row there is no walk and no skill to show, but the damage still counts: 100 - 40 =
  // 60 for 11 and, from the guard attached to the attack, 100 - 7 = 93 for 12.
  EXPECT_EQ(storyOfRounds({{{1, 1, 999, 1, 0, 35, 1, 1, 11, 1, 40, 0, 0}, {8, 0, 12, 7}}}),
            "hp 11 60; anger 1 35; hp 12 93; wait 100; wait 150; home 1; (back)");
}

TEST_F(StepAssemblyTest, BuffersEndAtTheirTurnOrWithTheirLastRound) {
  // Fighter 2 puts the buffer on 11. `rounds` is how many rounds it lasts, and `lastTurn` the turn
  // of its last round after which it ends.
  const auto give = [](int turn, int buffer, int rounds, int lastTurn) {
    return WordList{11, turn, 1002, 2, 0, 1, 11, 1, buffer, rounds, lastTurn, 0};
  };
  // Buffer 3 ends after turn 2. Buffer 4 waits for turn 9, which its round does not reach, so it
  // ends after that round. Buffer 7 is given twice and the later gift counts: one round more, up
  // to turn 2, with a single end. Buffer 8 outlasts the record.
  const auto record = LiteralRecord{.rounds = {{give(1, 3, 0, 2), give(2, 4, 0, 9), give(3, 7, 5, 0), give(4, 7, 1, 2)},
                                               {give(1, 8, 3, 0), give(2, 8, 3, 0)}}}
                          .read();
  StepList steps = fightSteps(*record);
  // Round ends are kept beside the buffer steps, since they show on which side of the boundary a
  // buffer ends.
  std::erase_if(steps, [](const Step& step) {
    return kindOf(step) != PLAY_ADDBUFFER && kindOf(step) != PLAY_DELBUFFER && kindOf(step) != PLAY_ROUNDEND;
  });
  EXPECT_EQ(rt::text::replaceAll(rt::text::replaceAll(storyOf(steps), " on 11", ""), " by 1002", ""),
            "buff 3 for 0; buff 4 for 0; end 3; buff 7 for 5; buff 7 for 1; round; end 4; "
            "buff 8 for 3; buff 8 for 3; end 7; round");
}

// The columns count time in units of which 36 make a second, so 18 becomes 500 ms and 9 becomes
// 250 ms. Entries such as "3,1,1", a lone "0", a shift of 0 pixels and the empty piece after a
// semicolon give no cue.
TEST_F(StepAssemblyTest, TheSkillRowsColumnsBecomeTimedCues) {
  const StepList steps = fightSteps(*LiteralRecord{.rounds = {{{1, 1, 30, 2, 0, 0, 1, 1, 11, 1, 5, 0, 0}}}}.read());
  StepLines cues;
  // The cues come column by column and not sorted by time: the swirl at 1000 ms stands before the
  // target's shift at 500 ms.
  for (const TimedCue& cue : std::get<SkillStep>(*std::ranges::find(steps, PLAY_SKILL, kindOf)).effectList) {
    // Effects and displacements belong to a fighter; the other types are switches that come in
    // pairs, on and then off. The target's effect has scale -1 where the attacker's has 1.
    const std::string what =
        cue.type == CueType::Effect         ? fmt::format("{} {} {}", cue.fighterID, cue.skillEffect, cue.scale)
        : cue.type == CueType::Displacement ? fmt::format("{} {}px {}ms", cue.fighterID, cue.movePix, cue.moveTotalTime)
                                            : fmt::format("{}", cue.bOpen);
    cues.push_back(fmt::format("{}@{} {}", int(cue.type), cue.runTime, what));
  }
  EXPECT_THAT(cues, testing::ElementsAre("1@0 true", "1@500 false", "2@500 true", "2@1000 false", "4@250 true",
                                         "4@500 false", "5@250 1 40px 500ms", "6@1000 1 swirl 1",
                                         "5@500 11 -30px 250ms", "6@500 11 cut -1", "7@1000 true", "7@1250 false"));
}

}  // namespace
}  // namespace kesra::test
