#include <fmt/format.h>

#include <chrono>
#include <cmath>
#include <map>
#include <string>

#include "BattlefieldFixture.h"
#include "data/model/ModelLocator.h"
#include "data/model/role/CMD_MSG_ROLE_DATA.h"
#include "data/model/role/SceneDataVO.h"
#include "data/model/tips/TipDataVO.h"
#include "engine/display/Graph.h"
#include "engine/display/MovieClip.h"
#include "engine/text/TextField.h"
#include "modules/fight/model/SkillRow.h"
#include "modules/fight/playback/FightFlowLogicEvent.h"
#include "modules/fight/view/BattleShips.h"
#include "modules/fight/view/BufferIcons.h"
#include "modules/fight/view/FightClips.h"
#include "modules/fight/view/FloatingNumbers.h"
#include "modules/fight/view/FlyPath.h"
#include "modules/fight/view/HPBar.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/Graphics.h"
#include "runtime/display/Stage.h"
#include "ui/custom/AutoAddListener.h"

namespace kesra::test {
namespace {

using namespace fight;
using testing::ElementsAre;
using testing::Pair;
using BattlefieldTest = BattlefieldFixture;

/// The x and the frame of each clip player in the node.
std::vector<std::pair<double, int>> signsOf(const rt::Ref<rt::Node>& group) {
  std::vector<std::pair<double, int>> signs;
  for (const auto& child : group.cast<rt::Container>()->children()) {
    if (const auto sign = child.as<MovieClipLoader>())
      signs.emplace_back(sign->x(), FightClips::movieOf(sign)->currentFrame());
  }
  return signs;
}

void preload(const char* key) { FightClips::player(key); }

TEST_F(BattlefieldTest, FightersTakeTheirSlots) {
  takeTheField();
  EXPECT_EQ(field->getPositionPoint(2), rt::Point(110, 402));
  EXPECT_EQ(field->getAtkPositionPoint(2), rt::Point(210, 402));
  EXPECT_EQ(field->getAtkPositionPoint(3), rt::Point(410, 410));
  EXPECT_EQ(field->getPositionPoint(99), std::nullopt);
  EXPECT_EQ(fighter(20)->position(), rt::Point(-200, 407));
  EXPECT_EQ(fighter(21)->position(), rt::Point(1450, 415));
  EXPECT_EQ(field->getAtkPositionPoint(21), rt::Point(760, 415));
  EXPECT_TRUE(fighter(1)->visible());
  EXPECT_FALSE(fighter(2)->visible());
  EXPECT_EQ(fighter(3)->getDir(), -1);

  fighter(1)->setY(500.2);
  fighter(3)->setY(500.9);
  for (const int mover : {1, 3, 1}) {
    field->setCurrMoveFighter(mover);
    frames();
    EXPECT_EQ(layer("fighters")->children().back(), fighter(mover));
  }
}

/// The first shown text of that content under the node.
rt::Ref<TextField> textUnder(const rt::Ref<rt::Node>& node, std::string_view content) {
  if (const auto text = node.as<TextField>(); text && text->visible() && text->text() == content) return text;
  const auto holder = node.as<rt::Container>();
  for (int i = 0; holder && i < holder->numChildren(); ++i) {
    if (auto found = textUnder(holder->getChildAt(i), content)) return found;
  }
  return nullptr;
}

TEST_F(BattlefieldTest, ASkillsNameOnItsBurstIsWhiteAndLargeEnoughToRead) {
  takeTheField();
  field->playSkillNameEffect(2003, 1, false);
  const auto name = textUnder(field, "怒潮");
  ASSERT_TRUE(name);
  EXPECT_EQ(name->textColor(), 0xFFFFFFu);
  // Two letters of a small default size read as a smudge on the red burst.
  EXPECT_GE(name->height(), 22);
  EXPECT_GE(name->width(), 40);
  const rt::Rect burst = name->parent()->globalBounds();
  EXPECT_TRUE(burst.contains(name->globalBounds())) << "the name runs off its burst";
}

TEST_F(BattlefieldTest, PlatesSlideInFromTheAttackersEdgeAndEndOnTime) {
  takeTheField();
  field->playSkillBG();
  field->playMonsterSkillPlate("unknown", "Plate1007", true, note('e'));
  advance(440ms);
  EXPECT_EQ(layer("plates")->getChildAt(0)->globalBounds().right(), 1250);
  advance(420ms);
  EXPECT_EQ(calls, "");
  advance(200ms);
  EXPECT_EQ(calls, "e");
  EXPECT_EQ(layer("plates")->getChildAt(0)->x(), 1250);
  EXPECT_FALSE(player.sees("blackBG"));
}

TEST_F(BattlefieldTest, ASkillEndsAfterItsMovieAndItsLastCue) {
  takeTheField();
  field->m_OnSkillBGEffectPlayAllEnd = note('a');
  field->playSkillBGEffect({{.type = CueType::AntiColor, .runTime = 2000, .bOpen = true}}, note('x'));
  field->playSkillBGEffect({{.type = CueType::Displacement, .fighterID = 3, .movePix = 40, .moveTotalTime = 100},
                            {.type = CueType::BlackMask, .bOpen = false}},
                           note('s'));
  field->onSkillMovePlayEnd();
  advance(540ms);
  EXPECT_EQ(fighter(3)->x(), 675 - 40);
  EXPECT_NEAR(player.find("blackMask")->alpha(), 0.5, 0.05);
  advance(1400ms);
  EXPECT_FALSE(player.sees("blackMask"));
  EXPECT_EQ(calls, "");
  advance(200ms);
  EXPECT_EQ(calls, "sa");
  EXPECT_EQ(root->colorTransform().redMultiplier, -1);
}

TEST_F(BattlefieldTest, ReleaseStopsAShakeAndLeavesNothingBehind) {
  takeTheField();
  field->m_QuackLevel = 3;
  field->startQuack();
  frames(3);
  EXPECT_EQ(root->y(), -36);
  field->startQuack();
  frames();
  EXPECT_EQ(root->y(), 39);
  field->antiSceneColor(true);
  field->playCrit(3);
  fighter(1)->playBlood(5);
  fighter(1)->addBuffer(bufferRow(2), {}, 1);

  const rt::Weak<rt::Object> watched[] = {view, field, fighter(1), fighter(1)->m_BufferLayer};
  field.reset();
  AutoAddListener::destoryObj(std::exchange(view, nullptr));
  GameResXMLManager::instance()->release();
  advance(3s);
  EXPECT_EQ(root->y(), 0);
  EXPECT_EQ(root->colorTransform(), rt::ColorTransform{});
  for (const auto& object : watched) EXPECT_FALSE(object);
}

TEST_F(BattlefieldTest, AShakeShowsTheFightsBackdropAloneInTheStripThatItUncovers) {
  constexpr std::uint32_t kSky = 0x6A3D9A, kSand = 0xC8A060, kWindow = 0x3366AA;
  const auto box = [](rt::Container& into, std::uint32_t color, rt::Rect area) {
    const auto graph = rt::make<Graph>();
    graph->graphics().beginFill(color);
    graph->graphics().drawRect(area.x, area.y, area.width, area.height);
    graph->graphics().endFill();
    into.addChild(graph);
  };
  // The fight's scene, sky above and sand below, and a fight made over it.
  const auto character = rt::make<CMD_MSG_ROLE_DATA>();
  const auto scene = rt::make<SceneDataVO>();
  const auto sky = rt::make<Graph>();
  box(*sky, kSky, {0, 0, 1250, 325});
  box(*sky, kSand, {0, 325, 1250, 325});
  scene->skyCon = sky;
  character->sceneDataVO = scene;
  ModelLocator::getInstance()->setVO(ModelKey::ROLE_DATA, character);
  AutoAddListener::destoryObj(std::exchange(view, rt::make<FightMain>()));
  root->addChild(view);
  view->m_Loading->setVisible(false);
  view->m_BMP->setVisible(false);
  field = view->m_FightMapRoot;
  takeTheField();
  // Over the fight, at the screen's top and foot: a window's title, the chat's button.
  const auto windows = rt::make<Sprite>();
  box(*windows, kWindow, {0, 0, 1250, 40});
  box(*windows, kWindow, {0, 610, 1250, 40});
  root->addChild(windows);
  const auto shown = [](int x, int y) {
    rt::stage()->render();
    return rt::stage()->screen()->getPixel(x, y) & 0xFFFFFF;
  };
  const int layers = rt::stage()->numChildren();

  field->m_QuackLevel = 3;
  field->startQuack();
  frames(2);
  ASSERT_EQ(root->y(), 39);
  EXPECT_EQ(shown(600, 20), kSky) << "above the lowered screen, not the window's title a second time";
  frames();
  ASSERT_EQ(root->y(), -36);
  EXPECT_EQ(shown(600, 630), kSand) << "below the raised screen, not the chat's button a second time";
  frames(11);
  EXPECT_EQ(root->y(), 0);
  EXPECT_EQ(rt::stage()->numChildren(), layers) << "the picture behind stays after the shake";
}

TEST_F(BattlefieldTest, NumbersAreSpeltFromTheirSheetsAndGoAgain) {
  takeTheField();
  field->playCrit(7);
  field->playTotalDamage(305);
  const auto floating = fighter(1)->m_BloodLayer;
  fighter(1)->playBlood(120, DigitStyle::Critical);
  fighter(1)->playBlood(0, DigitStyle::Healing);
  frames(3);
  EXPECT_THAT(signsOf(layer("combo")->getChildAt(0)), ElementsAre(Pair(0, 0), Pair(35, 7), Pair(70, 20)));
  EXPECT_THAT(signsOf(layer("totalDamage")->getChildAt(0)),
              ElementsAre(Pair(0, 21), Pair(70, 13), Pair(84, 10), Pair(98, 15)));
  // Each counter stands on a shade of its own, behind all its signs.
  for (const char* counter : {"combo", "totalDamage"}) {
    const auto group = layer(counter)->getChildAt(0).cast<rt::Container>();
    const rt::Rect shade = group->getChildAt(0)->globalBounds();
    for (const auto& sign : group->children()) EXPECT_TRUE(shade.contains(sign->globalBounds())) << counter;
  }
  EXPECT_THAT(signsOf(floating->getChildAt(0)), ElementsAre(Pair(-25, 0), Pair(-50, 2), Pair(-75, 1)));
  EXPECT_THAT(signsOf(floating->getChildAt(1)), ElementsAre(Pair(-20, 30)));
  advance(2s);
  for (const auto& emptied :
       {layer("combo"), layer("totalDamage"), layer("critEffect"), rt::Ref<rt::Container>(floating)}) {
    EXPECT_EQ(emptied->numChildren(), 0);
  }
}

// The numbers of a skill's quick hits on one fighter start at one place and would cover each other: each stands
// clear of the others through its whole rise, of every kind of number.
TEST_F(BattlefieldTest, TheNumbersOfQuickHitsNeverCoverEachOther) {
  takeTheField();
  const auto floating = fighter(1)->m_BloodLayer;
  for (const DigitStyle style : {DigitStyle::Plain, DigitStyle::Skill, DigitStyle::Critical, DigitStyle::Healing}) {
    SCOPED_TRACE(static_cast<int>(style));
    for (int hit = 0; hit < 3; ++hit) {
      fighter(1)->playBlood(100, style);
      advance(90ms);
    }
    for (int frame = 0; frame < 30 && floating->numChildren() > 0; ++frame) {
      frames();
      const auto& numbers = floating->children();
      for (std::size_t a = 0; a < numbers.size(); ++a) {
        for (std::size_t b = a + 1; b < numbers.size(); ++b) {
          const rt::Rect over = numbers[a]->globalBounds().intersection(numbers[b]->globalBounds());
          EXPECT_LT(std::min(over.width, over.height), 0.5) << "numbers " << a << " and " << b << ", frame " << frame;
        }
      }
    }
    advance(1s);
    EXPECT_EQ(floating->numChildren(), 0);
  }
}

// A new number makes room for itself: those already floating keep their course when it lands, and a fighter's numbers
// stay on the screen, even three critical hits over a fighter at its top or its side.
TEST_F(BattlefieldTest, ANewNumberMovesNoOtherAndAllStayOnTheScreen) {
  takeTheField();
  const auto hit = fighter(1);
  const auto floating = hit->m_BloodLayer;
  const rt::Rect screen{0, 0, rt::stage()->stageWidth(), rt::stage()->stageHeight()};
  // The name under which the numbers start just on the screen.
  const double top = hit->partnerHeight() + 20;
  for (const rt::Point at : {rt::Point{400, top}, rt::Point{5, 300}, rt::Point{screen.right() - 5, top}}) {
    SCOPED_TRACE(fmt::format("at {},{}", at.x, at.y));
    hit->setPosition(at);
    for (int crit = 0; crit < 3; ++crit) {
      std::vector<rt::Point> before;
      for (const auto& number : floating->children()) before.push_back(number->position());
      hit->playBlood(100 + crit, DigitStyle::Critical);
      floating->onFrame(hit->partnerHeight());
      for (std::size_t n = 0; n < before.size(); ++n) EXPECT_EQ(floating->getChildAt(n)->position(), before[n]);
      for (int frame = 0; frame < 5; ++frame) {
        frames();
        for (const auto& number : floating->children()) {
          EXPECT_TRUE(number->alpha() == 0 || screen.contains(number->globalBounds())) << "crit " << crit;
        }
      }
    }
    advance(1s);
  }
}

// A blow on a row of fighters starts a number over each at once, and neighbours stand nearer than a number is wide:
// each new number keeps clear of every number on the field, of its own fighter's and of his neighbours', through
// their whole rise, and stays on the screen, while those already floating keep their course.
TEST_F(BattlefieldTest, TheNumbersOfARowHitByOneBlowReadApart) {
  takeTheField();
  const rt::Rect screen{0, 0, rt::stage()->stageWidth(), rt::stage()->stageHeight()};
  std::vector<rt::Ref<FighterDisplayer>> row;
  for (const int id : {1, 3, 20, 21}) row.push_back(fighter(id));
  const auto allNumbers = [&] {
    std::vector<rt::Ref<rt::Node>> all;
    for (const auto& hit : row) {
      for (const auto& number : hit->m_BloodLayer->children()) all.push_back(number);
    }
    return all;
  };
  // Along the top of the screen too, where the numbers cannot rise out of each other's way and a second blow finds
  // no room.
  for (const auto& [y, blows] : {std::pair(300.0, 2), std::pair(row[0]->partnerHeight() + 20.0, 1)}) {
    SCOPED_TRACE(fmt::format("row at y {}", y));
    for (std::size_t n = 0; n < row.size(); ++n) row[n]->setPosition({300 + 40.0 * n, y});
    // Each kind of number, blows a moment apart.
    for (const DigitStyle style : {DigitStyle::Plain, DigitStyle::Skill, DigitStyle::Critical, DigitStyle::Healing}) {
      SCOPED_TRACE(static_cast<int>(style));
      for (int blow = 0; blow < blows; ++blow) {
        std::map<const rt::Node*, rt::Point> before;
        for (const auto& number : allNumbers()) before[number.get()] = number->position();
        for (const auto& hit : row) hit->playBlood(432, style);
        for (const auto& hit : row) hit->m_BloodLayer->onFrame(hit->partnerHeight());
        for (const auto& [number, at] : before) EXPECT_EQ(number->position(), at) << "an older number moved";
        for (int frame = 0; frame < 12; ++frame) {
          frames();
          const auto numbers = allNumbers();
          for (std::size_t a = 0; a < numbers.size(); ++a) {
            const rt::Rect box = numbers[a]->globalBounds();
            if (numbers[a]->alpha() > 0) {
              EXPECT_TRUE(screen.contains(box)) << "number " << a << " off the screen";
            }
            for (std::size_t b = a + 1; b < numbers.size(); ++b) {
              const rt::Rect over = box.intersection(numbers[b]->globalBounds());
              EXPECT_LT(std::min(over.width, over.height), 0.5)
                  << "numbers " << a << " and " << b << ", blow " << blow << ", frame " << frame;
            }
          }
        }
      }
      advance(1s);
    }
  }
}

// On the screen 800 wide a fighter who runs in to strike stands a hundred pixels before the one he strikes, on his
// line, beside a third: each takes a quick blow at the same moments, a skill's numbers over the striker and critical
// hits over his neighbours, at the screen's right edge. By the third blow every place near the plain one is covered,
// and each new number still finds a clear place on the screen, however tight the gap between the others.
TEST_F(BattlefieldTest, TheQuickHitsOfAStrikerAndHisNeighboursReadApartOnTheSmallScreen) {
  rt::stage()->resize({800, 480});
  takeTheField();
  const rt::Rect screen{0, 0, 800, 480};
  const auto beside = fighter(2), striker = fighter(1), struck = fighter(3);
  beside->setVisible(true);
  const std::vector<rt::Ref<FighterDisplayer>> row{beside, striker, struck};
  for (std::size_t n = 0; n < row.size(); ++n) row[n]->setPosition({550 + 100.0 * n, 412});
  const auto expectApart = [&](const std::string& when) {
    std::vector<rt::Ref<rt::Node>> numbers;
    for (const auto& hit : row) {
      for (const auto& number : hit->m_BloodLayer->children())
        if (number->alpha() > 0) numbers.push_back(number);
    }
    for (std::size_t a = 0; a < numbers.size(); ++a) {
      const rt::Rect box = numbers[a]->globalBounds();
      EXPECT_TRUE(screen.contains(box)) << "number " << a << " off the screen, " << when;
      for (std::size_t b = a + 1; b < numbers.size(); ++b) {
        const rt::Rect over = box.intersection(numbers[b]->globalBounds());
        EXPECT_LT(std::min(over.width, over.height), 0.5) << "numbers " << a << " and " << b << ", " << when;
      }
    }
  };
  for (int round = 0; round < 10; ++round) {
    SCOPED_TRACE(fmt::format("round {}", round));
    for (int blow = 0; blow < 3; ++blow) {
      striker->playBlood(43210, DigitStyle::Skill);
      beside->playBlood(88888, DigitStyle::Critical);
      struck->playBlood(8888, DigitStyle::Critical);
      for (int frame = 0; frame < (blow == 0 ? 3 : blow == 1 ? 2 : 20); ++frame) {
        advance(33ms);
        expectApart(fmt::format("blow {}, frame {}", blow, frame));
      }
    }
    advance(1s);
  }
}

// A number set aside for room goes no further than its own fighter's side while that has room: nearer another
// fighter than its own, a player would take it for the other's. In a row hit by quick blows, each new number starts
// on its fighter's side of the line halfway to each neighbour.
TEST_F(BattlefieldTest, ANumberSetAsideStaysNearerItsOwnFighterThanAnyOther) {
  takeTheField();
  std::vector<rt::Ref<FighterDisplayer>> row;
  for (const int id : {1, 2, 3}) row.push_back(fighter(id));
  for (std::size_t n = 0; n < row.size(); ++n) row[n]->setPosition({250 + 90.0 * n, 300});
  for (int blow = 0; blow < 3; ++blow) {
    for (std::size_t n = 0; n < row.size(); ++n) {
      const auto hit = row[n];
      hit->playBlood(43210, DigitStyle::Skill);
      hit->m_BloodLayer->onFrame(hit->partnerHeight());
      const double x = hit->m_BloodLayer->children().back()->globalBounds().center().x;
      for (const auto& other : row) {
        if (other != hit) {
          EXPECT_LT(std::abs(x - hit->x()), std::abs(x - other->x()))
              << "blow " << blow << ": the number of the fighter at " << hit->x() << " starts at " << x;
        }
      }
    }
    advance(60ms);
  }
}

// A critical hit's number starts up to 40 px to a side of its fighter at random, and where it is set aside that start
// counts in: quick criticals on a fighter with a neighbour 90 px beside him, in a hundred rounds of five, all stay
// nearer him than the neighbour, where weighing the places without the start puts one over the line. The fixture's
// second fighter stands hidden, and hidden fighters are nobody's neighbours: he is shown here.
TEST_F(BattlefieldTest, ACriticalNumberSetAsideCountsItsRandomStartOnItsOwnFightersSide) {
  takeTheField();
  const auto hit = fighter(1), neighbour = fighter(2);
  neighbour->setVisible(true);
  fighter(3)->setPosition({900, 460});
  for (int round = 0; round < 100; ++round) {
    const double side = round % 2 ? -90.0 : 90.0;
    SCOPED_TRACE(fmt::format("round {}, the neighbour {} px beside", round, side));
    hit->setPosition({400, 330});
    neighbour->setPosition({400 + side, 330});
    const rt::Point own = hit->localToGlobal({0, -static_cast<double>(hit->partnerHeight())});
    const rt::Point other = neighbour->localToGlobal({0, -static_cast<double>(neighbour->partnerHeight())});
    for (int blow = 0; blow < 5; ++blow) {
      hit->playBlood(43210, DigitStyle::Critical);
      hit->m_BloodLayer->onFrame(hit->partnerHeight());
      const rt::Point at = hit->m_BloodLayer->children().back()->globalBounds().center();
      const auto distance = [&](rt::Point from) { return std::hypot(at.x - from.x, at.y - from.y); };
      EXPECT_LT(distance(own), distance(other)) << "blow " << blow << " starts at " << at.x << "," << at.y;
      advance(40ms);
    }
    advance(3s);
    frames(2);
  }
}

// The teams stand on either side of the field's middle. Where a fighter's own side is crowded, a number set aside
// nearer a teammate misleads less than one nearer a foe across the middle: quick criticals on a row near the middle of
// the screen 800 wide, a foe standing across it, never set one of the row's numbers nearer the foe than its own
// fighter while the row's half has room.
TEST_F(BattlefieldTest, ANumberOfACrowdedFighterGoesNearerATeammateBeforeAFoeAcrossTheMiddle) {
  rt::stage()->resize({800, 480});
  takeTheField();
  const auto foe = fighter(3);
  foe->setPosition({330, 330});
  const std::vector<rt::Ref<FighterDisplayer>> row{fighter(1), fighter(2), fighter(20)};
  for (std::size_t n = 0; n < row.size(); ++n) {
    row[n]->setVisible(true);
    row[n]->setPosition({440 + 90.0 * n, 330});
  }
  const rt::Point foeAt = foe->localToGlobal({0, -static_cast<double>(foe->partnerHeight())});
  for (int blow = 0; blow < 3; ++blow) {
    for (const auto& hit : row) {
      hit->playBlood(432, DigitStyle::Critical);
      hit->m_BloodLayer->onFrame(hit->partnerHeight());
      const rt::Point at = hit->m_BloodLayer->children().back()->globalBounds().center();
      const rt::Point own = hit->localToGlobal({0, -static_cast<double>(hit->partnerHeight())});
      const auto distance = [&](rt::Point from) { return std::hypot(at.x - from.x, at.y - from.y); };
      EXPECT_LT(distance(own), distance(foeAt))
          << "blow " << blow << " on the fighter at " << hit->x() << ": its number at " << at.x << "," << at.y;
    }
    advance(30ms);
  }
}

// However crowded the field, a new number weighs a bounded count of boxes: with a hundred numbers landing one after
// another over one spot and no clear place left, one more weighs no more than the search's own bound, where an
// unbounded search weighs about a million.
TEST_F(BattlefieldTest, ANumberWithNoClearPlaceIsPlacedWithBoundedWork) {
  takeTheField();
  std::vector<rt::Ref<FighterDisplayer>> crowd;
  for (const int id : {1, 3, 20, 21}) crowd.push_back(fighter(id));
  for (const auto& hit : crowd) hit->setPosition({400, crowd[0]->partnerHeight() + 20.0});
  for (int blow = 0; blow < 25; ++blow) {
    for (const auto& hit : crowd) {
      hit->playBlood(88888, DigitStyle::Critical);
      advance(5ms);
    }
  }
  const auto layer = crowd[0]->m_BloodLayer;
  const std::size_t before = layer->children().size();
  crowd[0]->playBlood(99999, DigitStyle::Critical);
  EXPECT_EQ(layer->children().size(), before + 1) << "the number is shown all the same";
  RecordProperty("boxesWeighed", std::to_string(layer->boxesWeighedForTheLast()));
  EXPECT_GT(layer->boxesWeighedForTheLast(), 0u);
  EXPECT_LE(layer->boxesWeighedForTheLast(), FloatingNumbers::kMostBoxesToWeigh);
}

TEST_F(BattlefieldTest, TheTrailingBarFollowsDamageButNotHealing) {
  takeTheField();
  const auto barsAfter = [&](double hp, int frameCount) {
    fighter(1)->setHP(hp);
    frames(frameCount);
    const auto bars = signsOf(fighter(1)->m_HPLayer);
    return std::pair(bars[1].second, bars[0].second);
  };
  EXPECT_THAT(barsAfter(0.5, 2), Pair(25, 6));
  EXPECT_THAT(barsAfter(-3, 30), Pair(50, 50));
  EXPECT_THAT(barsAfter(2, 1), Pair(0, 0));
}

TEST_F(BattlefieldTest, EverySkillAndEffectReportsItsEndOnce) {
  preload("slash");
  takeTheField();
  const auto callsOf = [&](auto play) {
    calls.clear();
    play();
    advance(2s);
    return calls;
  };
  const auto captain = fighter(1);
  EXPECT_EQ(callsOf([&] { captain->playSkillMovie(2001, note('e'), note('h')); }), "hhhe");
  EXPECT_EQ(callsOf([&] { captain->playSkillMovie(77, note('e'), note('h')); }), "eh");
  EXPECT_EQ(callsOf([&] { fighter(20)->playSkillMovie(2001, note('e'), note('h')); }), "eh");
  EXPECT_EQ(callsOf([&] {
              captain->playSkillMovie(2001, note('e'), note('h'));
              captain->playBruise();
            }),
            "e");
  EXPECT_EQ(callsOf([&] {
              captain->playEffect("slash", {.onEnd = note('1')});
              frames(3);
              captain->playEffect("slash", {.onEnd = note('2')});
              captain->playEffect("unknown", {.onEnd = note('u')});
            }),
            "u12");
  EXPECT_EQ(callsOf([&] { captain->playWin(note('w')); }), "w");
  EXPECT_EQ(captain->m_EffectLayer->numChildren(), 0);
}

TEST_F(BattlefieldTest, MovesQueueAndKeepTheirEnds) {
  takeTheField();
  const auto walker = fighter(1);
  walker->moveTo(576, 450, note('0'));
  EXPECT_EQ(calls, "0");
  walker->moveTo(275, 450, {this, [&] { walker->moveTo(275, 150, note('2')); }});
  advance(170ms);
  EXPECT_GT(walker->x(), 275);
  EXPECT_EQ(walker->getDir(), -1);
  advance(300ms);
  EXPECT_EQ(walker->position(), rt::Point(275, 150));
  EXPECT_EQ(calls, "02");
}

TEST_F(BattlefieldTest, BuffersReplaceCountDownAndEndWithADeath) {
  takeTheField();
  const auto victim = fighter(1);
  for (const int type : {2, 1, 2, 23}) victim->addBuffer(bufferRow(type), {"名", "剩余回合数：2"}, 2);
  field->updateAllBufferRoundNum();
  victim->delBuffer(1);
  ASSERT_EQ(victim->m_BufferLayer->numChildren(), 1);
  const auto icon = victim->m_BufferLayer->getChildAt(0).cast<Sprite>();
  EXPECT_EQ(icon->x(), -50);
  EXPECT_EQ(icon->obj().cast<TipDataVO>()->data.cast<SimpleTipsVO>()->arr[1], "剩余回合数：1");

  victim->playDie(note('d'));
  victim->playDie(note('x'));
  advance(700ms);
  EXPECT_EQ(calls, "d");
  EXPECT_EQ(victim->alpha(), 0);
  EXPECT_EQ(victim->m_BufferLayer->numChildren() + victim->m_EffectLayer->numChildren(), 0);
}

TEST_F(BattlefieldTest, AFighterIsKnockedOffTheScreenOnce) {
  takeTheField();
  const auto victim = fighter(3);
  victim->moveTo(900, 400, note('a'), 600);
  victim->moveTo(800, 400, note('b'));
  victim->playFlyAway();
  frames(12);
  EXPECT_FALSE(victim->bFlying());
  frames();
  EXPECT_TRUE(victim->bFlying());
  advance(3s);
  EXPECT_THAT(calls, testing::UnorderedElementsAre('a', 'b')) << "a walk that was cut short still ends";
  const rt::Point rest = victim->position();
  EXPECT_FALSE(rt::Rect(0, 0, 1250, 650).contains(rest));
  victim->playFlyAway();
  advance(3s);
  EXPECT_EQ(victim->position(), rest);
}

TEST_F(BattlefieldTest, AShipShowsOnceItIsSteppedAndTellsItsTipOfThePointer) {
  MsgBattleStartTeam& team = *record->m_LeftStartData;
  team.isShip = team.shipId = 1;
  team.shipLevel = 23;
  const auto ships = rt::make<BattleShips>();
  root->addChild(ships);
  ships->addShip(team, true, 1);
  ships->addShip(*record->m_RightStartData, false, 1);
  ASSERT_EQ(ships->numChildren(), 1);
  const auto ship = ships->getChildAt(0).cast<Graph>();
  EXPECT_THAT(ship->obj().cast<TipDataVO>()->data.cast<SimpleTipsVO>()->arr, ElementsAre("海鸥号", "2转1星"));

  settle();
  for (int frame = 0; frame < 15; ++frame) ships->shipOnFrame();
  ship->on(rt::Move, {this, [this] { calls += 'm'; }});
  ship->on(rt::Out, {this, [this] { calls += 'o'; }});
  // The left ship is mirrored: it reaches from its x to the left, and the pointer comes and goes over its far end.
  const double end = ship->x() - ship->width(), y = ship->y() + 20;
  for (const double x : {end - 10, end + 20, end + 30, end - 10, end - 20}) ships->mouseOnFrame({x, y});
  EXPECT_EQ(calls, "mmo");

  // The result comes over the fight while the pointer rests on the ship: its tip leaves, and comes back after.
  calls.clear();
  ships->mouseOnFrame({end + 20, y});
  ships->setCovered(true);
  for (int frame = 0; frame < 3; ++frame) ships->mouseOnFrame({end + 20, y});
  ships->setCovered(false);
  ships->mouseOnFrame({end + 20, y});
  EXPECT_EQ(calls, "mom");
}

TEST(FlyPath, BouncesOffTheNearestBorderAndLeaves) {
  EXPECT_THAT(flyPath({700, 400}, {0.8, -0.6}, 3, {1100, 650}),
              ElementsAre(testing::FieldsAre(1100, 100, 141), testing::FieldsAre(966, 0, 47),
                          testing::FieldsAre(-700, 1250, 589)));
}

TEST_F(BattlefieldTest, TheFightPassWaitsForTheDefaultOneAndSurvivesAMissingFile) {
  std::vector<std::string> progress;
  loader->eventDispatcher()->on(FightFlowLogicEvent::UPDATE_LOADING_VALUE,
                                {this, [&](FightFlowLogicEvent& event) { progress.push_back(event.value); }});
  expectFault("nowhere");
  GameResXMLManager::instance()->getResourceByKey("boxAnim")->bmp = "animation/nowhere.png";
  record->m_bStageEnd = 1;
  loader->startDefaultLoading();
  loader->startLoading(*record, note('1'));
  EXPECT_EQ(calls, "");
  advance(20s);
  EXPECT_EQ(calls, "1");
  EXPECT_THAT(progress, testing::IsSupersetOf({"1/10", "10/10", "1/2", "2/2"}));
  EXPECT_THAT(GameResXMLManager::instance()->getResourceByKey("PartnerAnimation_1101")->keyList,
              ElementsAre("wait", "move"));

  loader->release();
  loader->startLoading(*record, note('2'));
  EXPECT_EQ(calls, "12");
}

TEST_F(BattlefieldTest, AFightThatEndsWhileLoadingIsNeverCalledBack) {
  loader->startDefaultLoading();
  loader->startLoading(*record, note('x'));
  loader->release();
  loader->startDefaultLoading();
  advance(1s);
  EXPECT_EQ(calls, "");
}

}  // namespace
}  // namespace kesra::test
