#include <sys/resource.h>

#include <algorithm>
#include <set>
#include <tuple>

#include "SeededJourney.h"
#include "data/model/MainType.h"
#include "data/model/activity/ActivityMessages.h"
#include "data/model/idle/OnHookDataVO.h"
#include "data/model/role/CMD_MSG_ROLE_DATA.h"
#include "mdata/Core.h"
#include "mdata/MessageFactory.h"
#include "mdata/MsgID.h"
#include "mdata/SwapNoteStr.h"
#include "mdata/WireMessage.h"
#include "modules/worldmap/model/WorldmapNote.h"
#include "runtime/core/Log.h"
#include "runtime/display/Stage.h"
#include "runtime/mvc/Facade.h"
#include "sandbox/server/features/Events.h"
#include "shell/main/MainMessages.h"
#include "world/screen/BtnStateVO.h"

namespace kesra::test {
namespace {

using testing::HasSubstr;
using testing::Not;

constexpr int kMoneyPush = 30249;
/// The peak's growth over the attack, the pictures and fights of every window that it reaches included: at most 300 MB
/// in a release build and 570 MB under the address sanitizer (seeds 1 to 10), which also holds back 256 MB that have
/// been freed.
constexpr long kMostGrowthKB = 640'000;

long peakMemoryKB() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss;
}

/// Sends a client malformed forms of all that it listens to. Its handlers may fail; the client may not.
class HostileServerJourney : public SeededJourney {
 protected:
  void collectListenedIds() {
    for (const std::string& name : rt::facade().observedNames()) {
      const std::string_view prefix = SwapNoteStr::SWAP_SOCKET_STR;
      if (name.starts_with(prefix)) ids.insert(rt::toInt(name.substr(prefix.size())));
    }
    for (const int id : MessageFactory::getInstance()->registeredIds()) ids.insert(id);
    for (const int id : Core::msg().listenedIds()) ids.insert(id);
    // After a kick there is nobody left to talk to, so it comes last.
    ids.erase(MsgID::GM_KICK);
  }

  /// In the town, the windows have been open and their messages come too late.
  void arrive() {
    logIn();
    goTo(place());
    collectListenedIds();
    if (place() == Place::Town) {
      // The fight comes last: it may leave the menu's buttons hidden.
      for (const Place visited :
           {Place::Chart,   Place::Challenge, Place::Workshop,     Place::Shells, Place::Bag,       Place::Info,
            Place::Friends, Place::Formation, Place::PartnerSkill, Place::Roster, Place::Wheel,     Place::Guild,
            Place::Hunt,    Place::Feast,     Place::Fishing,      Place::Ship,   Place::Treasures, Place::Blessing,
            Place::Jump,    Place::Gold,      Place::Fight}) {
        goTo(visited);
        collectListenedIds();
        leave(visited);
      }
      openDailyWindows();
      openActivityWindows();
      openHuntAndIdleWindows();
      openArena();
      openTimedEventWindows();
      rt::sendNotification(MainType::SHOW, {}, MainType::ZHENBAO);
      player.waitFor("top.buy");
      openWarWindows();
    }
    samples = server.lastSent();
  }

  /// The daily windows, each built once, so that their replies and the states find them.
  void openDailyWindows() {
    for (const auto& [name, type, key] : {std::tuple{MainType::SHOW, "dailyTask", "taskPanel.everyNum"},
                                          {MainType::SHOW, "Dailybonus", "vipReward.receive"},
                                          {"DailyActivityPanelShowNotification", "", "allActivity.everyActivity"},
                                          {MainType::SHOW, MainType::ANSWERONLINE, "answers.checkBox"},
                                          {MainType::SHOW, MainType::WARCRAFT, "Bouns.Receivedbtn"},
                                          {MainType::SHOW, MainType::FULI, "line1"}}) {
      rt::sendNotification(name, {}, type);
      player.waitFor(key);
    }
  }

  /// The gift packs and the exciting activities, or in the touch builds their list, stay open, so that their replies
  /// reach them. They come as the menu's buttons bring them, which a fight may have left hidden.
  void openActivityWindows() {
    rt::sendNotification(isTouch() ? "OpenQelActivityWnd" : ActivityNote::SHOW_PANEL, rt::make<BtnStateVO>());
    player.waitFor("leftLabel");
    rt::sendNotification(ActivityNote::SHOW_PANEL, rt::make<activity::ActionVO>("SpreeWin"));
    player.waitFor("numberCode");
  }

