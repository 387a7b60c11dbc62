/*
 * Checks how the role model takes in a server push and whom it tells about a change. The fixture
 * subscribes to four event kinds in its constructor and turns them into short strings in one
 * shared log, so a case can compare both what was announced and in which order. Binding a property
 * reports its current value at once, which is why a case may have to empty the log after binding.
 * The later cases send the identity merge, the menu manager and the feast counter through the same
 * log.
 */
#include <cmath>

#include "ModelTest.h"
#include "data/model/event/BitChangeEvent.h"
#include "data/model/event/CompanionEvent.h"
#include "data/model/event/EventHelper.h"
#include "data/model/event/SceneEvent.h"
#include "data/model/menu/EatVO.h"
#include "data/model/menu/MainMenuManage.h"
#include "data/model/role/GetIdentityVO.h"
#include "data/model/role/RoleIdentityManager.h"
#include "data/model/story/MssionVO.h"
#include "data/model/story/StorySysEvent.h"
#include "data/model/vo/sheetvo/MenuSheets.h"

namespace kesra::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The listeners are attached before a case body runs, so events raised while a case prepares its
// data are logged too. A case that is not about them has to clear the log first.
class Character : public ModelTest {
 public:
  Character() {
    const auto hub = EventHelper::getInstance();
    hub->on(StorySysEvent::STORYSYS_EVENT, {this, [this](StorySysEvent& event) { hear("story", event.condType); }});
    hub->on(CompanionEvent::REPLSKILL_COMPANION_EVENT, {this, [this] { heard.push_back("partners"); }});
    hub->on(SceneEvent::CREATE_NPC, {this, [this](SceneEvent& event) { hear("npc", event.actionType); }});
    hub->on(BitChangeEvent::BIT_CHANGE, {this, [this](BitChangeEvent& event) { hear("bit", event.flag); }});
  }

  void hear(const std::string& what, double number) { heard.push_back(what + " " + rt::toText(number)); }

  /// Numbers count up in wire order, and every list has an entry.
  static DataStream body() {
    // A 64-bit value takes two words, low half first: {16, 1} gives exp 16 + 2^32 = 4294967312. A
    // name fills a fixed 64 bytes, here one word of text and fifteen zero words. Lists start with
    // an entry count, but the flags start with a byte count, so {4, 0x8005} is one word of bits. A
    // word added ahead of the flags shifts the byte offsets that the case on false counts relies
    // on.
    const std::vector<std::vector<std::int64_t>> parts = {
        {1, 1001, 0x00620041},  // "Ab"
        std::vector<std::int64_t>(15),
        {2, 3, 4, 5, 6, 7, 0, 8, 0, 9, 0, 10, 0, 11, 12, -1, 13, 14, 15},               // level to partnerID
        {16, 1, 17, 0, 18, -1, 19, 0, -20, 21, 22, 0, 23, 24, 0, 25, 0, 26, 27, 0x55},  // exp to the guild's name
        std::vector<std::int64_t>(15),
        {28, 29, 30, 31, 1},                        // tasks
        {1, 32, 33},                                // freezes
        {4, 0x8005},                                // flags
        {1, 34, 35},                                // bag tabs
        {36, 1, 1001, 36, 2},                       // line-up
        {2, 1001, 36, 2, 1010, 37, 3},              // partners
        {38, 39, 0, 40, 41, 1, 42},                 // achievement to sumFight
        {1, 43, 44, 45, 46, 47, 0},                 // buffs
        {48, 49, 0, 50, 0, 51, 2, 52, 53},          // militaryRank to practiceArr
        {54, 55, 1, 56, 0, 57, 0, 58, 59, 0},       // hasFishingNum to pvpCDTime
        {60, 61, 62, 1, 63},                        // reinForcement to favorbilityList
        {64, 65, 0, 66, 67, 0, 68, 69, 0},          // vipDayInterval to serverStartTime
        {70, 71, 72, 73, 0, 0, 74, 75, 0, 76, 77},  // forces to allZhenBao
        {1, -78},
    };
    std::vector<std::int64_t> words;
    for (const auto& part : parts) words.insert(words.end(), part.begin(), part.end());
    return wordStream(words);
  }

