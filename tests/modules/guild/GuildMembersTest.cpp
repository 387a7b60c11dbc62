/*
 * Drives the guild window with hand-written member lists and reads back the title and time-away
 * text of its rows. The fixture puts the player's record in place, starts the guild command on a
 * layer and opens the window. A test then passes its members to arrive(), which writes them as a
 * reply body and sends it as a notification. After a short wait, row() reads the texts by the
 * member's place in that reply.
 */
#include <string>
#include <vector>

#include "data/model/MainType.h"
#include "data/model/ModelLocator.h"
#include "data/model/role/CMD_MSG_ROLE_DATA.h"
#include "engine/display/Graph.h"
#include "mdata/DataStream.h"
#include "mdata/MessageVO.h"
#include "mdata/SwapNoteStr.h"
#include "modules/guild/controller/UnionCommand.h"
#include "runtime/core/Clock.h"
#include "runtime/mvc/Facade.h"
#include "support/driver/ContentTest.h"

namespace kesra::test {
namespace {

constexpr int kMe = 100001, kGuild = 7;
constexpr double kMinute = 60'000, kHour = 60 * kMinute;

struct Member {
  int id;
  std::u16string name;
  int post;
  double awayMs;
};

/// The guild window of the mouse build on the sandbox's layout and guild tables, with member lists that the test
/// sends as the server's replies. Its offline bands: 在线 from 0, 30分钟前, 3小时前, 1天前, 3天前, 7天前 and 很久以前
/// from 20 days; its posts 船员 (1), 大副 (2) and 船长 (9).
class GuildMembers : public ContentTest {
 protected:
  GuildMembers() {
    loadContent(Scenario::MouseVeteran);
    startTips();
    const auto character = rt::make<CMD_MSG_ROLE_DATA>();
    // The record carries the same guild number as the replies, and its id is that of the first
    // member which both tests send, so row 0 is the player himself.
    character->roleID = kMe;
    character->unionID = kGuild;
    ModelLocator::getInstance()->setVO(ModelKey::ROLE_DATA, character, true);
    const auto layer = rt::make<Graph>();
    root->addChild(layer);
    rt::facade().registerCommand<guild::UnionCommand>(guild::UnionCommand::NAME);
    rt::sendNotification(guild::UnionCommand::NAME, layer);
    rt::sendNotification(MainType::SHOW, {}, MainType::UNION);
    player.waitFor("joinguild");
    player.wait(500ms);
  }

  /// The reply to the member list.
  static void arrive(const std::vector<Member>& members) {
    // Fields are written in the order in which the window's reader takes them. A word added,
    // dropped or moved here shifts everything after it, including the members that follow.
    DataStream body;
    for (const int word : {0, 0, kGuild, static_cast<int>(members.size())}) body.writeInt(word);
    const double now = rt::now().ms;
    for (const auto& member : members) {
      // The third word is the name's length in bytes, not characters: a name of three UTF-16 units
      // announces 6.
      for (const int word : {member.id, 1003, static_cast<int>(2 * member.name.size())}) body.writeInt(word);
      for (const char16_t unit : member.name) body.writeShort(unit);
      for (const int word : {30, 1, 2, 0, 2, 0, 0}) body.writeInt(word);
      for (const int word : {kGuild, member.post, 500}) body.writeInt(word);
      // The moment is split into two 32-bit words, low half first. For 1700000000000 the high word
      // is 395 and the low word is 0xCFE56800, which becomes negative as an int but keeps its
      // bits.
      const auto lastSeen = static_cast<std::int64_t>(now - member.awayMs);
      body.writeInt(static_cast<std::int32_t>(lastSeen & 0xffffffff));
      body.writeInt(static_cast<std::int32_t>(lastSeen >> 32));
      body.writeInt(0);
    }
    const auto message = rt::make<MessageVO>(20104);
    message->contentData = DataStream(body.bytes());
    rt::sendNotification(SwapNoteStr::forMessage(20104), message);
  }

  std::string row(int i, std::string_view part) {
    return player.textOf("joinguild.infoMember.memberList." + std::to_string(i) + "." + std::string(part));
  }
};

TEST_F(GuildMembers, AMemberShowsThePostTitleAndTheLastBandOfTimeAwayThatHeHasReached) {
  // Times on or just under a limit pin down where a band begins: 30 minutes already counts as the
  // next band, 29 does not. The row one second short of 3 hours also leaves that second for time
  // that passes before the row is drawn.
  const struct {
    double away;
    std::string shown;
  } bands[] = {
      {0, "在线"},
      {29 * kMinute, "在线"},
      {30 * kMinute, "30分钟前"},
      {3 * kHour - 1000, "30分钟前"},
      {3 * kHour, "3小时前"},
      {30 * kHour, "1天前"},
      {8 * 24 * kHour, "7天前"},
      {20 * 24 * kHour, "很久以前"},
  };
  std::vector<Member> members;
  for (std::size_t i = 0; i < std::size(bands); ++i) {
    members.push_back({kMe + static_cast<int>(i), u"水手" + std::u16string(1, u'一' + i), 1, bands[i].away});
  }
  arrive(members);
  player.wait(200ms);
  for (std::size_t i = 0; i < std::size(bands); ++i) {
    EXPECT_EQ(row(static_cast<int>(i), "loginTime"), bands[i].shown) << bands[i].away / kMinute << " minutes";
    EXPECT_EQ(row(static_cast<int>(i), "textduties"), "船员");
  }
}

TEST_F(GuildMembers, EachPostHasItsTitleAndAnUnknownPostNone) {
  // Post 5 has no title, so its row must stay empty rather than borrow a neighbour's title.
  arrive({{kMe, u"船长甲", 9, 0}, {kMe + 1, u"大副乙", 2, 0}, {kMe + 2, u"船员丙", 1, 0}, {kMe + 3, u"某人", 5, 0}});
  player.wait(200ms);
  const std::vector<std::string> titles = {"船长", "大副", "船员", ""};
  for (int i = 0; i < 4; ++i) EXPECT_EQ(row(i, "textduties"), titles[i]) << i;
}

}  // namespace
}  // namespace kesra::test
