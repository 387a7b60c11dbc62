/*
 * Plays fight records through the real FlowLogicController against a battlefield made of paper,
 * and compares what was shown, line by line. PaperField hands out PaperFighters that write into
 * the field's own log and mostly call their end functions at once, so the time that passes comes
 * from the engine's waits. The engine moves on with the app's frames, which the tests drive with
 * advance(). Lines are cleared for each play, while the count of finished fights runs on through a
 * test.
 */
#include <fmt/format.h>

#include "modules/fight/RecordTest.h"
#include "modules/fight/playback/FightFlowLogicEvent.h"
#include "modules/fight/playback/FlowLogicController.h"

namespace kesra::test {
namespace {

using namespace fight;
using testing::ElementsAre;
using testing::IsSupersetOf;

/// What the paper battlefield was asked to show.
struct PaperLog {
  std::vector<std::string> lines;
  /// The hit and end functions of skills, while skills are not played at once.
  std::vector<rt::Callback<>> held;
  // Must be set before the skill plays; its functions then wait in `held` until the test calls
  // them.
  bool holdsSkills = false;

  template <class... Args>
  void note(fmt::format_string<Args...> text, Args&&... args) {
    lines.push_back(fmt::format(text, std::forward<Args>(args)...));
  }
};

/// Every skill has three hits, and everything ends at once.
struct PaperFighter : rt::Object, IFighter {
  PaperFighter(int fighterID, PaperLog& paperLog) : id(fighterID), log(paperLog) {}

  rt::Point standPoint() const override { return place; }
  void moveTo(int x, int y, rt::Callback<> onEnd, int, bool) override {
    // A change of x is all that is logged, so the walk home of a fighter who is already there
    // leaves no line.
    if (place.x != x) log.note("{} to {}", id, x);
    place = {double(x), double(y)};
    onEnd();
  }
  void playSkillMovie(int, rt::Callback<> onEnd, rt::Callback<> onHit) override {
    // The three hits must agree with getBloodNum(), by which the engine shares out the damage, and
    // the end has to follow the last hit.
    for (const auto& call : {onHit, onHit, onHit, onEnd}) log.holdsSkills ? log.held.push_back(call) : call();
  }
  int getBloodNum(int) const override { return 3; }
  void playEffect(const std::string& key, const EffectOptions& options) override {
    // Effects that are not words stay out of the log, but their end is still reported, or the
    // engine would wait for it.
    if (options.word) log.note("{} {}", id, key);
    options.onEnd();
  }
  void playBlood(int value, DigitStyle) override { log.note("{} shows {}", id, value); }
  void playDie(rt::Callback<>) override { log.note("{} dies", id); }
  void playFlyAway() override { log.note("{} flies", id); }
  void addBuffer(const rt::Value&, std::vector<std::string> tip, int) override {
    log.note("{} tip {}", id, fmt::join(tip, "|"));
  }
  void setDir(bool) override {}
  void setMotionBlur(bool) override {}
  void playBruise() override {}
  void playWin(rt::Callback<>) override {}
  void setHP(double) override {}
  void setAngerVisible(bool) override {}
  void delBuffer(int, bool) override {}

  const int id;
  // This is the PaperField that holds the fighter, so a fighter must not be used after its field
  // is gone.
  PaperLog& log;
  // Starts at the same point that PaperField::getPositionPoint gives as home.
  rt::Point place{id * 100.0, 0};
};

/// Fighter n is at home at x = 100n, and is attacked from 10 further left.
struct PaperField : rt::Object, IBattlefield, IFightLoader, PaperLog {
  void startLoading(const MsgGameData&, rt::Callback<>) override {}
  void clearFighter() override { fighters.clear(); }
  void initStartFighter(const MsgBattleStartTeam&, const MsgBattleStartTeam&) override {
    // Two fighters a side, plus the reinforcements 8 and 9. Any other id has no fighter, which the
    // test with ids 55 to 58 relies on.
    for (const int id : {1, 2, 8, 9, 11, 12}) fighters[id] = rt::make<PaperFighter>(id, *this);
  }
  rt::Ref<IFighter> fighter(int id) const override { return fighters.contains(id) ? fighters.at(id) : nullptr; }
  // Answers even for ids without a fighter, unlike getAtkPositionPoint.
  std::optional<rt::Point> getPositionPoint(int id) const override { return rt::Point{id * 100.0, 0}; }
  std::optional<rt::Point> getAtkPositionPoint(int id) const override {
    return fighter(id) ? std::optional(rt::Point{id * 100.0 - 10, 0}) : std::nullopt;
  }
  rt::Point toStage(rt::Point point) const override { return point; }
  // The left side is 1, 2 and 8; 9, 11 and 12 stand on the right.
  bool isLeft(int id) const override { return id <= 8; }
  bool isReinforceFighter(int id) const override { return id == 8 || id == 9; }
  void playMonsterSkillPlate(const std::string&, const std::string&, bool, rt::Callback<> onEnd) override { onEnd(); }
  void onSkillMovePlayEnd() override { m_OnSkillBGEffectPlayAllEnd(); }
  void playCrit(int count) override { note("combo {}", count); }
  void playTotalDamage(int damage) override { note("total {}", damage); }
  void setCurrMoveFighter(int) override {}
  void setFighterPosition(int, int, bool) override {}
  void playSkillBG() override {}
  void clearSkillBG() override {}
  void playSkillNameEffect(int, int, bool) override {}
  void playSkillBGEffect(const std::vector<TimedCue>&, rt::Callback<>) override {}
  void startQuack() override {}
  void starkCritMask() override {}
  void updateAllBufferRoundNum() override {}