  // Each call builds its own stream, because reading moves the position. Two calls therefore
  // deliver identical values, which the case on repeated pushes needs.
  static void receivePush() {
    DataStream stream = body();
    role()->update(stream);
  }

  // One log for all sources, so the relative order of events, property changes and hook calls can
  // be compared in a single list.
  std::vector<std::string> heard;
};

TEST_F(Character, ReadsEveryFieldFromItsPlace) {
  // 532 bytes are there whatever the lists hold, their counts included. The other terms are the
  // entries in wire order: freezes 8, flags 4, bag tabs 8, line-up 12, partners 24, buffs 24,
  // practiceArr 8, favorbilityList 4 and ZhenBaoArr 4, which makes 628 bytes or 157 words.
  EXPECT_EQ(body().length(), 532u + 8 + 4 + 8 + 12 + 24 + 24 + 8 + 4 + 4);
  receivePush();
  const auto& r = *role();
  // Casting each field to double lets properties of different types be compared as one list.
  // Doubles hold whole numbers exactly up to 2^53, enough for the wide values used here.
  const auto numbers = [](const auto&... field) { return std::vector<double>{static_cast<double>(field)...}; };
  EXPECT_EQ(r.roleName() + r.unionName(), "AbU");
  EXPECT_EQ(
      numbers(r.roleID, r.level, r.VIPlevel, r.quality, r.relevanceID, r.sourceID, r.foundTime, r.setTime, r.getTime,
              r.updataTime, r.sumTime, r.currentSumTime, r.levelTime, r.continuationSumTime, r.partnerID),
      numbers(1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15));
  EXPECT_EQ(
      numbers(r.silver, r.giftGold, r.vigourPOOL, r.vigourUpdataTime, r.vigourBuy, r.exploit, r.exploitSum, r.mapID,
              r.unionID, r.task, r.taskLimit, r.taskUpdata, r.freezeArr().at(0).num, r.bagLimitArray().at(0).tabMax),
      numbers(17, 19, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 33, 35));
  EXPECT_EQ(numbers(r.generalID, r.generalArray().at(0)->id, r.allGeneralArray().at(1)->id, r.achievement, r.titleID,
                    r.pirateShipLevel, r.sumFight, r.bufferArr().at(0).bufferStartTime, r.militaryRank, r.favour,
                    r.practice, r.pvpBuyCount, r.practiceArr().at(1), r.hasFishingNum, r.equipCDstart, r.equipCDtime),
            numbers(36, 36, 37, 38, 39, 40, 42, 47, 48, 49, 50, 51, 53, 54, 56, 57));
  EXPECT_EQ(numbers(r.timeBonusID, r.pvpCDTime, r.reinForcement, r.pirateShipUnlockLv, r.tavernNumRemain,
                    r.favorbilityList.at(0), r.vipDayInterval, r.firstVipIntervalTime, r.vipExpAward, r.goldFavour,
                    r.blessNum, r.serverStartTime, r.forces, r.siegeMD5, r.blessingNum, r.integralNum, r.worldRank,
                    r.tupo, r.todayZhenBao, r.allZhenBao, r.ZhenBaoArr().at(0)),
            numbers(58, 59, 60, 61, 62, 63, 64, 65, 66, 67, 68, 69, 70, 71, 72, 73, 74, 75, 76, 77, -78));
  // Wide, wrapped, clamped and defaulted values.
  EXPECT_EQ(numbers(r.exp, r.antiIndulgenceTime, r.gold, r.vigour, r.taskUpdataTime, r.shipID, r.shipExp,
                    r.totalRevealerTimes, r.imageID),
            numbers(4294967312.0, -1, 0, 0, 31, 1, 41, 55, 1001));
  // 0x8005 has bits 0, 2 and 15 set. Flag 32 lies past the four bytes received and reads as unset
  // instead of failing.
  EXPECT_EQ(numbers(r.hasFlag(0), r.hasFlag(1), r.hasFlag(2), r.hasFlag(15), r.hasFlag(32)), numbers(1, 0, 1, 1, 0));
}