  /// The hunt's three windows and the idle-fighting window, so that their replies find them built.
  void openHuntAndIdleWindows() {
    for (const auto& [note, key] : {std::pair{"SHOW_EXPLORE_BUFF", "lieBiaoBUFF.close"},
                                    {"SHOW_EXPLORE_TEAM", "teamSetting.close"},
                                    {"SHOW_EXPLORE_MAP", "tuanDuiTanBao.close"}}) {
      rt::sendNotification(note);
      player.waitFor(key);
    }
    rt::sendNotification(worldmap::WorldmapNote::ON_HOOK_PANEL_SHOW, rt::make<OnHookDataVO>(200101));
    player.waitFor("enterView.startBtn");
  }

  /// The arena takes the scene's place, with its lists, log and clocks built; the capture window stays open over it.
  void openArena() {
    rt::sendNotification(MainType::SHOW, {}, MainType::ARENA);
    player.waitFor("challengePlayers.augment");
    rt::sendNotification(MainType::SHOW, {}, MainType::ROB);
    player.waitFor("rightContent.theFirstContent");
    collectListenedIds();
  }

  /// The world boss's, the siege's and the island war's windows, each over its map.
  void openTimedEventWindows() {
    auto& events = server.player().state<sandbox::Events>();
    events.worldBoss = events.siege = sandbox::Events::kOpen;
    events.islandWar = true;
    for (const auto& [event, shown] : {std::pair{1, "世界BOSS活动"}, {3, "当前第1波怪物"}, {4, "岛屿争夺战"}}) {
      rt::sendNotification(MainType::SHOW, event, MainType::ACTIVITY);
      player.waitForText(shown);
    }
  }

  /// Both wars' entry windows, the cross-server bracket and the guild battle's report, built, so that their own
  /// listeners count.
  void openWarWindows() {
    rt::sendNotification(MainType::SHOW, {}, MainType::CROSS_SERVER_WAR_ENTRY);
    player.waitFor("Rule.replskill");
    rt::sendNotification(MainType::SHOW, {}, MainType::CROSS_SERVER_WAR_INFO);
    player.waitFor("Mid.wenzi1");
    rt::sendNotification(MainType::SHOW, {}, MainType::FORCES_WAR_ENTRY);
    player.waitFor("BaoMing.getBonusBtn");
    // The guild battle's report, over the town: its turn and report replies find it built.
    rt::sendNotification("OpenUnionBattleWnd", rt::make<BasicVO>());
    player.waitFor("zhanbao.close_zhanbao");
  }

  /// A message that the server really sent, or else one that gets past most checks: ours, successful and all zeros.
  std::string sampleOf(int id) const {
    return (samples.contains(id) ? samples.at(id) : sandbox::Player::head().zeros(160)).bytes();
  }

  /// Near the front more often than not, where the results and counts are.
  std::size_t somewhereIn(const std::string& bytes) {
    return roll(1 + (roll(2) ? bytes.size() : std::min<std::size_t>(bytes.size(), 40)));
  }

  std::string withWord(std::string bytes, std::uint32_t word) {
    const std::size_t alignment = roll(4) ? 4 : 2;
    return bytes.replace(somewhereIn(bytes) / alignment * alignment, 4, Body().u32(word).bytes());
  }

  std::string noise(int length) {
    Body body;
    while (length-- > 0) body.u8(dice());
    return body.bytes();
  }

  /// Small numbers make good counts, kinds and row keys, so they get further than noise does.
  std::string smallWords() {
    Body body = sandbox::Player::head().u32(0);
    for (int words = 0; words < 200; ++words) body.u32(roll(1 + roll(8)));
    return body.bytes();
  }

  std::vector<std::string> malformedFormsOf(int id) {
    constexpr std::uint32_t kExtremes[] = {0, 1, 0xFFFF, 1'000'000, 0x7FFFFFFF, 0x80000000};
    const std::string sample = sampleOf(id);
    std::vector<std::string> forms{"", sample, noise(roll(600)), sample.substr(0, 12) + noise(600), smallWords()};
    for (int each = 0; each < 3; ++each) {
      forms.push_back(sample.substr(0, somewhereIn(sample)));
      forms.push_back(withWord(sample, 0xFFFFFFFF));
      forms.push_back(withWord(sample, oneOf(kExtremes)));
    }
    forms.push_back(withWord(smallWords(), oneOf(kExtremes)));
    std::ranges::shuffle(forms, dice);
    return forms;
  }

  void attack(int id) {
    for (const std::string& form : malformedFormsOf(id)) {
      server.push(id, Body(form));
      server.push(id, Body(form));
    }
    settle();
    frames();
    checkSurvival(id);
  }

