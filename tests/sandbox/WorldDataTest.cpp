#include <algorithm>
#include <map>
#include <ranges>
#include <set>
#include <string>

#include "runtime/core/Text.h"
#include "sandbox/server/Player.h"
#include "sandbox/server/features/Character.h"
#include "sandbox/server/features/Events.h"
#include "sandbox/server/features/Fights.h"
#include "sandbox/server/features/Guild.h"
#include "sandbox/server/features/Roster.h"
#include "support/driver/ContentTest.h"

namespace kesra::test {
namespace {

/// The chapters of the story, whose islands list the partners to recruit; the others are challenges.
constexpr int kStoryChapter = 1;
/// The stages of the stage challenge.
constexpr int kChallengeStage = 3;

/// The sandbox's world as a player reads it: what one table says agrees with what another, or a reply, says.
class WorldDataTest : public ContentTest {
 protected:
  WorldDataTest() {
    loadContent();
    connect();
  }

  sandbox::Player& peer() { return server.player(); }
  const sandbox::Sheet& sheet(const std::string& name) { return peer().sheet(name); }

  /// Each partner of the list behind its captain, as it shows him by level and colour, is one who fights; the sailors
  /// who make up the five fight at the captain's.
  static void expectFieldedAsListed(const sandbox::Team& side, const std::vector<sandbox::Partner>& listed, int id) {
    std::map<int, std::pair<int, int>> shown, fielded;
    for (const auto& partner : listed | std::views::drop(1)) {
      shown[partner.templateId] = {partner.level, partner.quality};
    }
    const sandbox::Fighter& captain = side.fighters.front();
    for (const auto& fighter : side.fighters | std::views::drop(1)) {
      if (shown.contains(fighter.partnerId)) {
        fielded[fighter.partnerId] = {fighter.level, fighter.quality};
      } else {
        EXPECT_EQ(std::pair(fighter.level, fighter.quality), std::pair(captain.level, captain.quality))
            << id << "'s sailor " << fighter.partnerId;
      }
    }
    EXPECT_EQ(shown, fielded) << id << "'s partner list: (level, colour) by partner";
  }
};

TEST_F(WorldDataTest, AGuildMateIsOnlineExactlyWhenTheOfflineTableCallsHimSo) {
  const auto& guild = peer().state<sandbox::GuildWorld>();
  for (const auto* list : {&guild.members, &guild.applicants}) {
    for (const auto& mate : *list) {
      const std::int64_t away = peer().nowMs() - mate.lastSeen;
      // As the member list words it: the last row whose time has passed.
      std::string said;
      for (const auto& row : sheet("UnionSystem_OfflineConfig").rows()) {
        if (row.number("Times") <= away) said = row.text("Desc");
      }
      EXPECT_EQ(mate.online == 1, said == "在线") << mate.name << " is shown " << said;
    }
  }
}

// The arena's ladder lists each sailor once, and each sails with a crew of his own: the rank skip offers fourteen
// ranks in one list, where two rivals fielding the same partners behind their captains would be one crew under two
// names. His partner list in the player menu shows his card's captain and the very partners whom he fields, at the
// levels and in the colours at which they fight.
TEST_F(WorldDataTest, EachSailorOfTheArenasLadderSailsWithACrewOfHisOwnWhichHisPartnerListShows) {
  std::map<std::set<int>, int> crews;
  int ladder = 0;
  for (int id = 1000; id < 10000; ++id) {
    const auto sailor = sandbox::ladderSailor(id);
    if (!sailor) continue;
    ++ladder;
    const auto side = sandbox::captainSide(
        peer(), {.id = id, .name = "x", .look = sailor->look, .level = sailor->level, .quality = sailor->quality});
    ASSERT_EQ(side.fighters.size(), 5u) << id;
    EXPECT_EQ(side.fighters.front().partnerId, sailor->look) << id;
    std::set<int> behind;
    for (const auto& fighter : side.fighters | std::views::drop(1)) behind.insert(fighter.partnerId);
    EXPECT_EQ(behind.size(), 4u) << id;
    const auto [met, fresh] = crews.emplace(behind, id);
    EXPECT_TRUE(fresh) << id << " fields the partners of " << met->second;

    const std::vector<sandbox::Partner> listed = sandbox::partnersOf(id);
    ASSERT_FALSE(listed.empty());
    EXPECT_EQ(listed.front().templateId, sailor->look) << id;
    EXPECT_EQ(listed.front().level, sailor->level) << id << "'s captain at the card's level";
    EXPECT_EQ(listed.front().quality, sailor->quality) << id << "'s captain in the card's colour";
    expectFieldedAsListed(side, listed, id);
  }
  EXPECT_GE(ladder, 20);
}

// A player of the island war has one card, his row in the list to attack: his partner list shows his captain as it
// does, and his side fights at the levels and in the colours that the list shows.
TEST_F(WorldDataTest, EachPlayerOfTheIslandWarIsListedAndFightsAsHisRowInTheListToAttackShowsHim) {
  for (const int id : {300001, 300002, 300101, 300102}) {
    const sandbox::Islander* card = sandbox::islander(id);
    ASSERT_TRUE(card) << id;
    const std::vector<sandbox::Partner> listed = sandbox::partnersOf(id);
    ASSERT_GE(listed.size(), 2u) << id;
    EXPECT_EQ(listed.front().templateId, card->look) << id;
    EXPECT_EQ(listed.front().level, card->level) << id << "'s captain at his row's level";
    EXPECT_EQ(listed.front().quality, card->quality) << id << "'s captain in his row's colour";
    const auto side = sandbox::captainSide(peer(), {.id = id,
                                                    .name = std::string(card->name),
                                                    .look = card->look,
                                                    .level = card->level,
                                                    .quality = card->quality});
    ASSERT_EQ(side.fighters.size(), 5u) << id;
    expectFieldedAsListed(side, listed, id);
  }
}

// An id names one player: no sailor of the arena's ladder is also a player of the ranking lists, who has a name,
// a level and partners of his own.
TEST_F(WorldDataTest, NoSailorOfTheArenasLadderIsAlsoARankedPlayer) {
  for (int id = 1000; id < 10000; ++id) {
    if (sandbox::ladderSailor(id)) {
      EXPECT_FALSE(sandbox::rankedLevel(peer(), id)) << id;
    }
  }
}

TEST_F(WorldDataTest, EveryChapterOffersPartnersToRecruitEachUnderItsOwnName) {
  std::set<int> offering;
  for (const auto& offer : sheet("RecruitSystem_PartnerShop").rows()) {
    offering.insert(offer.number("Chapter"));
    const int partner = offer.number("Partner_ID");
    ASSERT_TRUE(sheet("MonsterSystem_PartnerTemp").has(std::to_string(partner))) << partner;
    EXPECT_EQ(offer.text("partner_Name"), sheet("MonsterSystem_PartnerTemp").row(partner).text("Partner_Name"))
        << "the recruit of offer " << offer.key;
  }
  for (const auto& chapter : sheet("SceneSystem_ChapterMap").rows()) {
    if (chapter.number("ChapterType") != kStoryChapter) continue;
    EXPECT_TRUE(offering.contains(chapter.number("Chapter_ID"))) << chapter.text("ChapterMap_Name") << " offers none";
  }
}

// A stage's board shows its lead monster and, where it names one, a second; the stage's fight fields both.
TEST_F(WorldDataTest, EveryStagesFightFieldsTheMonstersOnItsBoard) {
  const auto& lineUps = sheet("BattleSystem_BattleDataTemp");
  for (const auto& stage : sheet("SceneSystem_ChapterInfo").rows()) {
    if (stage.number("StageType") != kChallengeStage) continue;
    std::set<int> fielded;
    const int lineUp = stage.number("MonsterData_ID");
    ASSERT_TRUE(lineUps.has(std::to_string(lineUp))) << stage.key;
    for (const char* place : {"F", "M1", "M2", "M3", "D1", "D2", "D3"}) {
      fielded.insert(lineUps.row(lineUp).number(std::string("MonsterData_") + place));
    }
    for (const char* shown : {"Monster_ID", "Monster_ID2"}) {
      const int monster = stage.number(shown);
      if (monster > 0) {
        EXPECT_TRUE(fielded.contains(monster)) << "stage " << stage.key << " shows " << monster;
      }
    }
  }
}

// The shop writes a price as the figure it comes to, fractions too, after the word of its money; a free offer or one
// of another money could not be bought at all.
TEST_F(WorldDataTest, EveryShopOfferHasAWholePriceInAPayingMoneyAtEveryVipLevel) {
  const std::set<int> paying{1, 2, 6, 7};
  for (const auto& offer : sheet("ItemSystem_CycleShop").rows()) {
    if (offer.number("Shop_ID") == 0) continue;  // the points shop's rows, paid in credit points
    EXPECT_GT(offer.number("Price"), 0) << "offer " << offer.key;
    EXPECT_TRUE(paying.contains(offer.number("Money_Type"))) << "offer " << offer.key;
    if (offer.number("IsRebate") != 1) continue;
    for (const auto& level : sheet("VipSystem_VipConfig").rows()) {
      const std::int64_t cost = std::int64_t(offer.number("Price")) * level.number("CycleShop_Rebate");
      EXPECT_EQ(cost % 100000, 0) << "offer " << offer.key << " at VIP " << level.key;
    }
  }
}

// The workshop names the first of a piece's stats that it has, and the piece's tip the last: a piece with two would
// show one of them in the workshop and the other in its tip.
TEST_F(WorldDataTest, EveryPieceOfEquipmentHasOneBaseStat) {
  for (const auto& piece : sheet("Equipmentystem_Equipment").rows()) {
    int stats = 0;
    for (const char* stat : {"Phy_Atc", "Phy_Def", "Dex_Atc", "Dex_Def", "HP", "Speed"})
      stats += piece.number(stat) != 0;
    EXPECT_LE(stats, 1) << piece.text("Equipment_Name") << " (" << piece.key << ")";
  }
}

// A ranking's description names how many places it rewards ("前十名", "前二十名"); its reward rows reward as many.
TEST_F(WorldDataTest, EveryRankingRewardsThePlacesItsDescriptionNames) {
  const std::map<std::string, int> said{{"前十名", 10}, {"前二十名", 20}};
  std::map<int, int> lowest;
  for (const auto& reward : sheet("Activity_RechargeCharts").rows()) {
    int& place = lowest[reward.number("ActivityID")];
    place = std::max(place, reward.number("Rank"));
  }
  for (const auto& list : sheet("Activity_RankingListConfig").rows()) {
    const int id = std::stoi(list.key);
    if (!lowest.contains(id)) continue;
    for (const auto& [words, places] : said) {
      if (list.text("OpenDesc").find(words) == std::string::npos) continue;
      EXPECT_EQ(lowest[id], places) << "list " << id << " says " << words;
    }
  }
}

TEST_F(WorldDataTest, EveryStoryStageNamesTheMonstersThatIdleFightingMeetsThere) {
  std::set<std::string> monsters;
  for (const auto& monster : sheet("MonsterSystem_BattleMonsterTemp").rows())
    monsters.insert(monster.text("monster_name"));
  for (const auto& chapter : sheet("SceneSystem_ChapterMap").rows()) {
    if (chapter.number("ChapterType") != kStoryChapter) continue;
    for (const auto& stage : sheet("BattleSystem_StageTemp").where("Chapter_ID", chapter.number("Chapter_ID"))) {
      if (stage.number("Stage_Type") != 1) {
        // An instance lists the monsters of its waves: each wave it fights has its line-up there.
        std::map<int, int> listed;
        for (const auto& wave : sheet("BattleSystem_StageData").where("Stage_ID", stage.number("Stage_ID")))
          listed[wave.number("Monster_Order")] = wave.number("BattleData_ID");
        for (const auto& wave : sheet("SceneSystem_ChapterInfo").where("Stage_ID", stage.number("Stage_ID"))) {
          EXPECT_EQ(listed[wave.number("Monster_Order")], wave.number("MonsterData_ID"))
              << stage.text("Stage_Name") << ", wave " << wave.number("Monster_Order");
        }
        continue;
      }
      const std::string list = stage.text("Monster_Info");
      EXPECT_FALSE(list.empty()) << stage.text("Stage_Name") << " shows an empty enemy list";
      // Entries such as "赤钳蟹 X 2", separated by commas: every monster of the stage's groups, counted once a place.
      std::map<std::string, int> listed;
      for (std::size_t from = 0; from < list.size();) {
        const std::size_t end = std::min(list.find(',', from), list.size());
        const std::string entry = list.substr(from, end - from);
        const std::size_t times = entry.find(" X ");
        EXPECT_TRUE(monsters.contains(entry.substr(0, times))) << stage.text("Stage_Name") << ": " << entry;
        if (times != std::string::npos) listed[entry.substr(0, times)] += std::stoi(entry.substr(times + 3));
        from = end + 1;
      }
      std::map<std::string, int> fielded;
      for (const auto& group : sheet("SceneSystem_ChapterInfo").where("Stage_ID", stage.number("Stage_ID"))) {
        const auto& lineUp = sheet("BattleSystem_BattleDataTemp").row(group.number("MonsterData_ID"));
        for (const char* place : {"F", "M1", "M2", "M3", "D1", "D2", "D3"}) {
          const int monster = lineUp.number(std::string("MonsterData_") + place);
          if (monster > 0) ++fielded[sheet("MonsterSystem_BattleMonsterTemp").row(monster).text("monster_name")];
        }
      }
      EXPECT_EQ(listed, fielded) << stage.text("Stage_Name") << " lists " << list;
    }
  }
}

// The title that comes in with a stage is its scene's: each stage of the story, its instances too, plays in a scene
// named as the stage, with a title of its own, so that the title names the stage the captain entered.
TEST_F(WorldDataTest, EveryStoryStagePlaysInASceneOfItsOwnName) {
  const auto& scenes = sheet("SceneSystem_SceneInfo");
  for (const auto& chapter : sheet("SceneSystem_ChapterMap").rows()) {
    if (chapter.number("ChapterType") != kStoryChapter) continue;
    for (const auto& stage : sheet("BattleSystem_StageTemp").where("Chapter_ID", chapter.number("Chapter_ID"))) {
      const std::string name = stage.text("Stage_Name");
      const auto monsters = sheet("SceneSystem_ChapterInfo").where("Stage_ID", stage.number("Stage_ID"));
      EXPECT_FALSE(monsters.empty()) << name;
      for (const auto& monster : monsters) {
        const int scene = monster.number("Scene_ID");
        ASSERT_TRUE(scenes.has(std::to_string(scene))) << name << " plays in the missing scene " << scene;
        EXPECT_EQ(scenes.row(scene).text("Scene_Name"), name) << "scene " << scene;
        EXPECT_FALSE(scenes.row(scene).text("Title").empty()) << name << " comes in with no title";
      }
    }
  }
}

// A transformation raises the ship past the end of its stage, into the next rank, and puts on the next look: the
// rank that the touch list lights, the looks that the mouse board lets the player browse to, and the stars of the
// fight's tip all have to follow the one stage of eleven levels that the ship window counts.
TEST_F(WorldDataTest, TheShipsRankAndLooksChangeAtItsTransformations) {
  const auto& levels = sheet("PirateShipSystem_PirateShipUpgradeExp");
  const auto& looks = sheet("PirateShipSystem_PirateShipImage");
  for (const auto& row : levels.rows()) {
    const int level = std::stoi(row.key), rank = row.number("Rank");
    EXPECT_EQ(rank, level / 11 + 1) << "ship level " << level;
    if (level == 0) continue;  // the row below the first look's level
    int unlocked = 0;
    while (looks.has(std::to_string(unlocked + 1)) && looks.row(unlocked + 1).number("PirateShip_Level") <= level)
      ++unlocked;
    EXPECT_EQ(unlocked, std::min<int>(rank, looks.rows().size())) << "looks unlocked at ship level " << level;
    const auto first = std::ranges::find_if(levels.rows(), [&](const sandbox::Row& other) {
      return other.number("Rank") == rank && other.number("Revive") == 1;
    });
    ASSERT_NE(first, levels.rows().end()) << "rank " << rank;
    EXPECT_EQ(level - first->number("id") + 1, level % 11) << "the fight's stars at ship level " << level;
  }
}

// Another player's partner view lists his crew by name: one partner twice would read as two sailors of one name.
TEST_F(WorldDataTest, AnotherPlayersCrewHoldsEachPartnerOnce) {
  // Six crews go round the strollers, the ranked players and everyone else.
  for (const int characterId : {200001, 200002, 200003, 200004, 200005, 200006, 7001, 7004}) {
    std::set<int> templates;
    for (const sandbox::Partner& partner : sandbox::partnersOf(characterId)) {
      EXPECT_TRUE(templates.insert(partner.templateId).second)
          << "player " << characterId << " has " << partner.templateId << " twice";
    }
  }
}

// The training tree's gauge measures the points against the next point's cost in the first row of its id, whichever
// role type that row is of: a captain of any career fills it by what his own next point costs.
TEST_F(WorldDataTest, EveryCareersTrainingPointCostsWhatTheGaugeMeasuresItBy) {
  std::map<int, int> firstCost;
  for (const auto& point : sheet("ExperienceSystem_ExperiencePoint").rows()) {
    const int id = point.number("ExperiencePoint_ID"), cost = point.number("Cost");
    EXPECT_EQ(cost, firstCost.try_emplace(id, cost).first->second)
        << "point " << id << " of role type " << point.number("Partner_ID");
  }
  EXPECT_EQ(firstCost.size(), 75u);
}

// The task window writes the amounts of one money side by side, so a task that paid silver in two entries would read
// as one number that it does not pay: each money is one entry of a task's reward.
TEST_F(WorldDataTest, EveryTaskPaysEachMoneyInOneEntry) {
  for (const auto& task : sheet("MssionSystem_MissionTemp").rows()) {
    std::map<std::string, int> entries;
    for (const std::string& entry : rt::text::split(task.text("Mission_FixBonus"), ";")) {
      const std::string kind = entry.substr(0, entry.find(':'));
      if (kind == "1" || kind == "3" || kind == "5") ++entries[kind];
    }
    for (const auto& [kind, count] : entries) {
      EXPECT_EQ(count, 1) << task.text("Mission_Name") << " pays reward kind " << kind << " in " << count << " entries";
    }
  }
}

}  // namespace
}  // namespace kesra::test