TEST_F(Character, AShortBodyOrAFalseCountIsAnError) {
  expectReadsExactly(body(), CMD_MSG_ROLE_DATA::readData);
  // Byte 308 holds the count of freezes and byte 320 the byte count of the flags. The huge number
  // has to end in a read error once the data runs out.
  for (const int countOffset : {308, 320}) {
    DataStream stream = body();
    stream.setPosition(countOffset);
    stream.writeInt(0x7FFFFFFF);
    stream.setPosition(0);
    EXPECT_THROW(role()->update(stream), EndOfDataError);
    // The update is not undone when it fails: task comes before the broken count and is already
    // stored, while forces comes after it and keeps its initial 0.
    EXPECT_EQ(role()->task(), 28);
    EXPECT_EQ(role()->forces(), 0);
  }
}

TEST_F(Character, ARepeatedPushReachesOnlyTheListenersOfListsAndFlags) {
  receivePush();
  // The push carries no fightTotal, so this value must survive the second update.
  role()->fightTotal = 9;
  role()->silver.bind({this, [this] { heard.push_back("silver"); }});
  role()->level.bind({this, [this] { heard.push_back("level"); }});
  role()->flagBit.bind({this, [this] { heard.push_back("flags"); }});
  role()->practiceArr.bind({this, [this](const SharedList<int>& list) { hear("training", list.size()); }});
  // Drops the events of the first push and the reports that the four bindings made at once.
  heard.clear();

  receivePush();
  // Silver and level are bound but stay silent, since equal values are not announced, while lists
  // and flags are announced on every push. The practiceArr listener sees size 0 although two
  // entries are there afterwards: it is told when the list has been emptied, before the new
  // entries arrive.
  EXPECT_THAT(heard, ElementsAre("story 37", "flags", "story 35", "story 36", "partners", "story 46", "training 0"));
  EXPECT_EQ(role()->practiceArr().size(), 2u);
  EXPECT_EQ(role()->fightTotal(), 9);
}

TEST_F(Character, TheStoryHearsOfALevelBeforeItIsStoredAndOfEverySkill) {
  // This listener was added after the one in the fixture, so each "story" entry is followed by the
  // level the model held at that moment.
  EventHelper::getInstance()->on(StorySysEvent::STORYSYS_EVENT, {this, [this] { hear("at level", role()->level()); }});
  role()->level += 1;
  role()->skillID = 0;
  // The write raises the level from 3 to 4, yet the listener still reads 3. The skill event that
  // follows sees 4.
  EXPECT_THAT(heard, ElementsAre("story 8", "at level 3", "story 29", "at level 4"));
}

TEST_F(Character, TheStoryHearsOfTheTaskStatesOnceTheyAreStored) {
  EventHelper::getInstance()->on(
      StorySysEvent::STORYSYS_EVENT,
      {this, [this] { hear("tasks", static_cast<double>(role()->mssionVOlist()->size())); }});
  role()->mssionVOlist = std::vector<MssionVO>{{4001, 3, {}}, {4002, 4, {}}};
  // Unlike a level, the list is stored before its event goes out, so a listener can already read
  // both entries.
  EXPECT_THAT(heard, ElementsAre("story 28", "tasks 2"));
}