  /// The next answer to each request that the server knows is malformed, with the sequence that it echoes.
  void answerBadly() {
    samples = server.lastSent();
    for (auto route = server.routes().requests.begin(); route != server.routes().requests.end();
         route = server.routes().requests.upper_bound(route->first)) {
      server.replaceNextReply(route->first, [this](sandbox::Player&, sandbox::Request& request) {
        request.reply(Body(oneOf(malformedFormsOf(request.id() + 10000))));
      });
    }
  }

  /// The chart, the challenge window, the fight, the workshop windows, the bag, the character sheet and the prize wheel
  /// from the town; or the seed's place.
  std::vector<Place> ways() const {
    if (place() != Place::Town) return {place()};
    return {Place::Chart, Place::Challenge, Place::Fight,     Place::Workshop,     Place::Shells, Place::Bag,
            Place::Info,  Place::Friends,   Place::Formation, Place::PartnerSkill, Place::Roster, Place::Wheel,
            Place::Ship,  Place::Treasures, Place::Blessing,  Place::Jump,         Place::Gold};
  }

  /// From a way that ended halfway: the chart may be open without an island's entrance.
  void backToTown(Place way) {
    try {
      leave(way);
    } catch (const rt::Error&) {
      // The window is not there.
    }
    if (way == Place::Chart && player.sees("gb")) player.click("gb");
  }

  void expectMoneyHandled(int silver) {
    server.push(kMoneyPush, sandbox::Player::head().u64(silver, 0, 0));
    checkSurvival(kMoneyPush);
    EXPECT_EQ(role()->silver(), silver);
    EXPECT_FALSE(host.hasQuit);
  }

  void checkSurvival(int id) {
    settle();
    for (const rt::Fault& fault : rt::takeFaults()) {
      EXPECT_THAT(fault.detail, Not(testing::AnyOf(HasSubstr("bad_alloc"), HasSubstr("max_size")))) << "after " << id;
    }
    host.logLines.clear();
    server.forgetRequests();
    ASSERT_LT(peakMemoryKB() - memoryBeforeKB, kMostGrowthKB) << "after " << id;
  }

  std::set<int> ids;
  std::map<int, Body> samples;
  long memoryBeforeKB = 0;
};

TEST_P(HostileServerJourney, TheClientOutlivesMalformedMessagesOfEveryId) {
  arrive();
  ASSERT_TRUE(ids.contains(kMoneyPush));
  RecordProperty("ids", int(ids.size()));
  memoryBeforeKB = peakMemoryKB();
  // From here the windows show made-up values (names of thirty letters, levels of ten digits) that no character can
  // have: how they fit is no finding, and the layout check leaves them alone.
  player.checksLayout = false;

  for (int round = steps(1); round > 0; --round) {
    std::vector<int> order(ids.begin(), ids.end());
    std::ranges::shuffle(order, dice);
    for (const int id : order) ASSERT_NO_FATAL_FAILURE(attack(id));
    player.wait(1s);
    rt::stage()->render();
    collectListenedIds();
  }

  expectMoneyHandled(4321);

  // Nobody reads a kick's body, so any body kicks. The client hangs up and reads nothing more, but stays on the screen.
  const std::string kick = oneOf(malformedFormsOf(MsgID::GM_KICK));
  server.push(MsgID::GM_KICK, Body(kick));
  server.push(MsgID::GM_KICK, Body(kick));
  server.push(kMoneyPush, sandbox::Player::head().u64(1234, 0, 0));
  player.waitForText("你被GM踢下线了");
  player.waitForText("该账号被GM踢下线");
  checkSurvival(MsgID::GM_KICK);
  EXPECT_EQ(role()->silver(), 4321);
  EXPECT_THROW(server.player(), std::logic_error);
  wire::send(main::kProbeAnswer);
  player.waitForText("服务器链接无效，请重新登录");
  EXPECT_FALSE(host.hasQuit);
}

TEST_P(HostileServerJourney, TheClientOutlivesMalformedAnswersToItsRequests) {
  logIn();
  memoryBeforeKB = peakMemoryKB();
  answerBadly();
  for (const Place way : ways()) {
    try {
      goTo(way);
      if (way != place()) leave(way);
    } catch (const rt::Error&) {
      // The way there needed a sound answer. The player goes back to the town from wherever it ended.
      backToTown(way);
    }
    ASSERT_NO_FATAL_FAILURE(checkSurvival(0));
  }
  expectMoneyHandled(4321);
}

INSTANTIATE_TEST_SUITE_P(Seed, HostileServerJourney, SeededJourney::seeds(), testing::PrintToStringParamName());

}  // namespace
}  // namespace kesra::test