  std::map<int, rt::Ref<PaperFighter>> fighters;
};

class PlaybackTest : public RecordTest {
 protected:
  PlaybackTest() {
    engine->m_OnAllFlowEnd = {this, [this] { ++ends; }};
    // Without this hook the engine would get no frames, and its waits would not pass.
    app->onFrame(rt::FramePhase::Animate, {engine, &FlowLogicController::onFrame});
  }

  /// Plays for six seconds, which is past the opening and a few turns.
  const std::vector<std::string>& playRecord(const LiteralRecord& record) {
    field->lines.clear();
    engine->startFlow(record.read(), field, {});
    engine->playNextMovie();
    advance(6s);
    // This is the field's live list, not a copy: the next play empties it.
    return field->lines;
  }
  const std::vector<std::string>& play(std::vector<WordList> turns) {
    return playRecord({.rounds = {std::move(turns)}});
  }

  rt::Ref<PaperField> field = rt::make<PaperField>();
  rt::Ref<FlowLogicController> engine = rt::make<FlowLogicController>(field);
  int ends = 0;
};

TEST_F(PlaybackTest, ASkillIsSharedOutOverItsHits) {
  // The walk goes to the target further to the front. 2 HP are too few to share, and the other target flies last.
  EXPECT_THAT(play({{1, 1, 1002, 1, 0, 0, 2, 1, 11, 1, 2, 0, 1, 12, 2, 99, 7, 0}}),
              ElementsAre("1 to 1190", "11 shows 1", "12 shows 33", "combo 2", "11 shows 1", "12 shows 33", "combo 4",
                          "11 shows 0", "12 shows 33", "12 flies", "combo 6", "total 108", "12 shows 7", "12 flies",
                          "1 to 100"));
  // State 0 is a dodge. The target hops 50 further at each of the three hits, from 1100 to 1250,
  // and then goes home. The attacker has no line because the 2 after the skill keeps it in its
  // place.
  EXPECT_THAT(play({{1, 1, 1002, 2, 0, 0, 1, 1, 11, 0, 0, 0, 0}}),
              ElementsAre("11 to 1150", "11 wordshanbi", "11 to 1200", "11 wordshanbi", "11 to 1250", "11 wordshanbi",
                          "11 to 1100"));
  // A block of 9 is shared out as 3 + 3 + 3, and the combo is first shown at the second hit.
  EXPECT_THAT(play({{3, 1002, 11, 1, 9}}),
              ElementsAre("11 wordgedang", "1 shows 3", "1 shows 3", "combo 2", "1 shows 3", "combo 3"));
  // The record gives buffer 5, but the tip is that of buffer 6, which skill 40 names for display.
  EXPECT_THAT(play({{11, 1, 40, 2, 0, 1, 11, 1, 5, 2, 0, 0}}), IsSupersetOf({"11 tip Fire|剩余回合数：2|Burns"}));
  EXPECT_EQ(ends, 4);
}

TEST_F(PlaybackTest, StepsForFightersWhoAreNotThereDoNotHoldUpTheFight) {
  // The absent fighters are, in turn, an attacker, a target, and the bearers of a damage and an
  // anger buffer. None can call an end function, so the engine must go on by itself.
  play({{1, 1, 20, 1, 0, 0, 1, 55, 11, 1, 5, 0, 0},
        {1, 2, 1002, 1, 0, 0, 1, 1, 56, 1, 5, 0, 0},
        {12, 0, 3, 57, 5},
        {13, 0, 3, 58, 5}});
  EXPECT_EQ(ends, 1);
}

TEST_F(PlaybackTest, OnlyADeathOnTheRightReportsWherePracticePointsCameFrom) {
  std::vector<double> places;
  engine->on(FightFlowLogicEvent::DIE_POINT, {this, [&](FightFlowLogicEvent& e) { places.push_back(e.point.x); }});
  const WordList killBoth{10, 1002, 2, 2, 100, 12, 100};
  // Kills 2 and 12 in a record without practice points, so it adds no place.
  play({killBoth});
  // The same deaths with 9 practice points: 12 on the right reports x = 1200, and 2 on the left
  // reports nothing.
  playRecord({.rewards = {1, 16, 9, 109, 0}, .rounds = {{killBoth}}});
  EXPECT_THAT(places, ElementsAre(1200));
}

TEST_F(PlaybackTest, ARunOfStepsThatEndAtOnceDoesNotDeepenTheStack) {
  // Were each step started from inside the end of the one before, the calls would nest 50,000
  // deep.
  play(std::vector<WordList>(50'000, {9, 1}));
  EXPECT_EQ(ends, 1);
}

TEST_F(PlaybackTest, WhatASkipCutShortChangesNothingAfterwards) {
  field->holdsSkills = true;
  play({{1, 1, 1002, 2, 0, 0, 1, 11, 1, 1, 30, 0, 0}});
  // Copied before the skip, so the test can still call the interrupted skill's end whatever the
  // field holds later.
  const auto lateEnd = field->m_OnSkillBGEffectPlayAllEnd;

  engine->skipFlow();
  lateEnd();
  engine->playNextMovie();
  // The ending opens with a wait of 200 ms. An end counted here would mean that the late call had
  // pushed the new flow forward.
  EXPECT_EQ(ends, 0) << "the ending's wait has not passed";

  advance(300ms);
  for (const auto& late : field->held) late();
  lateEnd();
  engine->skipFlow();
  advance(1s);
  EXPECT_EQ(ends, 1);
  // 60 is the record's final HP. The late hits of the 30 damage must neither lower it nor restore
  // 100 - 30 = 70.
  EXPECT_EQ(field->fighter(1)->m_Data.HP, 60);
}

}  // namespace
}  // namespace kesra::test