TEST_F(Character, TheSameLookAgainRefreshesTheFiguresEffect) {
  putSheet("GangjinSystem_GangjinConfig", {},
           {{{"Gangjin1_EffectLv", 2}, {"Gangjin2_EffectLv", 5}, {"Gangjin3_EffectLv", 4}}});
  // Read against the sheet, kind 1 has level 9 for a required 2, kind 3 meets its 4 exactly, kind
  // 2 falls short with 4 of 5, and kind 4 has no requirement in the sheet. The expected effect is
  // 3.
  recruit(kHero, kHeroTemplate)->gangjinArr = {{kHero, 1, 9}, {kHero, 3, 4}, {kHero, 2, 4}, {kHero, 4, 10}};
  heard.clear();  // the story hears of the partner gained
  modelHooks().setRoleEffect = {this, [this](int style) { hear("effect", style); }};
  role()->imageID = kHeroTemplate;
  EXPECT_THAT(heard, IsEmpty());
  // The first write of this look leaves the effect hook alone. Writing the same value again is
  // what calls it, so this property must not swallow equal writes.
  role()->imageID = kHeroTemplate;
  EXPECT_THAT(heard, ElementsAre("effect 3"));
}

TEST_F(Character, WritingAFlagAnnouncesItsMenuFeatureChangedOrNot) {
  const auto flags = role()->flagBit();
  for (const int flag : {0, 3, 3, 4, 5, 16}) flags->setBitAt(flag, true);
  flags->setBitAt(4, false);
  // The number after "npc" is the action type of the event and not a flag, whereas the number
  // after "bit" is the flag itself. Flag 3 is written twice and heard twice.
  EXPECT_THAT(heard, ElementsAre("npc 4", "npc 4", "bit 5", "bit 16"));
  // Only 3 and 5 read back as set: 4 was cleared again, and the writes to 0 and 16 leave nothing
  // to read, although 16 was announced.
  for (int flag = 0; flag <= 16; ++flag) EXPECT_EQ(flags->getBitAt(flag), flag == 3 || flag == 5) << flag;
}

TEST_F(Character, MoneyAndActivityTimesAreFoundByNumber) {
  // 4294967303 is 2^32 + 7. getMoney returns 7, so it yields only the low 32 bits, while the
  // property itself holds the full amount.
  role()->silver = 4294967303.0;
  role()->favour = 4;
  EXPECT_EQ(role()->getMoney(CMD_MSG_ROLE_DATA::ITEM_CASHTYPE_COIN), 7);
  EXPECT_EQ(role()->getMoney(CMD_MSG_ROLE_DATA::ITEM_CASHTYPE_IMPRESSION), 4);
  // A number without a currency behind it gives 0 rather than an error.
  EXPECT_EQ(role()->getMoney(6), 0);

  for (const int id : {83, 138, 167, 999}) role()->setActivityTimes(id, {1, 2}, {3, 4});
  EXPECT_EQ(role()->shishiEndTime(), 2);
  EXPECT_EQ(role()->activityStartTime(138), 1);
  EXPECT_EQ(role()->rankEndTime(138), 4);
  // For 167 the end of the first pair serves as the rank end, and no activity time is kept, so its
  // start is NaN like the times of the unknown 999. NaN never equals itself, hence isnan.
  EXPECT_EQ(role()->rankEndTime(167), 2);
  EXPECT_TRUE(std::isnan(role()->activityStartTime(167)) && std::isnan(role()->activityEndTime(999)));
}

TEST_F(Character, AFreshIdentityIsMergedWholeButForAnIdentityOfZero) {
  DataStream first = wordStream({2, 10, 1, 1, 1, 1, 1, 1, 1, 5, 1, 2, 6, 7});
  DataStream second = wordStream({3, 0, 0, 1, 1, 1, 1, 1, 1, 5, 1, 3, 8, 9});
  DataStream third = wordStream({0, 4, 2, 1, 1, 1, 1, 1, 1, 0, 0, 3, 8, 9});
  const auto stored = GetIdentityVO::readData(first);
  // The merge has to write into this stored object. Were it replaced by the fresh one, the binding
  // below would hear nothing more.
  ModelLocator::getInstance()->setVO(ModelKey::ROLE_IDENTITY, stored);
  stored->identity.bind({this, [this](int identity) { hear("identity", identity); }});

  // A new day's zero counts are taken, and so are the press and extraction counts.
  RoleIdentityManager::getInstance()->setRoleIdentityManager(GetIdentityVO::readData(second));
  // "identity 2" is the report made on binding; only "identity 3" comes from the merge.
  EXPECT_THAT(heard, ElementsAre("identity 2", "identity 3"));
  EXPECT_THAT((std::array{stored->exp(), stored->arrestCount(), stored->captureCount(), stored->pressCount,
                          stored->smokedryCount}),
              ElementsAre(0, 0, 3, 8, 9));
  // The words {5, 1} give 5 + 2^32.
  EXPECT_EQ(stored->expirationTime(), 4294967301.0);

  RoleIdentityManager::getInstance()->setRoleIdentityManager(GetIdentityVO::readData(third));
  EXPECT_EQ(stored->identity(), 3) << "an identity of 0 says nothing";
  EXPECT_THAT((std::array{stored->exp(), stored->arrestCount()}), ElementsAre(4, 2));
  // Only the identity treats 0 as no information. An expiration time of 0 is taken over.
  EXPECT_EQ(stored->expirationTime(), 0);
}

TEST_F(Character, TheMainScreenFollowsTheMenuModeAndTheShipFlag) {
  putGrid("SceneSystem_SceneButton", {"SceneID", "Button17", "Button30", "Button31"}, {{7, 1, 0, 2}});
  const auto menu = MainMenuManage::getInstance();
  menu->setCallback({this, [this](std::string_view name, const rt::Value& body, std::string_view type) {
                       const auto row = body.as<SceneButtonVO>();
                       // The star marks an order whose body is a scene button row with bgHideFlag
                       // set; orders without such a row are logged plain.
                       heard.push_back(std::string(name) + " " + std::string(type) +
                                       (row && row->bgHideFlag ? "*" : ""));
                     }});
  // Returns the log and empties it in one step, so each check sees only what happened since the
  // one before.
  const auto orders = [this] { return std::exchange(heard, {}); };

  menu->menuManage(7);
  EXPECT_THAT(orders(),
              ElementsAre("main_menu_manage secondarybutton*", "main_menu_manage mainbutton*", "show menu_left*",
                          "show quickly_task*", "hide playerhead", "main_menu_manage mainbutton", "hide ship*"));
  role()->flagBit()->setBitAt(5, true);
  // Called only to discard what setting the flag put into the log, including the fixture's own
  // "bit 5".
  orders();
  menu->menuManage(0);
  EXPECT_THAT(orders(), ElementsAre("main_menu_manage secondarybutton", "main_menu_manage mainbutton", "show menu_left",
                                    "show quickly_task", "show chat", "show playerhead", "show ship"));
  menu->allHide(true);
  EXPECT_THAT(orders(), ElementsAre("hide playerhead", "hide secondarybutton", "hide mainbutton", "show chat",
                                    "hide quickly_task", "hide menu_left"));

  modelHooks().createNpc = {this, [this] { heard.push_back("npcs"); }};
  menu->setXuegao_flag(false);
  // Writing the same value again must not call the hook a second time.
  menu->setXuegao_flag(false);
  EXPECT_THAT(orders(), ElementsAre("npcs"));

  // The free feedings are told on every reply, also when their count stays.
  const auto feast = EatVO::getInstance();
  // The entry reads previous>current, so "0>0" is the report made on binding and "2>2" is the
  // repeated reply.
  feast->freeNum.bind({this, [this](const int& current, const int& previous) {
                         heard.push_back(std::to_string(previous) + ">" + std::to_string(current));
                       }});
  feast->freeNum = 2;
  feast->freeNum = 2;
  EXPECT_THAT(orders(), ElementsAre("0>0", "0>2", "2>2"));
}

}  // namespace
}  // namespace kesra::test
